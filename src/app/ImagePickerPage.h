#pragma once
// The "Image Picker" page: a picture loaded from a file or pasted from the clipboard,
// shown unscaled in a scrolling box; a press with any mouse button on it makes the
// pixel under the pointer the current color. A file that cannot be decoded is
// reported and the picture shown before stays.
//
// A picture with a color profile (ICC) is shown converted to sRGB and picked as the
// profile means its pixels: in the picture's own space when that is a CSS space
// (Display P3, Adobe 98 RGB, Rec. 2020, ProPhoto RGB; sRGB gives a plain color), else
// converted to Display P3. A profile that cannot be used is reported once and the
// picture is shown and picked as sRGB.
//
// "Extract palette" takes the picture's dominant colors (as many as the box beside it
// says, kept in the page's settings) into a panel under the picture (ExtractPanel.h);
// Shift+drag on the picture takes them from the rectangle dragged instead. The panel
// is made with the first palette.

#include <QPushButton>
#include <QRect>
#include <QScrollArea>
#include <QSpinBox>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/SettingsFile.h"
#include "platform/CustomControl.h"

class TImage;
class TmbColorPreview;
class TPictureProfile;
class TExtractPanel;
class QRubberBand;

class TImagePickerPage : public QWidget, public TPageSettings {
  Q_OBJECT
 public:
  explicit TImagePickerPage(TmbColorPreview& ColorPreview, QWidget* Parent = nullptr);
  ~TImagePickerPage() override;

  QScrollArea* ScrollBox = nullptr;
  TImage* imgLoaded = nullptr;
  QPushButton* btnLoad = nullptr;
  QPushButton* btnPaste = nullptr;
  QPushButton* btnExtract = nullptr;
  QSpinBox* seExtractColors = nullptr;  // how many colors, kMinExtractColors..kMaxExtractColors

  // Handlers; failures are raised as exceptions with the user's message.
  void btnLoadClick(QObject* Sender);
  void btnPasteClick(QObject* Sender);
  void imgLoadedMouseDown(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void imgLoadedMouseMove(QObject* Sender, TShiftState Shift, int X, int Y);
  void imgLoadedMouseUp(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
  void btnExtractClick(QObject* Sender);

  // Takes the palette of the whole picture, or of its part inside Rect (in picture
  // pixels), into the panel; nothing without a picture.
  void ExtractPalette(const std::optional<QRect>& Rect = std::nullopt);
  // The panel, or null before the first palette.
  TExtractPanel* ExtractPanel() const { return extractPanel_; }
  // The rectangle the shown palette was taken from; none for the whole picture.
  std::optional<QRect> ExtractRect() const { return extractRect_; }

  // Keep all on the panel: the colors in order, to be kept as one step.
  std::function<void(const std::vector<TColor>& Colors)> OnKeepColors;

  void ReadSettings(const TSettingsReader& Settings) override;
  void WriteSettings(TSettingsWriter& Settings) const override;

  // The part of btnLoadClick after the dialog: decodes FileName and shows it.
  void LoadPicture(const QString& FileName);

 private:
  // Shows Picture; a profile that cannot be used is left in Problem.
  void ShowPicture(const QImage& Picture, const QByteArray& Profile, QString& Problem);
  const TPictureProfile* Profile();
  void PlaceExtractPanel();

  TmbColorPreview& colorPreview_;
  QString lastDir_;
  // For a picture with a profile: its pixels in its own channels over white, the
  // profile's bytes and, once read (at the first pick, or at load when Qt could not
  // read the profile), the profile.
  QImage source_;
  QByteArray profileBytes_;
  std::unique_ptr<TPictureProfile> profile_;
  bool profileRead_ = false;
  // The picture's alpha (Format_Alpha8) when it has transparent parts, so a palette
  // leaves them out; null otherwise.
  QImage alpha_;
  QString pictureName_;  // the file's base name, or "Pasted picture"
  TExtractPanel* extractPanel_ = nullptr;
  std::optional<QRect> extractRect_;
  QRubberBand* band_ = nullptr;
  std::optional<QPoint> dragStart_;  // a Shift+drag in progress
};

// The file filter of the "Load Image" dialog, in the program's "text|patterns" form.
extern const char* const kLoadImageFilter;
