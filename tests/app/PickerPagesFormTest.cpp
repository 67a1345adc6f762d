// The picker pages inside the main window: start-up fills the web colors and leaves
// only the stored box type visible; a page's picker feeds the window's swatch and
// readouts.
#include <QComboBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "PageTestUtils.h"
#include "app/MainForm.h"
#include "app/RGBBoxPage.h"
#include "app/WebColorsPage.h"
#include "pickers/GAxisColorPicker.h"
#include "pickers/RAxisColorPicker.h"
#include "pickers/RColorPicker.h"
#include "platform/PageControl.h"
#include "swatches/mbColorPalette.h"
#include "swatches/mbColorPreview.h"

namespace {

TEST(PickerPagesInWindow, StartUpFillsWebColorsAndShowsTheRedBoxOnly) {
  QTemporaryDir dir;
  TfrmMain form(dir.path());
  EXPECT_EQ(form.shWebCols->WebCols->Colors().size(), 216);
  EXPECT_EQ(form.shRGBBox->cmbRGBBoxType->currentText(), "Red");
  EXPECT_TRUE(form.shRGBBox->RBox->isVisibleTo(form.shRGBBox));
  EXPECT_FALSE(form.shRGBBox->GBox->isVisibleTo(form.shRGBBox));
}

TEST(PickerPagesInWindow, ShowingTheRGBPageMakesItsBoxColorCurrent) {
  QTemporaryDir dir;
  TfrmMain form(dir.path());
  form.show();
  pagetest::Settle();
  EXPECT_EQ(form.ColorPreview->Color(), clBlack);  // the first page shows nothing yet
  form.PageControl->SetActivePage(form.shRGBBox);
  pagetest::Settle();
  EXPECT_EQ(form.ColorPreview->Color(), form.shRGBBox->RBox->SelectedColor());
  form.shRGBBox->RPicker->SetRed(10);
  pagetest::Settle();
  EXPECT_EQ(GetRValue(form.ColorPreview->Color()), 10);
  EXPECT_EQ(form.lblRGB->text(), RGBReadout(form.ColorPreview->Color()));
}

}  // namespace
