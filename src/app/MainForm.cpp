#include "app/MainForm.h"

#include <QAbstractSpinBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>
#include <QTimer>

#include "app/AboutForm.h"
#include "app/AppPaths.h"
#include "app/CMYKMixerPage.h"
#include "app/ColorTaker.h"
#include "app/ContrastPage.h"
#include "app/HSLRingPage.h"
#include "app/HSVCirclePage.h"
#include "app/HexaPickerPage.h"
#include "app/HistoryKeeper.h"
#include "app/ImagePickerPage.h"
#include "app/OkLchPage.h"
#include "app/PageParts.h"
#include "app/PickerPage.h"
#include "app/PreviewMenu.h"
#include "app/ProgramIdentity.h"
#include "app/CopyAsMenu.h"
#include "app/CopyFormatSettings.h"
#include "app/RGBBoxPage.h"
#include "app/RepositoryPage.h"
#include "app/SLHBoxPage.h"
#include "app/SchemesPage.h"
#include "app/SettingsForm.h"
#include "app/TrayIcon.h"
#include "app/WebColorsPage.h"
#include "core/Exceptions.h"
#include "core/SettingsPlace.h"
#include "core/HintFormat.h"
#include "grab/mbDeskPickerButton.h"
#include "platform/Anchors.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "platform/PageControl.h"
#include "swatches/ColorTextEdit.h"
#include "swatches/HistoryStrip.h"
#include "swatches/mbColorPreview.h"

namespace {

constexpr int kClientWidth = 579;
constexpr int kClientHeight = 406;
constexpr int kBottomHeight = 46;
constexpr int kRightWidth = 128;

QLabel* MakeLabel(QWidget* parent, const QString& text, int x, int y) {
  // Readouts change their text: they take the panel's width right of their place.
  auto* l = new QLabel(text, parent);
  l->setGeometry(x, y, parent->width() - x, l->sizeHint().height());
  return l;
}

// Shrinks the label's font until Widest fits its width, so no readout is cut at the
// window's fixed right edge whatever the desktop's font.
void FitFont(QLabel* l, const QString& Widest) {
  QFont f = l->font();
  const bool points = f.pointSizeF() > 0;  // else the font is sized in pixels
  while (QFontMetrics(f).horizontalAdvance(Widest) > l->width()) {
    if (points && f.pointSizeF() > 6)
      f.setPointSizeF(f.pointSizeF() - 0.5);
    else if (!points && f.pixelSize() > 8)
      f.setPixelSize(f.pixelSize() - 1);
    else
      break;
  }
  l->setFont(f);
}

// Creates an empty file at Path if none is there; raises EInOutError when it cannot.
void CreateEmptyFileIfMissing(const QString& Path) {
  if (QFileInfo::exists(Path)) return;
  QFile f(Path);
  if (!f.open(QIODevice::WriteOnly)) {
    throw EInOutError(QStringLiteral("Cannot create file \"%1\". %2")
                          .arg(QDir::toNativeSeparators(Path), f.errorString())
                          .toStdString());
  }
}

}  // namespace

QString HexReadout(TColor Color) { return TColorTextEdit::ReadoutText(Color); }

QString RGBReadout(TColor Color) {
  return QString::asprintf("RGB: %d, %d, %d", GetRValue(Color), GetGValue(Color), GetBValue(Color));
}

QString OpacityReadout(int Position) { return QStringLiteral("Opacity: %1%").arg(Position); }

QString GamutReadout(const TColorValue& Value) {
  if (!Value.OutsideSrgb) return QString();
  const TColor c = Value.Color;
  return QString::asprintf("outside sRGB: shown as #%.2x%.2x%.2x", GetRValue(c), GetGValue(c), GetBValue(c));
}

TfrmMain::TfrmMain(const QString& AppDir, QWidget* Parent, TPageMaking Making)
    : QWidget(Parent), appDir_(AppDir), making_(Making) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(ProgramTitle());
  // Fixed size, minimize but no maximize, until the user lets the window be resized.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setFixedSize(kClientWidth, kClientHeight);
  QFont f = font();
  f.setPixelSize(11);
  setFont(f);
  CreateFrame();
  FormCreate();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::CreateFrame() {
  pnlLeft = new QWidget(this);
  pnlLeft->setObjectName(QStringLiteral("pnlLeft"));
  pnlLeft->setGeometry(0, 0, kClientWidth - kRightWidth, kClientHeight - kBottomHeight);
  pnlRight = new QWidget(this);
  pnlRight->setObjectName(QStringLiteral("pnlRight"));
  pnlRight->setGeometry(kClientWidth - kRightWidth, 0, kRightWidth, kClientHeight - kBottomHeight);
  pnlBottom = new QWidget(this);
  pnlBottom->setObjectName(QStringLiteral("pnlBottom"));
  pnlBottom->setGeometry(0, kClientHeight - kBottomHeight, kClientWidth, kBottomHeight);
  // The pages take the current-color swatch, so it comes first.
  CreateRightPanel();
  CreatePages();
  SetShowLoupe(true);
  CreateBottomPanel();
  CreateHistory();
  CreateTray();
  CreateShortcuts();
  ArrangeTabOrder();
  // A resizable window grows the page area; the right panel keeps to the right edge
  // and the window buttons to the bottom right.
  TAnchorLayout& frame = TAnchorLayout::Of(this);
  frame.SetDesignSize(DefaultClientSize());
  frame.Anchor(pnlLeft, akAll);
  frame.Anchor(pnlRight, akTopRight | akBottom);
  frame.Anchor(pnlBottom, akBottomLeft | akRight);
  frame.Anchor(tbOpacity, akTopRight);
  TAnchorLayout::Of(pnlLeft).Anchor(PageControl, akAll);
  TAnchorLayout::Of(pnlRight).Anchor(lblHexError, akAll & ~akRight);
  // The history strip keeps its left end and reaches the first window button, so a
  // wider window shows more of the history.
  TAnchorLayout::Of(pnlBottom).Anchor(HistoryStrip, akLeft | akTop | akRight);
  TAnchorLayout::Of(pnlBottom).AnchorWithin(pnlBottom->rect(), akRight);
}

QSize TfrmMain::DefaultClientSize() { return {kClientWidth, kClientHeight}; }

void TfrmMain::SetResizable(bool Value) {
  if (Value == resizable_) return;
  resizable_ = Value;
  if (Value) {
    setMinimumSize(DefaultClientSize());
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  } else {
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) showNormal();
    setFixedSize(DefaultClientSize());
  }
  // A new set of frame buttons takes the window off the screen for a moment.
  const bool shown = isVisible();
  setWindowFlag(Qt::WindowMaximizeButtonHint, Value);
  if (shown) show();
}

void TfrmMain::ArrangeTabOrder() {
  // Reading order: the page tabs and the shown page's controls, then the right panel
  // top to bottom, then the bottom buttons left to right. A page's own controls keep
  // the order they were made in, which is theirs.
  const QList<QWidget*> order{PageControl, ColorPreview, tbOpacity,   Button1,  btnGrab,
                              lblHex,      HistoryStrip, btnSettings, btnAbout, btnClose};
  for (int i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void TfrmMain::CreatePages() {
  PageControl = new TPageControl(pnlLeft);
  PageControl->setObjectName(QStringLiteral("PageControl"));
  PageControl->setGeometry(14, 17, 420, 327);
  // Each page with what it needs once made, besides its settings.
  AddSheet("shSLHBox", QStringLiteral("SLH Box"), [this] { return shSLHBox = new TSLHBoxPage(*ColorPreview); });
  AddSheet("shRGBBox", QStringLiteral("RGB Box"), [this] { return shRGBBox = new TRGBBoxPage(*ColorPreview); });
  AddSheet("shHexaPicker", QStringLiteral("Hexa Picker"),
           [this] { return shHexaPicker = new THexaPickerPage(*ColorPreview); });
  AddSheet("shHSLRing", QStringLiteral("HSL Ring"), [this] { return shHSLRing = new THSLRingPage(*ColorPreview); });
  AddSheet("shHSVCircle", QStringLiteral("HSV Circle"),
           [this] { return shHSVCircle = new THSVCirclePage(*ColorPreview); });
  AddSheet("shImagePicker", QStringLiteral("Image Picker"), [this] {
    shImagePicker = new TImagePickerPage(*ColorPreview);
    // A picture's palette is kept as Keep Color names its colors, in one step.
    shImagePicker->OnKeepColors = [this](const std::vector<TColor>& Colors) {
      std::vector<TmbColor> entries;
      for (const TColor c : Colors) entries.push_back({KeepColorName(c, shRepository->NameKeptColors), c});
      RunHandler([&] { shRepository->KeepColors(std::move(entries)); });
    };
    return shImagePicker;
  });
  AddSheet("shWebCols", QStringLiteral("Web Colors"), [this] {
    shWebCols = new TWebColorsPage(*ColorPreview);
    shWebCols->AddWebColors();
    return shWebCols;
  });
  AddSheet("shCMYK", QStringLiteral("CMYK Mixer"), [this] {
    shCMYK = new TCMYKMixerPage(*ColorPreview);
    PreviewPopup->AttachTo(*shCMYK->CMYKPreview);
    return shCMYK;
  });
  // Made at once: Keep Color and the file watch need the list whichever page shows.
  shRepository = new TRepositoryPage(*ColorPreview, RepoFileName, appDir_);
  shRepository->UserCopyFormats = &UserCopyFormats;
  shRepository->setObjectName(QStringLiteral("shRepository"));
  tabs_[shRepository->objectName()] = PageControl->AddPage(shRepository, QStringLiteral("Repository"));
  sheets_.push_back({shRepository->objectName(), QStringLiteral("Repository")});
  AddSheet("shContrast", QStringLiteral("Contrast"), [this] {
    shContrast = new TContrastPage(*ColorPreview);
    shContrast->btnGrabBackground->SetShowLoupe(btnGrab->ShowLoupe());
    shContrast->CurrentColorChange();
    return shContrast;
  });
  AddSheet("shOKLCH", QStringLiteral("OKLCH"), [this] { return shOKLCH = new TOkLchPage(*ColorPreview); });
  AddSheet("shSchemes", QStringLiteral("Schemes"), [this] {
    shSchemes = new TSchemesPage(*ColorPreview);
    shSchemes->btnMixGrab->SetShowLoupe(btnGrab->ShowLoupe());
    // A scheme's swatch copies its own color in any format.
    for (const auto& section : shSchemes->Swatches)
      for (TmbColorPreview* s : section) AttachCopyAsMenu(*s, UserCopyFormats);
    shSchemes->OnKeepColors = [this](const std::vector<TmbColor>& Colors) {
      RunHandler([&] { shRepository->KeepColors(Colors); });
    };
    return shSchemes;
  });
  // A page coming into view shows the current color (its picker never writes it).
  connect(PageControl, &QTabWidget::currentChanged, this, [this] { FollowCurrentColor(); });
  // The list of pages leads to where they are shown, hidden and ordered.
  shRepository->OnKept = [this](QObject*, const QString& Name) { ShowKept(Name); };
  PageControl->OnArrangePages = [this](QObject*) { RunHandler([&] { btnSettingsClick(btnSettings); }); };
}

void TfrmMain::AddSheet(const char* Name, const QString& Caption, std::function<QWidget*()> Make) {
  const QString name = QString::fromLatin1(Name);
  auto made = [this, name, Make] {
    QWidget* page = Make();
    page->setObjectName(name);
    // A page made after the window's shortcuts were set up gets their key watch itself.
    if (copyKeyWatched_) WatchCopyKey(*page);
    // Settings read before the page was made; a picker page takes them as its own
    // state without reporting a color, so showing it changes nothing.
    const auto pending = pending_.find(name);
    if (pending != pending_.end()) {
      const std::vector<std::function<void(QWidget&)>> apply = std::move(pending->second);
      pending_.erase(pending);
      for (const std::function<void(QWidget&)>& a : apply) {
        if (auto* picker = qobject_cast<TPickerPage*>(page)) picker->Restore([&] { a(*page); });
        else a(*page);
      }
    }
    return page;
  };
  if (making_ == pmWhenShown) tabs_[name] = PageControl->AddDeferredPage(made, Caption);
  else tabs_[name] = PageControl->AddPage(made(), Caption);
  sheets_.push_back({name, Caption});
}

QWidget* TfrmMain::PageTab(const QString& Name) const {
  const auto t = tabs_.find(Name);
  return t == tabs_.end() ? nullptr : t->second;
}

void TfrmMain::WhenPageMade(const QString& Name, std::function<void(QWidget& Page)> Apply) {
  QWidget* tab = PageTab(Name);
  auto* slot = qobject_cast<TPageSlot*>(tab);
  if (slot && !slot->Made()) pending_[Name].push_back(std::move(Apply));
  else Apply(slot ? *slot->Page() : *tab);
}

void TfrmMain::CreateRightPanel() {
  ColorPreview = new TmbColorPreview(pnlRight);
  ColorPreview->setObjectName(QStringLiteral("ColorPreview"));
  ColorPreview->setGeometry(18, 27, 90, 90);
  ColorPreview->SetSwatchStyle(true);
  ColorPreview->setAccessibleName(QStringLiteral("Current color"));
  ColorPreview->installEventFilter(this);  // its hint is made when it is about to show
  ColorPreview->OnColorChange = [this](QObject* s) { ColorPreviewColorChange(s); };
  ColorPreview->OnOpacityChange = [this](QObject*) {
    // A page may set the opacity itself (taking an opaque suggestion): the slider follows.
    if (tbOpacity && tbOpacity->value() != ColorPreview->Opacity()) tbOpacity->setValue(ColorPreview->Opacity());
    UpdateSwatchHint();
    if (shContrast) shContrast->CurrentColorChange();
  };
  // Reached with Tab, so its menu opens from the keyboard too; a ring in the
  // palette's highlight color around it shows that it has the focus.
  ColorPreview->setFocusPolicy(Qt::TabFocus);
  auto* focusRing = new QWidget(pnlRight);
  focusRing->setObjectName(QStringLiteral("ColorPreviewFocus"));
  focusRing->setGeometry(ColorPreview->geometry().adjusted(-2, -2, 2, 2));
  focusRing->setAutoFillBackground(true);
  focusRing->setBackgroundRole(QPalette::Highlight);
  focusRing->hide();
  focusRing->lower();
  ColorPreview->OnEnter = [focusRing](QObject*) { focusRing->show(); };
  ColorPreview->OnExit = [focusRing](QObject*) { focusRing->hide(); };
  PreviewPopup = new TPreviewMenu(*ColorPreview, UserCopyFormats, this);
  PreviewPopup->AttachTo(*ColorPreview);
  // The user's copy formats reach the settings file as soon as the dialog closes.
  PreviewPopup->OnCopyFormatsChange = [this](QObject*) {
    try {
      TIniFile ini(IniFileName);
      StoreUserCopyFormats(ini, UserCopyFormats);
      ini.UpdateFile();
    } catch (const std::exception& e) {
      ShowException(e);
    }
  };

  lblOpacity = MakeLabel(pnlRight, OpacityReadout(100), 21, 120);
  lblOpacity->setObjectName(QStringLiteral("lblOpacity"));
  Button1 = AddPageButton(pnlRight, QStringLiteral("&Keep Color"), 24, 177);
  Button1->setObjectName(QStringLiteral("Button1"));
  connect(Button1, &QPushButton::clicked, this, [this] { RunHandler([&] { Button1Click(Button1); }); });
  btnGrab = new TmbDeskPickerButton(pnlRight);
  btnGrab->setText(QStringLiteral("&Grab Color"));
  btnGrab->setGeometry(24, 205, 80, 22);
  btnGrab->setObjectName(QStringLiteral("btnGrab"));
  btnGrab->SetScreenHintFormat(QStringLiteral("RGB(%r, %g, %b)\rHex: %h"));
  btnGrab->OnClick = [this](QObject*) { colorBeforeGrab_ = ColorPreview->Color(); };
  btnGrab->OnSelColorChange = [this](QObject* s) { btnGrabSelColorChange(s); };
  btnGrab->OnGrabEnd = [this](QObject*) {
    if (btnGrab->SelectedColor() == clNone) return;
    CopyPickedColor();
    ShowScreenProfile();
  };
  // A held Enter repeats: without this, each repeat would keep the color once more.
  Button1->installEventFilter(this);
  lblKept = new QLabel(pnlRight);
  lblKept->setObjectName(QStringLiteral("lblKept"));
  lblKept->setGeometry(23, 232, pnlRight->width() - 27, 18);
  lblKept->hide();
  keptShown_ = new QTimer(this);
  keptShown_->setSingleShot(true);
  keptShown_->setInterval(6000);
  connect(keptShown_, &QTimer::timeout, lblKept, &QWidget::hide);
  lblRGB = MakeLabel(pnlRight, QStringLiteral("RGB: 255, 255, 255"), 23, 258);
  lblRGB->setObjectName(QStringLiteral("lblRGB"));
  FitFont(lblRGB, QStringLiteral("RGB: 255, 255, 255"));
  // The field's text starts where the readout label's did: its frame and margin sit
  // to the left of it.
  lblHex = new TColorTextEdit(pnlRight);
  lblHex->setObjectName(QStringLiteral("lblHex"));
  lblHex->setFont(lblRGB->font());
  const int hexHeight = lblHex->sizeHint().height();
  lblHex->setGeometry(20, 273 - (hexHeight - lblRGB->height()) / 2, pnlRight->width() - 22, hexHeight);
  lblHex->OnColorText = [this](QObject*, const TColorText& t) { ApplyColorText(t); };
  lblHex->OnErrorChange = [this](QObject*) { ShowHexError(lblHex->ErrorText()); };
  lblHexError = new QLabel(pnlRight);
  lblHexError->setObjectName(QStringLiteral("lblHexError"));
  lblHexError->setWordWrap(true);
  lblHexError->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblHexError->setFont(lblRGB->font());
  const int errorTop = lblHex->geometry().bottom() + 3;
  lblHexError->setGeometry(23, errorTop, pnlRight->width() - 27, pnlRight->height() - errorTop - 4);
  lblHexError->hide();
  UpdateSwatchHint();

  // The track bar sits on the window itself, over the right panel.
  tbOpacity = new QSlider(Qt::Horizontal, this);
  tbOpacity->setObjectName(QStringLiteral("tbOpacity"));
  tbOpacity->setAccessibleName(QStringLiteral("Opacity"));
  tbOpacity->setGeometry(466, 133, 99, 20);
  tbOpacity->setRange(0, 100);
  tbOpacity->setValue(100);
  tbOpacity->setTickPosition(QSlider::NoTicks);
  tbOpacity->setPageStep(10);
  connect(tbOpacity, &QSlider::valueChanged, this, [this] { tbOpacityChange(tbOpacity); });
  tbOpacity->raise();
}

void TfrmMain::CreateBottomPanel() {
  btnSettings = AddPageButton(pnlBottom, QStringLiteral("&Settings..."), 308, 11);
  btnSettings->setObjectName(QStringLiteral("btnSettings"));
  btnAbout = AddPageButton(pnlBottom, QStringLiteral("&About..."), 395, 11);
  btnAbout->setObjectName(QStringLiteral("btnAbout"));
  btnClose = AddPageButton(pnlBottom, QStringLiteral("&Close"), 480, 11);
  btnClose->setObjectName(QStringLiteral("btnClose"));
  connect(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(btnClose); });
  connect(btnSettings, &QPushButton::clicked, this, [this] { btnSettingsClick(btnSettings); });
  connect(btnAbout, &QPushButton::clicked, this, [this] { btnAboutClick(btnAbout); });
}

void TfrmMain::FormCreate() {
  new TMinimizeWatcher(this, [this] { AppMinimize(this); });
  const TAppPaths paths = ProgramPaths(appDir_);
  IniFileName = paths.ConfigDir + QLatin1String(kSettingsFileName);
  {
    const TIniFile ini(IniFileName);
    if (!ini.LoadError().isEmpty()) Dialogs().ShowError(this, ini.LoadError());
    ApplySettings(ini, paths.DataDir + QStringLiteral("default.cls"));
  }
  try {
    CreateEmptyFileIfMissing(RepoFileName);
    shRepository->LoadRepository();
  } catch (const std::exception& e) {
    ShowException(e);
    return;
  }
  HistoryFileName = ::HistoryFileName(paths, appDir_);
  StartHistory();
}

void TfrmMain::ColorPreviewColorChange(QObject*) {
  const TColor c = ColorPreview->Color();
  lblHex->SetColor(c);
  lblRGB->setText(RGBReadout(c));
  ShowHexError(lblHex->ErrorText());  // the line under the field follows the value's gamut
  if (shContrast) shContrast->CurrentColorChange();
  UpdateSwatchHint();
  FollowCurrentColor();
  if (Taker) Taker->ColorChanged();
}

void TfrmMain::UpdateSwatchHint() {
  // Worked out when the hint is about to show: naming a color opens the name list, which
  // a start that shows no hint should not pay for.
  swatchHintStale_ = true;
  ColorPreview->setToolTip(QString());
}

QString TfrmMain::SwatchHint() const {
  // The current color in every model, as the HSV wheel shows the color under the pointer.
  // Its name first.
  QString hint =
      QString::fromStdString(FormatHint(std::string("%name\n\r") + DefaultHintFormat, ColorPreview->Color())) +
      QStringLiteral("\n\r") + OpacityReadout(ColorPreview->Opacity());
  // The numbers above are the sRGB color shown; a value beyond sRGB says that it is
  // not the color itself.
  if (ColorPreview->Value().OutsideSrgb) hint += QStringLiteral("\n\r") + GamutReadout(ColorPreview->Value());
  return hint;
}

void TfrmMain::CreateShortcuts() {
  auto* copy = new QShortcut(QKeySequence::Copy, this);
  connect(copy, &QShortcut::activated, this, [this] { CopyCurrentColor(); });
  auto* paste = new QShortcut(QKeySequence::Paste, this);
  connect(paste, &QShortcut::activated, this, [this] { PasteColor(); });
  auto* menu = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), this);
  connect(menu, &QShortcut::activated, this, [this] {
    lblHex->ApplyPending();
    PreviewPopup->PopupAt(*ColorPreview);
  });
  PageControl->AddPageShortcuts();
  WatchCopyKey(*this);
  copyKeyWatched_ = true;
}

void TfrmMain::WatchCopyKey(QWidget& Root) {
  // A text field takes Ctrl+C for its own selection; without one, the key copies the
  // current color there too.
  for (QLineEdit* edit : Root.findChildren<QLineEdit*>()) edit->installEventFilter(this);
  // A number field hands its keys to its line edit directly, past that edit's filter.
  for (QAbstractSpinBox* spin : Root.findChildren<QAbstractSpinBox*>()) spin->installEventFilter(this);
}

bool TfrmMain::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == Button1 && Event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(Event)->isAutoRepeat())
    return true;
  if (Watched == ColorPreview && Event->type() == QEvent::ToolTip && swatchHintStale_) {
    swatchHintStale_ = false;
    ColorPreview->setToolTip(SwatchHint());
  }
  if (Event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(Event)->matches(QKeySequence::Copy)) {
    auto* edit = qobject_cast<QLineEdit*>(Watched);
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(Watched)) edit = spin->findChild<QLineEdit*>();
    if (edit && !edit->hasSelectedText()) {
      CopyCurrentColor();
      return true;
    }
  }
  return QWidget::eventFilter(Watched, Event);
}

void TfrmMain::CopyCurrentColor() {
  lblHex->ApplyPending();
  PreviewPopup->CopyHexRRGGBB1->trigger();
}

void TfrmMain::PasteColor() { lblHex->ApplyText(QGuiApplication::clipboard()->text()); }

void TfrmMain::ApplyColorText(const TColorText& Entered) {
  // A text without an alpha names an opaque color, as CSS reads it: the opacity of the
  // color before it must not carry over.
  tbOpacity->setValue(Entered.Alpha ? AlphaToOpacity(*Entered.Alpha) : 100);
  // The value as written, so a copy in its own notation gives the same text back.
  ColorPreview->SetColorValue(Entered.Value);
  TakeCurrentColor();
}

void TfrmMain::ShowHexError(const QString& Entry) {
  // A refused text is said until the next entry; otherwise the line tells whether the
  // current color lies beyond sRGB, whichever way it came.
  const QString Text = Entry.isEmpty() || Entry == TColorTextEdit::OutOfGamutText()
                           ? GamutReadout(ColorPreview->Value())
                           : Entry;
  lblHexError->setText(Text);
  lblHexError->setToolTip(Text);
  lblHexError->setVisible(!Text.isEmpty());
}

void TfrmMain::FollowCurrentColor() {
  if (!FollowColor) return;
  if (auto* page = qobject_cast<TPickerPage*>(PageControl->ActivePage())) page->FollowColor(ColorPreview->Value());
}

void TfrmMain::tbOpacityChange(QObject*) {
  ColorPreview->SetOpacity(tbOpacity->value());
  lblOpacity->setText(OpacityReadout(tbOpacity->value()));
}

void TfrmMain::btnCloseClick(QObject*) { close(); }

void TfrmMain::Button1Click(QObject* Sender) {
  lblHex->ApplyPending();  // Alt+K right after typing keeps the typed color
  shRepository->Button1Click(Sender);
  TakeCurrentColor();
}
void TfrmMain::btnSettingsClick(QObject*) {
  if (!frmSettings) frmSettings = new TfrmSettings(this);
  frmSettings->LoadPages(*PageControl);
  frmSettings->cbFollowColor->setChecked(FollowColor);
  frmSettings->cbShowLoupe->setChecked(ShowLoupe());
  frmSettings->cmbScreenColors->setCurrentIndex(btnGrab->RawColors() ? 1 : 0);
  frmSettings->cbResizable->setChecked(Resizable());
  LoadHistorySettings(*frmSettings);
  if (frmSettings->exec() != QDialog::Accepted) return;
  frmSettings->ApplyPages(*PageControl);
  FollowColor = frmSettings->cbFollowColor->isChecked();
  SetShowLoupe(frmSettings->cbShowLoupe->isChecked());
  btnGrab->SetRawColors(frmSettings->cmbScreenColors->currentIndex() == 1);
  SetResizable(frmSettings->cbResizable->isChecked());
  ApplyHistorySettings(*frmSettings);
  FollowCurrentColor();
}

bool TfrmMain::ShowLoupe() const { return btnGrab->ShowLoupe(); }

void TfrmMain::SetShowLoupe(bool Value) {
  btnGrab->SetShowLoupe(Value);
  if (shContrast) shContrast->btnGrabBackground->SetShowLoupe(Value);
  if (shSchemes) shSchemes->btnMixGrab->SetShowLoupe(Value);
}

void TfrmMain::btnAboutClick(QObject*) {
  if (!frmAbout) frmAbout = new TfrmAbout(this);
  frmAbout->exec();
}

void TfrmMain::FormClose() {
  FlushHistory();
  try {
    TIniFile ini(IniFileName);
    StoreSettings(ini);
    ini.UpdateFile();
  } catch (const std::exception& e) {
    ShowException(e);
  }
}

void TfrmMain::closeEvent(QCloseEvent* Event) {
  FormClose();
  QWidget::closeEvent(Event);
}

void TfrmMain::ShowKept(const QString& Name) {
  ShowPanelNote(QStringLiteral("Kept: %1").arg(Name), QStringLiteral("Kept in the repository as \"%1\"").arg(Name));
}

void TfrmMain::ShowScreenProfile() {
  // A pick through the display's profile says which one, as the loupe did during it.
  const QString profile = btnGrab->ProfileName();
  if (profile.isEmpty()) return;
  ShowPanelNote(QStringLiteral("Screen: %1").arg(profile),
                QStringLiteral("Picked as the display's color profile \"%1\" shows it").arg(profile));
}

void TfrmMain::ShowPanelNote(const QString& Text, const QString& Tip) {
  lblKept->setText(lblKept->fontMetrics().elidedText(Text, Qt::ElideRight, lblKept->width()));
  lblKept->setToolTip(Tip);
  lblKept->show();
  keptShown_->start();
}

void TfrmMain::CopyPickedColor() {
  if (CopyAfterPick.isEmpty()) return;
  for (const TCopyFormatItem& item : CopyFormatList(UserCopyFormats)) {
    if (QString::fromStdString(item.Caption) != CopyAfterPick) continue;
    QGuiApplication::clipboard()->setText(QString::fromStdString(item.Text(ColorPreview->Value(), tbOpacity->value())));
    return;
  }
}
