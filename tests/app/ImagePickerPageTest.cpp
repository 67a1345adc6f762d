/*
 * Drives the image picker page through the real widget: pictures are written to a temporary folder
 * or put on the clipboard, loaded, and clicked, and the color is read back from the preview the
 * page was built with. The dialogs are fakes, so file names are queued before a load and errors
 * are collected instead of shown. The fixture points the shared metafile worker at a program
 * first, since the format test also loads WMF and EMF files. Each test gets a new page, preview
 * and folder.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "FakeDialogs.h"
#include "PictureFixtures.h"
#include "app/ImagePickerPage.h"
#include "app/MetafileWorker.h"
#include "app/PictureFile.h"
#include "platform/Image.h"
#include "swatches/mbColorPreview.h"

namespace {

// An ASSERT in a helper returns from the helper alone, so the calling test goes on after a failed
// open. The QFile destructor closes the file, which puts the data on disk before the caller loads
// it.
void WriteFile(const QString& path, const QByteArray& data) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(data);
}

QByteArray Encoded(const QImage& img, const char* format) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  img.save(&buffer, format);
  return data;
}

// A picture whose pixel (x, y) is RGB(x % 256, y % 256, 7), except the bottom-right
// one, which is magenta.
QImage Gradient(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb(x % 256, y % 256, 7));
  // Magenta has blue 255 while the gradient has 7 everywhere, so this pixel cannot be mistaken for
  // a neighbor. In a 1000 x 800 picture the gradient alone would give (231, 31, 7) here.
  img.setPixel(w - 1, h - 1, qRgb(255, 0, 255));
  return img;
}

struct ImagePickerFixture : ::testing::Test {
  ImagePickerFixture() { MetafileWorker().Program = QStringLiteral(TINTORA_PROGRAM); }
  // The worker outlives a test, so a fresh one is assigned to keep this program setting out of
  // later tests.
  ~ImagePickerFixture() override { MetafileWorker() = TMetafileWorker(); }
  ScopedFakeDialogs dialogs;
  QTemporaryDir dir;
  TmbColorPreview preview;
  // The page is built with a reference to the preview, so the preview has to be declared above it:
  // members are built in this order and destroyed in reverse.
  TImagePickerPage page{preview};
  QString Path(const char* name) { return dir.filePath(name); }
};

}  // namespace

TEST_F(ImagePickerFixture, LargePictureScrollsAndAnyButtonPicksItsLastPixel) {
  EXPECT_EQ(page.imgLoaded->width(), 0);  // nothing to click before a picture
  WriteFile(Path("big.png"), Encoded(Gradient(1000, 800), "PNG"));
  dialogs->openNames.enqueue(Path("big.png"));
  page.btnLoadClick(nullptr);
  EXPECT_EQ(dialogs->openTitles, QStringList{"Load Image"});
  EXPECT_TRUE(dialogs->openFilters[0].startsWith(
      "All (*.png *.gif *.jpg *.jpeg *.bmp *.ico *.emf *.wmf);;Portable Network Graphics (*.png);;"));
  EXPECT_TRUE(dialogs->openFilters[0].contains(";;JPEG Image File (*.jpeg);;Bitmaps (*.bmp);;"));
  EXPECT_EQ(page.imgLoaded->size(), QSize(1000, 800));

  // Much smaller than the picture in both directions, so both scroll bars are needed. The page
  // must also be shown, as isVisible() is false for children of a hidden window.
  page.resize(420, 300);
  page.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&page));
  QScrollBar* h = page.ScrollBox->horizontalScrollBar();
  QScrollBar* v = page.ScrollBox->verticalScrollBar();
  EXPECT_TRUE(h->isVisible());
  EXPECT_TRUE(v->isVisible());
  h->setValue(h->maximum());
  v->setValue(v->maximum());
  const QPoint corner = page.imgLoaded->mapTo(page.ScrollBox->viewport(), QPoint(999, 799));
  // With both bars at their maximum the last pixel must lie inside the viewport; otherwise part of
  // the picture could not be reached by scrolling.
  EXPECT_TRUE(page.ScrollBox->viewport()->rect().contains(corner));
  QTest::mouseClick(page.ScrollBox->viewport()->childAt(corner), Qt::RightButton, {}, QPoint(999, 799));
  EXPECT_EQ(preview.Color(), RGB(255, 0, 255));
  // The position is in the image's own coordinates, so scrolling does not matter. Column 300 wraps
  // to red 300 - 256 = 44.
  QTest::mouseClick(page.imgLoaded, Qt::LeftButton, {}, QPoint(300, 2));
  EXPECT_EQ(preview.Color(), RGB(300 % 256, 2, 7));

  // A smaller picture shrinks the image.
  WriteFile(Path("small.bmp"), Encoded(Gradient(20, 10), "BMP"));
  page.LoadPicture(Path("small.bmp"));
  EXPECT_EQ(page.imgLoaded->size(), QSize(20, 10));
}

TEST_F(ImagePickerFixture, EveryListedFormatLoads) {
  QImage opaque(4, 3, QImage::Format_RGB32);
  opaque.fill(qRgb(10, 200, 30));
  QImage translucent(4, 3, QImage::Format_ARGB32);
  // Transparent black: if the alpha were merely dropped, the pick would give black and not the
  // white expected below.
  translucent.fill(qRgba(0, 0, 0, 0));
  struct Case {
    const char* file;
    QByteArray data;
    QSize size;
    // 0 means the color is not compared, as for the two JPEG cases, whose lossy coding may shift
    // it. The click lands in the middle, (2, 1) of 4 x 3, which is as good as (0, 0) because the
    // pictures are filled with one color.
    TColor at00;
  } cases[] = {
      {"a.png", Encoded(opaque, "PNG"), QSize(4, 3), RGB(10, 200, 30)},
      {"a.PNG", Encoded(opaque, "PNG"), QSize(4, 3), RGB(10, 200, 30)},
      {"t.png", Encoded(translucent, "PNG"), QSize(4, 3), clWhite},  // transparency shows white
      {"a.bmp", Encoded(opaque, "BMP"), QSize(4, 3), RGB(10, 200, 30)},
      {"a.ico", Encoded(opaque, "ICO"), QSize(4, 3), RGB(10, 200, 30)},
      {"a.jpg", Encoded(opaque, "JPG"), QSize(4, 3), 0},
      {"a.jpeg", Encoded(opaque, "JPG"), QSize(4, 3), 0},
      {"a.gif", fixtures::RedGif(), QSize(1, 1), clRed},
      {"a.wmf", fixtures::FilledWmf(RGB(0, 128, 255)), QSize(100, 50), RGB(0, 128, 255)},
      {"a.emf", fixtures::FilledEmf(RGB(0, 128, 255)), QSize(100, 50), RGB(0, 128, 255)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    WriteFile(Path(c.file), c.data);
    page.LoadPicture(Path(c.file));
    EXPECT_EQ(page.imgLoaded->size(), c.size);
    QTest::mouseClick(page.imgLoaded, Qt::LeftButton, {}, QPoint(c.size.width() / 2, c.size.height() / 2));
    if (c.at00 != 0) {
      EXPECT_EQ(preview.Color(), c.at00);
    }
  }
}

TEST_F(ImagePickerFixture, UndecodableFilesAreReportedAndThePictureStays) {
  WriteFile(Path("ok.png"), Encoded(Gradient(30, 20), "PNG"));
  page.LoadPicture(Path("ok.png"));
  // A QImage copy keeps its pixels even if the page later replaces its picture, so it can serve as
  // the reference for every failed load.
  const QImage shown = page.imgLoaded->Picture().Image();

  const QByteArray png = Encoded(Gradient(300, 200), "PNG");
  struct Case {
    const char* file;
    QByteArray data;
    // The file extension picks the decoder and the wording: PNG data named .jpg is refused as a
    // JPG, and a name without a dot reports an empty extension, "(.)".
    const char* says;
  } cases[] = {
      {"cut.png", png.left(png.size() / 2), "not a valid PNG file"},
      {"png-inside.jpg", png, "not a valid JPG file"},
      {"empty.gif", QByteArray(), "not a valid GIF file"},
      {"notes.txt", "hello", "Unknown picture file extension (.txt)"},
      {"noext", png, "Unknown picture file extension (.)"},
      {"bad.wmf", QByteArray(100, 'x'), "not a valid WMF file"},
      {"bad.emf", QByteArray(100, 'x'), "not a valid EMF file"},
      {"cut.wmf", fixtures::FilledWmf(clRed).left(30), "not a valid WMF file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    WriteFile(Path(c.file), c.data);
    try {
      page.LoadPicture(Path(c.file));
      ADD_FAILURE() << "no error";
    } catch (const EInvalidGraphic& e) {
      EXPECT_TRUE(QString::fromUtf8(e.what()).contains(c.says)) << e.what();
    }
    EXPECT_EQ(page.imgLoaded->Picture().Image(), shown);
    EXPECT_EQ(page.imgLoaded->size(), QSize(30, 20));
  }

  // Through the button, the error reaches the error box.
  dialogs->openNames.enqueue(Path("cut.png"));
  // cut.png is still there from the first case of the loop. A real click is used because
  // LoadPicture throws, and here the exception has to end in the error box instead of leaving the
  // event handler.
  QTest::mouseClick(page.btnLoad, Qt::LeftButton);
  EXPECT_EQ(dialogs->errors.size(), 1);
  EXPECT_EQ(page.imgLoaded->Picture().Image(), shown);
}

TEST_F(ImagePickerFixture, PasteTakesAClipboardBitmapAndIgnoresText) {
  // Setting text also replaces any picture an earlier test left on the clipboard.
  QApplication::clipboard()->setText("not a picture");
  page.btnPasteClick(nullptr);
  EXPECT_TRUE(page.imgLoaded->Picture().Empty());

  QImage img(7, 5, QImage::Format_RGB32);
  img.fill(qRgb(1, 2, 3));
  QApplication::clipboard()->setImage(img);
  page.btnPasteClick(nullptr);
  EXPECT_EQ(page.imgLoaded->size(), QSize(7, 5));
  // (6, 4) is the last pixel of the 7 x 5 picture.
  QTest::mouseClick(page.imgLoaded, Qt::MiddleButton, {}, QPoint(6, 4));
  EXPECT_EQ(preview.Color(), RGB(1, 2, 3));
}
