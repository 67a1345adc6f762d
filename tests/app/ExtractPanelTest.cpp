// The Image Picker page's palette: Extract palette shows the picture's colors in
// falling share, a swatch click makes its color current, Shift+drag takes them from a
// rectangle, Keep all is one undoable step of the repository, and the CSS and export.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include "FakeDialogs.h"
#include "PageTestUtils.h"
#include "TestFiles.h"
#include "app/ExtractPanel.h"
#include "app/ImagePickerPage.h"
#include "app/MainForm.h"
#include "app/RepositoryPage.h"
#include "core/PaletteFormats.h"
#include "platform/Image.h"
#include "platform/PageControl.h"
#include "swatches/mbColorList.h"
#include "swatches/mbColorPreview.h"

namespace {

using pagetest::Settle;

// Three opaque colors with clearly different shares in the picture. No test color equals the
// transparent red or the white the preview starts from, so a wrong pixel or a stray pick shows up.
constexpr QRgb kBlue = qRgb(0x1e, 0x90, 0xff), kOrange = qRgb(0xff, 0x8c, 0x00), kInk = qRgb(0x20, 0x20, 0x40);

// 100 x 60: the left half blue, then 30 columns of orange, the last 20 ink; the
// top-left 10 x 10 square of the blue is fully transparent red.
QString WritePicture(const QTemporaryDir& Dir) {
  // ARGB32 keeps the red of a pixel whose alpha is 0, so counting transparent pixels by mistake
  // would add a fourth color. Blue covers 50 * 60 - 100 = 2900 pixels, orange 30 * 60 = 1800 and
  // ink 20 * 60 = 1200, 5900 in all.
  QImage img(100, 60, QImage::Format_ARGB32);
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 100; ++x)
      img.setPixel(x, y, x < 10 && y < 10 ? qRgba(255, 0, 0, 0) : x < 50 ? kBlue : x < 80 ? kOrange : kInk);
  // The space in the name matters: the export test expects it as a hyphen in the suggested file
  // name and unchanged in the palette's title.
  const QString path = Dir.filePath(QStringLiteral("three colors.png"));
  EXPECT_TRUE(img.save(path));
  return path;
}

// QRgb has red in its high byte and TColor in its low one, so the channels are repacked: #1e90ff
// becomes 0xFF901E, which is 16748574 in the repository file.
TColor ColorOf(QRgb Rgb) { return RGB(qRed(Rgb), qGreen(Rgb), qBlue(Rgb)); }

// Builds the event by hand because QTest::mouseMove takes neither modifiers nor held buttons.
// Button is the one that changed, Held the state after the event: a move has no Button but still
// holds the left one, a release has the left Button and holds none.
void SendShiftMouse(QWidget* W, QEvent::Type Type, QPoint P, Qt::MouseButton Button, Qt::MouseButtons Held) {
  const QPointF local(P);
  QMouseEvent e(Type, local, W->mapTo(W->window(), local), W->mapToGlobal(local), Button, Held, Qt::ShiftModifier);
  QApplication::sendEvent(W, &e);
  Settle();
}

void ShiftDrag(QWidget* W, QPoint From, QPoint To) {
  SendShiftMouse(W, QEvent::MouseButtonPress, From, Qt::LeftButton, Qt::LeftButton);
  SendShiftMouse(W, QEvent::MouseMove, (From + To) / 2, Qt::NoButton, Qt::LeftButton);
  SendShiftMouse(W, QEvent::MouseMove, To, Qt::NoButton, Qt::LeftButton);
  SendShiftMouse(W, QEvent::MouseButtonRelease, To, Qt::LeftButton, Qt::NoButton);
}

// The page is built on the preview, so the preview is declared before it and outlives it when the
// members are destroyed in reverse order.
struct ExtractPanelTest : ::testing::Test {
  ScopedFakeDialogs dialogs;
  QTemporaryDir dir;
  TmbColorPreview preview;
  TImagePickerPage page{preview};
  void SetUp() override {
    page.resize(420, 300);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    page.LoadPicture(WritePicture(dir));
  }
  // Needs a finished extraction: the panel is null until the first one, and this dereferences it
  // unchecked.
  std::vector<TColor> Shown() const {
    std::vector<TColor> out;
    for (const TExtractedColor& c : page.ExtractPanel()->Swatches->Colors()) out.push_back(c.Color);
    return out;
  }
};

TEST_F(ExtractPanelTest, ExtractShowsTheColorsInFallingShareAndASwatchClickTakesOne) {
  EXPECT_EQ(page.ExtractPanel(), nullptr);  // nothing made before it is asked for
  // Taken before the extraction, to show afterwards that the picture's box gave up height for the
  // panel.
  const QRect boxBefore = page.ScrollBox->geometry();
  // Five is more than the picture holds; the result must still be its three colors, with no
  // filler.
  page.seExtractColors->setValue(5);
  QTest::mouseClick(page.btnExtract, Qt::LeftButton);
  Settle();
  TExtractPanel* panel = page.ExtractPanel();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->isVisible());
  // 2900 blue of 5900 counted pixels (the transparent square left out), 1800 orange, 1200 ink.
  EXPECT_EQ(Shown(), (std::vector<TColor>{ColorOf(kBlue), ColorOf(kOrange), ColorOf(kInk)}));
  const auto& colors = panel->Swatches->Colors();
  EXPECT_DOUBLE_EQ(colors[0].Share, 2900.0 / 5900);
  EXPECT_DOUBLE_EQ(colors[2].Share, 1200.0 / 5900);
  // The panel sits under the picture's box, which gave it the room; the buttons below stay.
  EXPECT_LT(page.ScrollBox->height(), boxBefore.height());
  EXPECT_LE(page.ScrollBox->geometry().bottom(), panel->geometry().top());
  EXPECT_LE(panel->geometry().bottom(), page.btnLoad->geometry().top());

  // The swatches as painted, in order, each its color.
  const QImage shot = panel->Swatches->grab().toImage();
  // The grabbed image is in device pixels while CellRect is in widget coordinates, so at a ratio
  // of 2 the point (12, 2) is read at (24, 4).
  const qreal ratio = shot.devicePixelRatio();
  const QRgb order[] = {kBlue, kOrange, kInk};
  for (int i = 0; i < 3; ++i) {
    const QPoint corner = panel->Swatches->CellRect(i).topLeft() + QPoint(2, 2);
    EXPECT_EQ(shot.pixel(corner * ratio) & 0xFFFFFF, order[i] & 0xFFFFFF) << i;
  }
  QTest::mouseClick(panel->Swatches, Qt::LeftButton, {}, panel->Swatches->CellRect(1).center());
  EXPECT_EQ(preview.Color(), ColorOf(kOrange));
}

TEST_F(ExtractPanelTest, ShiftDragTakesTheColorsOfTheRectangleOnlyAndAPlainPressStillPicks) {
  preview.SetColor(clWhite);
  // Over the last 10 columns of orange and the first 10 of ink.
  ShiftDrag(page.imgLoaded, QPoint(70, 5), QPoint(89, 54));
  EXPECT_EQ(preview.Color(), clWhite) << "a Shift+drag picks nothing";
  ASSERT_NE(page.ExtractPanel(), nullptr);
  ASSERT_TRUE(page.ExtractRect().has_value());
  // Both corners belong to the rectangle: columns 70 to 89 and rows 5 to 54, or 20 * 50 = 1000
  // pixels. Orange and ink have 500 each, hence the share of 0.5. The tie is ordered by TColor,
  // where orange (36095) is below ink (4202528); as QRgb it would be the other way round.
  EXPECT_EQ(*page.ExtractRect(), QRect(QPoint(70, 5), QPoint(89, 54)));
  const auto& colors = page.ExtractPanel()->Swatches->Colors();
  ASSERT_EQ(colors.size(), 2u);
  EXPECT_DOUBLE_EQ(colors[0].Share, 0.5);
  EXPECT_EQ(Shown(), (std::vector<TColor>{ColorOf(kOrange), ColorOf(kInk)}));  // equal shares: lower value first

  QTest::mouseClick(page.imgLoaded, Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_EQ(preview.Color(), ColorOf(kBlue));
  // The whole picture again.
  QTest::mouseClick(page.btnExtract, Qt::LeftButton);
  EXPECT_FALSE(page.ExtractRect().has_value());
  EXPECT_EQ(Shown().size(), 3u);
}

TEST_F(ExtractPanelTest, CopiesCssAndExportsAPaletteThatReadsBack) {
  QTest::mouseClick(page.btnExtract, Qt::LeftButton);
  TExtractPanel* panel = page.ExtractPanel();
  ASSERT_NE(panel, nullptr);
  QTest::mouseClick(panel->btnCopyCss, Qt::LeftButton);
  const QString css = QApplication::clipboard()->text();
  EXPECT_TRUE(css.startsWith(":root {\n  --")) << css.toStdString();
  EXPECT_TRUE(css.contains(": #1e90ff;\n")) << css.toStdString();
  // A missing orange gives -1 and fails here; a missing blue would pass, but the check above has
  // already found it.
  EXPECT_LT(css.indexOf("#1e90ff"), css.indexOf("#ff8c00"));

  const QString file = dir.filePath(QStringLiteral("out.gpl"));
  // Queued before the click, since the fake dialog answers an empty queue as cancelled.
  dialogs->saveNames.enqueue(file);
  QTest::mouseClick(panel->btnExport, Qt::LeftButton);
  ASSERT_TRUE(dialogs->errors.isEmpty()) << dialogs->errors.join('\n').toStdString();
  EXPECT_EQ(dialogs->saveStarts, QStringList{"three-colors"});
  const TPalette back = ReadPaletteFile(file.toStdString());
  EXPECT_EQ(back.Title, "three colors");
  ASSERT_EQ(back.Colors.size(), 3u);
  EXPECT_EQ(back.Colors[0].Value, ColorOf(kBlue));
}

TEST(ExtractPanelKeep, KeepAllIsOneUndoableStepOfTheRepository) {
  ScopedFakeDialogs dialogs;
  QTemporaryDir dir;
  // Written before the form is made, so the repository starts with a color that the undo must
  // leave in place.
  WriteFile(dir.filePath("default.cls"), "Sky|16711680\r\n");
  TfrmMain form(dir.path());
  form.show();
  form.PageControl->SetActivePage(form.PageTab(QStringLiteral("shImagePicker")));
  Settle();
  ASSERT_NE(form.shImagePicker, nullptr);
  form.shImagePicker->LoadPicture(WritePicture(dir));
  QTest::mouseClick(form.shImagePicker->btnExtract, Qt::LeftButton);
  ASSERT_NE(form.shImagePicker->ExtractPanel(), nullptr);
  // Counted beforehand, so that keeping three colors must add one step, not three.
  const int steps = form.shRepository->UndoStack()->count();
  QTest::mouseClick(form.shImagePicker->ExtractPanel()->btnKeepAll, Qt::LeftButton);
  EXPECT_EQ(form.shRepository->UndoStack()->count(), steps + 1);
  // The file is read with no explicit save in between. Each kept color is named by its hex text
  // and stored as a decimal TColor: #ff8c00 is 0x008CFF, or 36095.
  EXPECT_EQ(ReadFile(form.RepoFileName), "Sky|16711680\r\n#1e90ff|16748574\r\n#ff8c00|36095\r\n#202040|4202528\r\n");
  form.shRepository->Undo();
  EXPECT_EQ(ReadFile(form.RepoFileName), "Sky|16711680\r\n");
  EXPECT_EQ(form.shRepository->ColorTree->Items(), QStringList{"Sky"});
}

}  // namespace
