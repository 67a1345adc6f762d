// The Web Colors page: the grid holds the 216 web-safe colors, and any press on it
// makes the selected cell's color the current color.
#include <QTest>
#include <gtest/gtest.h>

#include "app/WebColorsPage.h"
#include "swatches/mbColorPalette.h"
#include "swatches/mbColorPreview.h"

namespace {

struct WebColorsPageTest : ::testing::Test {
  TmbColorPreview preview;
  TWebColorsPage page{preview};
  void SetUp() override {
    page.resize(412, 300);
    page.AddWebColors();
    page.show();
    preview.SetColor(clBlack);
  }
  // Centre of cell Index on the grid.
  QPoint Cell(int Index) const {
    const int size = page.WebCols->CellSize(), cols = page.WebCols->Columns();
    return QPoint((Index % cols) * size + size / 2, (Index / cols) * size + size / 2);
  }
};

TEST_F(WebColorsPageTest, HoldsTheWebColorsAsDecimalTexts) {
  const QStringList& c = page.WebCols->Colors();
  ASSERT_EQ(c.size(), 216);
  EXPECT_EQ(c.first(), "16777215");
  EXPECT_EQ(c[1], "13434879");
  EXPECT_EQ(c.last(), "0");
}

TEST_F(WebColorsPageTest, LeftPressSelectsThenTakesTheColorOtherButtonsKeepTheSelection) {
  QTest::mousePress(page.WebCols, Qt::LeftButton, {}, Cell(3));
  EXPECT_EQ(page.WebCols->SelectedCell(), 3);
  EXPECT_EQ(preview.Color(), RGB(255, 255, 102));
  QTest::mouseRelease(page.WebCols, Qt::LeftButton, {}, Cell(3));

  for (Qt::MouseButton b : {Qt::RightButton, Qt::MiddleButton}) {
    preview.SetColor(clBlack);
    QTest::mousePress(page.WebCols, b, {}, Cell(40));
    QTest::mouseRelease(page.WebCols, b, {}, Cell(40));
    EXPECT_EQ(page.WebCols->SelectedCell(), 3) << b;
    EXPECT_EQ(preview.Color(), RGB(255, 255, 102)) << b;
  }
}

}  // namespace
