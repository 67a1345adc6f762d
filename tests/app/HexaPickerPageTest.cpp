// The Hexa Picker page: a click on a cell makes its color the current color.
#include <QTest>
#include <gtest/gtest.h>

#include "app/HexaPickerPage.h"
#include "pickers/HexaColorPicker.h"
#include "swatches/mbColorPreview.h"

namespace {

TEST(HexaPickerPage, ClickTakesTheCellColorAtPressAndRelease) {
  TmbColorPreview preview;
  THexaPickerPage page(preview);
  page.resize(412, 300);
  page.show();
  preview.SetColor(clBlack);
  int changes = 0;
  auto handler = page.HexaPicker->OnChange;
  page.HexaPicker->OnChange = [&](QObject* s) {
    ++changes;
    handler(s);
  };
  const QPoint p(100, 110);
  QTest::mousePress(page.HexaPicker, Qt::LeftButton, {}, p);
  QTest::mouseRelease(page.HexaPicker, Qt::LeftButton, {}, p);
  EXPECT_EQ(changes, 2);
  EXPECT_NE(preview.Color(), clBlack);
  EXPECT_EQ(preview.Color(), page.HexaPicker->SelectedColor());
}

}  // namespace
