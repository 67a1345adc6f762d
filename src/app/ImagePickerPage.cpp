#include "app/ImagePickerPage.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>

#include "app/PictureFile.h"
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

QPushButton* MakeButton(QWidget* Parent, const QString& Caption, int X, int Y) {
  auto* b = new QPushButton(Caption, Parent);
  b->setGeometry(X, Y, 80, 22);
  return b;
}

// The picture drawn once onto an opaque bitmap of its own size; transparent parts
// show white.
QImage ToBitmap(const QImage& Picture) {
  QImage bitmap(Picture.size(), QImage::Format_RGB32);
  bitmap.fill(Qt::white);
  QPainter p(&bitmap);
  p.drawImage(0, 0, Picture);
  return bitmap;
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

  btnLoad = MakeButton(this, QStringLiteral("&Load..."), 25, 264);
  btnLoad->setObjectName(QStringLiteral("btnLoad"));
  btnPaste = MakeButton(this, QStringLiteral("&Paste"), 112, 264);
  btnPaste->setObjectName(QStringLiteral("btnPaste"));
  // The picture's box takes the room the page grows by; the buttons stay under it.
  TAnchorLayout& anchors = TAnchorLayout::Of(this);
  anchors.Anchor(ScrollBox, akAll);
  anchors.Anchor(btnLoad, akBottomLeft);
  anchors.Anchor(btnPaste, akBottomLeft);
  connect(btnLoad, &QPushButton::clicked, this, [this] { RunHandler([&] { btnLoadClick(btnLoad); }); });
  connect(btnPaste, &QPushButton::clicked, this, [this] { RunHandler([&] { btnPasteClick(btnPaste); }); });
}

void TImagePickerPage::btnLoadClick(QObject*) {
  QString fileName = lastDir_;
  if (!Dialogs().ExecuteOpen(this, QStringLiteral("Load Image"), QtFileFilter(QString::fromLatin1(kLoadImageFilter)),
                             fileName))
    return;
  lastDir_ = QFileInfo(fileName).absolutePath();
  LoadPicture(fileName);
}

void TImagePickerPage::LoadPicture(const QString& FileName) {
  // Decoded fully before anything is shown, so a failure keeps the picture shown. A
  // metafile is drawn by the worker, which may take up to its time limit.
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  struct CursorGuard {
    ~CursorGuard() { QGuiApplication::restoreOverrideCursor(); }
  } guard;
  ShowPicture(LoadPictureFile(FileName));
}

void TImagePickerPage::btnPasteClick(QObject*) {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data || !data->hasImage()) return;
  const QImage image = qvariant_cast<QImage>(data->imageData());
  if (image.isNull()) return;
  ShowPicture(image);
}

void TImagePickerPage::ShowPicture(const QImage& Picture) {
  imgLoaded->SetPicture(ToBitmap(Picture));
}

void TImagePickerPage::imgLoadedMouseDown(QObject*, TMouseButton, TShiftState, int X, int Y) {
  const TBitmap32& bmp = imgLoaded->Picture();
  if (bmp.Empty() || X < 0 || Y < 0 || X >= bmp.Width() || Y >= bmp.Height()) return;
  const std::uint32_t pixel = bmp.ScanLine(Y)[X];
  colorPreview_.SetColor(RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF));
}
