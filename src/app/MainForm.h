#pragma once
// The program's one window: the tab pages of pickers on the left, the current color
// (held by the preview swatch) with its opacity and readouts on the right, and the
// window buttons at the bottom. Every color source writes ColorPreview's Color; the
// swatch is a sink and writes back into no picker.

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <vector>

#include "core/Color.h"
#include "core/ColorText.h"
#include "core/CopyTemplates.h"
#include "swatches/ColorTextEdit.h"

class QAction;
class QMenu;
class TmbColorPreview;
class TPreviewMenu;
class TmbDeskPickerButton;
class TPageControl;
class TRepositoryPage;
class TContrastPage;
class TOkLchPage;
class TSchemesPage;
class TSLHBoxPage;
class TRGBBoxPage;
class THSLRingPage;
class THSVCirclePage;
class THexaPickerPage;
class TWebColorsPage;
class TCMYKMixerPage;
class TImagePickerPage;
class TfrmSettings;
class TfrmAbout;
class TTrayIcon;
class THistoryStrip;
class THistoryKeeper;
class TColorTaker;
class TIniFile;

class TfrmMain : public QWidget {
  Q_OBJECT
 public:
  // AppDir is the folder holding the program's files (the executable's folder).
  // How the pages are made: all at once, or each when its tab is first shown (the
  // program itself: a page nobody opens costs nothing at start-up).
  enum TPageMaking { pmAll, pmWhenShown };
  explicit TfrmMain(const QString& AppDir, QWidget* Parent = nullptr, TPageMaking Making = pmAll);
  ~TfrmMain() override;

  QString IniFileName;
  QString RepoFileName;
  // "Pickers follow the current color": the shown picker page shows the current
  // color whenever it comes from elsewhere (settings file, View Settings dialog).
  bool FollowColor = true;
  // "Show a loupe while grabbing a color": every eyedropper of the window (the grab
  // button, the tray's Grab Color, the contrast page's) shows the magnifier.
  bool ShowLoupe() const;
  void SetShowLoupe(bool Value);
  // "Let the window be resized": off, the window keeps its one size (579 x 406 client
  // pixels); on, it has a resizable frame and a maximize button, that size is its
  // smallest, and the pages use the room it grows by. Turning it off brings the window
  // back to its one size.
  bool Resizable() const { return resizable_; }
  void SetResizable(bool Value);
  // The client size the window has when not resizable, and its smallest otherwise.
  static QSize DefaultClientSize();

  // Frame
  QWidget* pnlLeft = nullptr;
  QWidget* pnlRight = nullptr;
  QWidget* pnlBottom = nullptr;
  TPageControl* PageControl = nullptr;

  // Tab pages, in their initial order.
  TSLHBoxPage* shSLHBox = nullptr;
  TRGBBoxPage* shRGBBox = nullptr;
  THexaPickerPage* shHexaPicker = nullptr;
  THSLRingPage* shHSLRing = nullptr;
  THSVCirclePage* shHSVCircle = nullptr;
  TImagePickerPage* shImagePicker = nullptr;
  TWebColorsPage* shWebCols = nullptr;
  TCMYKMixerPage* shCMYK = nullptr;
  TRepositoryPage* shRepository = nullptr;
  TContrastPage* shContrast = nullptr;
  TOkLchPage* shOKLCH = nullptr;
  TSchemesPage* shSchemes = nullptr;

  // Current color and its readouts
  TmbColorPreview* ColorPreview = nullptr;
  QLabel* lblOpacity = nullptr;
  QSlider* tbOpacity = nullptr;
  QLabel* lblRGB = nullptr;
  // The hex readout, which also takes a typed color; refusals show in lblHexError.
  TColorTextEdit* lblHex = nullptr;
  QLabel* lblHexError = nullptr;
  // Right-click menu of the swatches (lighten, darken, copy, set color).
  TPreviewMenu* PreviewPopup = nullptr;

  // History of taken colors: the strip in the bottom panel, its file and what counts
  // as taking a color (MainFormHistory.cpp).
  THistoryStrip* HistoryStrip = nullptr;
  THistoryKeeper* History = nullptr;
  TColorTaker* Taker = nullptr;
  QString HistoryFileName;
  // The history on or off (off deletes it), how many colors it keeps, and whether
  // Keep Color names colors by their nearest name.
  void SetHistoryOptions(bool Keep, int Size, bool NameKeptColors);
  // Reads the history file (at the end of FormCreate) and starts watching what the user takes.
  void StartHistory();
  // The current color was taken now (typed, pasted, kept).
  void TakeCurrentColor();
  // Writes the history's pending changes (when the window closes).
  void FlushHistory();
  void LoadHistorySettings(TfrmSettings& Form);
  void ApplyHistorySettings(const TfrmSettings& Form);
  // Opens the menu of history entry Index (-1: the strip's empty part) at At.
  void HistoryMenu(int Index, const QPoint& At);
  // Writes the history as a palette (format by Filter or the name's extension): CSS and
  // .ase keep each color's value, the others its sRGB color.
  void ExportHistory(QString FileName, const QString& Filter);

  // Buttons
  QPushButton* Button1 = nullptr;  // "Keep Color"
  // The line under the buttons that says what Keep Color kept when it shows no box.
  QLabel* lblKept = nullptr;
  void ShowKept(const QString& Name);
  void ShowScreenProfile();
  // A line under the buttons for six seconds, with its whole text as a tip.
  void ShowPanelNote(const QString& Text, const QString& Tip);
  // "After a pick, copy as": the caption of the copy format Grab Color puts the picked
  // color on the clipboard in; empty when off.
  QString CopyAfterPick;
  // The user's own copy formats, from the settings file: every Copy as menu of the
  // window offers them after the built-in forms.
  TCopyTemplates UserCopyFormats;
  void CopyPickedColor();
  TmbDeskPickerButton* btnGrab = nullptr;
  QPushButton* btnSettings = nullptr;
  QPushButton* btnAbout = nullptr;
  QPushButton* btnClose = nullptr;

  // Dialogs, created on first use and kept.
  TfrmSettings* frmSettings = nullptr;
  TfrmAbout* frmAbout = nullptr;
  // Notification area
  TTrayIcon* TrayIcon = nullptr;
  QMenu* TrayPopup = nullptr;
  QAction* Show1 = nullptr;
  QAction* GrabColor1 = nullptr;
  QAction* Exit1 = nullptr;

  // Handlers
  void FormCreate();
  void ColorPreviewColorChange(QObject* Sender);
  void tbOpacityChange(QObject* Sender);
  void btnCloseClick(QObject* Sender);
  void Button1Click(QObject* Sender);
  void btnGrabSelColorChange(QObject* Sender);
  void AppMinimize(QObject* Sender);
  void TrayIconClick(QObject* Sender);
  void Show1Click(QObject* Sender);
  // Another start of the program asked for the window: shown (from the tray too),
  // raised and given the focus.
  void BringToFront();
  void GrabColor1Click(QObject* Sender);
  void Exit1Click(QObject* Sender);
  void btnSettingsClick(QObject* Sender);
  void btnAboutClick(QObject* Sender);
  // Writes the settings file; a failed write is shown and the window closes anyway.
  void FormClose();
  // The shown picker page takes the current color, when pickers follow it.
  void FollowCurrentColor();
  // Ctrl+C: the current color as "#RRGGBB" on the clipboard.
  void CopyCurrentColor();
  // Ctrl+V: the clipboard's text read as a color, as if typed into the hex field.
  void PasteColor();
  // A color text the user entered: its color becomes current, its alpha the opacity.
  void ApplyColorText(const TColorText& Entered);
  // The swatch's hint: the current color's name, the color in every model, the opacity,
  // and for a value beyond sRGB the sRGB color it is shown as.
  QString SwatchHint() const;

  // The tab of the page named Name ("shHexaPicker"): the page, or the slot that holds
  // its place until it is made. What the settings give a page: Apply runs with the page
  // now when it is made, else when it is (in the order given, before anything else
  // sees it).
  QWidget* PageTab(const QString& Name) const;
  void WhenPageMade(const QString& Name, std::function<void(QWidget& Page)> Apply);

  // The settings file (MainFormSettings.cpp): the window's own keys in [Settings], and
  // a section for each page, which the page reads and writes itself. ApplySettings
  // reads every key in turn and applies it at once through the property's own setter,
  // so each setter's clamping and notifications happen in this order; a page made
  // later takes its keys when it is made. The window ends up on a visible part of a
  // screen. DefaultRepo is the repository path used when none is stored.
  void ApplySettings(const TIniFile& Ini, const QString& DefaultRepo);
  // Writes every key, section by section; a first write lays the sections out in this
  // order. Only the text in memory changes: TIniFile::UpdateFile saves it.
  void StoreSettings(TIniFile& Ini) const;

 protected:
  void closeEvent(QCloseEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  void CreateFrame();
  void CreatePages();
  void AddSheet(const char* Name, const QString& Caption, std::function<QWidget*()> Make);
  void CreateRightPanel();
  void CreateBottomPanel();
  void CreateTray();
  void CreateHistory();
  void ArrangeTabOrder();
  void CreateShortcuts();
  void WatchCopyKey(QWidget& Root);
  void ShowHexError(const QString& Entry);
  void UpdateSwatchHint();

  QString appDir_;
  TPageMaking making_ = pmAll;
  bool copyKeyWatched_ = false;  // the fields made so far watch Ctrl+C
  QTimer* keptShown_ = nullptr;   // hides lblKept again
  bool swatchHintStale_ = true;  // the swatch's hint is made anew before it shows
  std::map<QString, QWidget*> tabs_;
  std::map<QString, std::vector<std::function<void(QWidget&)>>> pending_;
  // The pages in their initial order: each one's name and the section of the settings
  // file that holds its settings, which its caption names ("Hexa Picker").
  struct TSheet {
    QString Name;
    QString Section;
  };
  std::vector<TSheet> sheets_;
  bool resizable_ = false;
  TColor colorBeforeGrab_ = clNone;  // put back when a grab is cancelled
};

inline void ApplySettings(TfrmMain& Form, const TIniFile& Ini, const QString& DefaultRepo) {
  Form.ApplySettings(Ini, DefaultRepo);
}
inline void StoreSettings(const TfrmMain& Form, TIniFile& Ini) { Form.StoreSettings(Ini); }

// The readout texts of a color as the window shows them (bytes as stored, no
// resolving of system colors): "Hex: #rrggbb", "RGB: r, g, b", "Opacity: n%".
QString HexReadout(TColor Color);
QString RGBReadout(TColor Color);
QString OpacityReadout(int Position);
// "outside sRGB: shown as #rrggbb" for a value beyond sRGB, else empty.
QString GamutReadout(const TColorValue& Value);
