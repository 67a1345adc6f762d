#include "app/ImagePickerPage.h"

#include <QClipboard>
#include <QColorSpace>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QRubberBand>
#include <algorithm>

#include "app/ExtractPanel.h"
#include "app/PageParts.h"
#include "app/PictureColors.h"
#include "app/PictureFile.h"
#include "app/PictureFileProfile.h"
#include "platform/Anchors.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/Image.h"
#include "swatches/mbColorPreview.h"

const char* const kLoadImageFilter =
    "All (*.png;*.gif;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)|*.png;*.gif;*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf|"
    "Portable Network Graphics (*.png)|*.png|GIF Image (*.gif)|*.gif|JPEG Image File (*.jpg)|*.jpg|"
    "JPEG Image File (*.jpeg)|*.jpeg;|Bitmaps (*.bmp)|*.bmp|Icons (*.ico)|*.ico|"
    "Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf";

namespace {

constexpr int kPanelGap = 6;  // between the picture's box and the palette under it

// The picture drawn once onto an opaque bitmap of its own size, in its own channels
// (a picture of more than 8 bits a channel keeps 16); transparent parts show white,
// which is white in every RGB space.
QImage ToBitmap(const QImage& Picture, bool KeepDepth) {
  const bool deep = KeepDepth && Picture.pixelFormat().bitsPerPixel() > 32;
  QImage bitmap(Picture.size(), deep ? QImage::Format_RGBX64 : QImage::Format_RGB32);
  bitmap.fill(Qt::white);
  QPainter p(&bitmap);
  p.drawImage(0, 0, Picture);
  return bitmap;
}

// A pixel's channels 0..1.
void Channels(const QImage& Source, int X, int Y, double (&C)[3]) {
  if (Source.format() == QImage::Format_RGBX64) {
    const QRgba64 px = reinterpret_cast<const QRgba64*>(Source.constScanLine(Y))[X];
    C[0] = px.red() / 65535.0, C[1] = px.green() / 65535.0, C[2] = px.blue() / 65535.0;
  } else {
    const QRgb px = reinterpret_cast<const QRgb*>(Source.constScanLine(Y))[X];
    C[0] = qRed(px) / 255.0, C[1] = qGreen(px) / 255.0, C[2] = qBlue(px) / 255.0;
  }
}

}  // namespace

TImagePickerPage::TImagePickerPage(TmbColorPreview& ColorPreview, QWidget* Parent)
    : QWidget(Parent), colorPreview_(ColorPreview) {
  ScrollBox = new QScrollArea(this);
  ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
  ScrollBox->setGeometry(25, 10, 355, 240);
  ScrollBox->setWidgetResizable(false);
  imgLoaded = new TImage;
  imgLoaded->setObjectName(QStringLiteral("imgLoaded"));
  imgLoaded->setGeometry(0, 0, 0, 105);
  imgLoaded->setCursor(Qt::CrossCursor);
  imgLoaded->OnMouseDown = [this](QObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    imgLoadedMouseDown(s, b, sh, x, y);
  };
  ScrollBox->setWidget(imgLoaded);

  btnLoad = AddPageButton(this, QStringLiteral("&Load..."), 25, 264);
  btnLoad->setObjectName(QStringLiteral("btnLoad"));
  btnPaste = AddPageButton(this, QStringLiteral("&Paste"), 112, 264);
  btnPaste->setObjectName(QStringLiteral("btnPaste"));
  btnExtract = AddPageButton(this, QStringLiteral("E&xtract palette"), 199, 264);
  btnExtract->setObjectName(QStringLiteral("btnExtract"));
  btnExtract->setGeometry(199, 264, 104, 22);
  btnExtract->setToolTip(QStringLiteral("The picture's dominant colors (Shift+drag on the picture: of a part of it)"));
  seExtractColors = new QSpinBox(this);
  seExtractColors->setObjectName(QStringLiteral("seExtractColors"));
  seExtractColors->setGeometry(308, 264, 48, 22);
  seExtractColors->setRange(kMinExtractColors, kMaxExtractColors);
  seExtractColors->setValue(kDefaultExtractColors);
  seExtractColors->setToolTip(QStringLiteral("How many colors to extract"));
  seExtractColors->setAccessibleName(QStringLiteral("Colors to extract"));
  // The picture's box takes the room the page grows by; the buttons stay under it.
  TAnchorLayout& anchors = TAnchorLayout::Of(this);
  anchors.Anchor(ScrollBox, akAll);
  anchors.Anchor(btnLoad, akBottomLeft);
  anchors.Anchor(btnPaste, akBottomLeft);
  anchors.Anchor(btnExtract, akBottomLeft);
  anchors.Anchor(seExtractColors, akBottomLeft);
  anchors.OnGrow = [this](QSize) { PlaceExtractPanel(); };
  connect(btnLoad, &QPushButton::clicked, this, [this] { RunHandler([&] { btnLoadClick(btnLoad); }); });
  connect(btnPaste, &QPushButton::clicked, this, [this] { RunHandler([&] { btnPasteClick(btnPaste); }); });
  connect(btnExtract, &QPushButton::clicked, this, [this] { RunHandler([&] { btnExtractClick(btnExtract); }); });
  imgLoaded->OnMouseMove = [this](QObject* s, TShiftState sh, int x, int y) { imgLoadedMouseMove(s, sh, x, y); };
  imgLoaded->OnMouseUp = [this](QObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    RunHandler([&] { imgLoadedMouseUp(s, b, sh, x, y); });
  };
}

TImagePickerPage::~TImagePickerPage() = default;

void TImagePickerPage::btnLoadClick(QObject*) {
  QString fileName = lastDir_;
  if (!Dialogs().ExecuteOpen(this, QStringLiteral("Load Image"), QtFileFilter(QString::fromLatin1(kLoadImageFilter)),
                             fileName))
    return;
  lastDir_ = QFileInfo(fileName).absolutePath();
  LoadPicture(fileName);
}

void TImagePickerPage::LoadPicture(const QString& FileName) {
  QString problem;
  {
    // Decoded fully before anything is shown, so a failure keeps the picture shown. A
    // metafile is drawn by the worker, which may take up to its time limit.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    struct CursorGuard {
      ~CursorGuard() { QGuiApplication::restoreOverrideCursor(); }
    } guard;
    QByteArray profile;
    const QImage picture = LoadPictureFile(FileName, &profile);
    ShowPicture(picture, profile, problem);
    pictureName_ = QFileInfo(FileName).completeBaseName();
  }
  if (!problem.isEmpty())
    Dialogs().ShowMessage(this, QStringLiteral("The color profile in the picture \"%1\" cannot be used: %2. "
                                               "The picture is shown and picked as sRGB.")
                                    .arg(QDir::toNativeSeparators(FileName), problem));
}

void TImagePickerPage::btnPasteClick(QObject*) {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data || !data->hasImage()) return;
  const QImage image = qvariant_cast<QImage>(data->imageData());
  if (image.isNull()) return;
  QString problem;
  // A pasted picture comes without its file: the color space Qt gave it stands for its profile.
  const QColorSpace space = image.colorSpace();
  ShowPicture(image, space.isValid() ? space.iccProfile() : QByteArray(), problem);
  pictureName_ = QStringLiteral("Pasted picture");
  if (!problem.isEmpty())
    Dialogs().ShowMessage(this, QStringLiteral("The color profile of the pasted picture cannot be used: %1. "
                                               "The picture is shown and picked as sRGB.")
                                    .arg(problem));
}

void TImagePickerPage::ShowPicture(const QImage& Picture, const QByteArray& Profile, QString& Problem) {
  source_ = QImage();
  profileBytes_.clear();
  profile_.reset();
  profileRead_ = false;
  alpha_ = Picture.hasAlphaChannel() ? Picture.convertToFormat(QImage::Format_Alpha8) : QImage();
  // A rectangle of the picture before means nothing on this one.
  extractRect_.reset();
  dragStart_.reset();
  if (band_) band_->hide();
  const QColorSpace space = Picture.colorSpace();
  // No profile, or plain sRGB: the pixels are the colors.
  if (Profile.isEmpty() || (space.isValid() && space == QColorSpace(QColorSpace::SRgb))) {
    imgLoaded->SetPicture(ToBitmap(Picture, false));
    return;
  }
  QImage bitmap = ToBitmap(Picture, true);
  if (space.isValid()) {
    // Qt converts its own profiles fast; LittleCMS waits for the first pick.
    QImage shown = bitmap;
    shown.setColorSpace(space);
    shown.convertToColorSpace(QColorSpace(QColorSpace::SRgb));
    imgLoaded->SetPicture(shown);
  } else {
    // A profile Qt cannot use (tables instead of curves, or damaged).
    profile_ = TPictureProfile::Read(Profile, Problem);
    profileRead_ = true;
    if (!profile_) {
      imgLoaded->SetPicture(ToBitmap(Picture, false));
      return;
    }
    imgLoaded->SetPicture(profile_->ToSrgb(bitmap));
  }
  source_ = std::move(bitmap);
  profileBytes_ = Profile;
}

const TPictureProfile* TImagePickerPage::Profile() {
  if (!profileRead_) {
    profileRead_ = true;
    QString problem;  // Qt read this profile: LittleCMS reads it too, or the shown colors are picked
    profile_ = TPictureProfile::Read(profileBytes_, problem);
  }
  return profile_.get();
}

void TImagePickerPage::imgLoadedMouseDown(QObject*, TMouseButton Button, TShiftState Shift, int X, int Y) {
  const TBitmap32& bmp = imgLoaded->Picture();
  // Shift+drag marks a rectangle to take a palette from, instead of picking.
  if (Button == mbLeft && (Shift & ssShift)) {
    if (bmp.Empty()) return;
    dragStart_ = QPoint(X, Y);
    if (!band_) band_ = new QRubberBand(QRubberBand::Rectangle, imgLoaded);
    band_->setGeometry(QRect(*dragStart_, QSize(1, 1)));
    band_->show();
    return;
  }
  if (bmp.Empty() || X < 0 || Y < 0 || X >= bmp.Width() || Y >= bmp.Height()) return;
  if (!source_.isNull()) {
    if (const TPictureProfile* profile = Profile()) {
      double c[3];
      Channels(source_, X, Y, c);
      colorPreview_.SetColorValue(profile->Value(c[0], c[1], c[2]));
      return;
    }
  }
  const std::uint32_t pixel = bmp.ScanLine(Y)[X];
  colorPreview_.SetColor(RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF));
}

namespace {

// The rectangle between two points of a drag, both included, inside Size.
QRect DragRect(QPoint A, QPoint B, QSize Size) {
  return QRect(QPoint(std::min(A.x(), B.x()), std::min(A.y(), B.y())),
               QPoint(std::max(A.x(), B.x()), std::max(A.y(), B.y())))
      .intersected(QRect(QPoint(0, 0), Size));
}

}  // namespace

void TImagePickerPage::imgLoadedMouseMove(QObject*, TShiftState, int X, int Y) {
  if (!dragStart_ || !band_) return;
  band_->setGeometry(DragRect(*dragStart_, QPoint(X, Y), imgLoaded->Picture().Image().size()));
}

void TImagePickerPage::imgLoadedMouseUp(QObject*, TMouseButton Button, TShiftState, int X, int Y) {
  if (!dragStart_ || Button != mbLeft) return;
  const QPoint start = *dragStart_;
  dragStart_.reset();
  const QRect rect = DragRect(start, QPoint(X, Y), imgLoaded->Picture().Image().size());
  // A Shift+click without a drag marks nothing.
  if (rect.width() < 2 && rect.height() < 2) {
    band_->setVisible(extractRect_.has_value());
    if (extractRect_) band_->setGeometry(*extractRect_);
    return;
  }
  ExtractPalette(rect);
}

void TImagePickerPage::btnExtractClick(QObject*) { ExtractPalette(); }

void TImagePickerPage::ExtractPalette(const std::optional<QRect>& Rect) {
  const TBitmap32& bmp = imgLoaded->Picture();
  if (bmp.Empty()) return;
  // The colors as shown, the transparent parts left out.
  QImage rgba = bmp.Image().convertToFormat(QImage::Format_RGBA8888);
  if (!alpha_.isNull() && alpha_.size() == rgba.size())
    for (int y = 0; y < rgba.height(); ++y) {
      const uchar* a = alpha_.constScanLine(y);
      uchar* p = rgba.scanLine(y);
      for (int x = 0; x < rgba.width(); ++x) p[x * 4 + 3] = a[x];
    }
  std::vector<TExtractedColor> colors = PictureColors(rgba, seExtractColors->value(), Rect);
  if (!extractPanel_) {
    extractPanel_ = new TExtractPanel(this);
    extractPanel_->OnSwatchClick = [this](TColor Color) { colorPreview_.SetColor(Color); };
    extractPanel_->OnKeepAll = [this](const std::vector<TColor>& Colors) {
      if (OnKeepColors) OnKeepColors(Colors);
    };
    // Tab goes in reading order: the picture, its palette, then the buttons under them.
    QWidget::setTabOrder(ScrollBox, extractPanel_->btnKeepAll);
    QWidget::setTabOrder(extractPanel_->btnKeepAll, extractPanel_->btnCopyCss);
    QWidget::setTabOrder(extractPanel_->btnCopyCss, extractPanel_->btnExport);
    QWidget::setTabOrder(extractPanel_->btnExport, btnLoad);
  }
  extractPanel_->SetColors(std::move(colors), pictureName_);
  extractPanel_->show();
  extractRect_ = Rect;
  if (band_) {
    band_->setVisible(Rect.has_value());
    if (Rect) band_->setGeometry(*Rect);
  }
  PlaceExtractPanel();
}

void TImagePickerPage::PlaceExtractPanel() {
  if (!extractPanel_) return;
  const TAnchorLayout& anchors = TAnchorLayout::Of(this);
  QRect box = AnchoredRect(anchors.DesignRect(ScrollBox), akAll, anchors.Growth());
  const int h = extractPanel_->NeededHeight();
  box.setHeight(box.height() - h - kPanelGap);
  ScrollBox->setGeometry(box);
  extractPanel_->setGeometry(box.left(), box.bottom() + 1 + kPanelGap, box.width(), h);
}

void TImagePickerPage::ReadSettings(const TSettingsReader& Settings) {
  seExtractColors->setValue(Settings.Int("ExtractColors", kDefaultExtractColors));
}

void TImagePickerPage::WriteSettings(TSettingsWriter& Settings) const {
  // Only a count ever changed goes into the file.
  if (seExtractColors->value() != kDefaultExtractColors || !Settings.Stored("ExtractColors").isEmpty())
    Settings.Int("ExtractColors", seExtractColors->value());
}
