// The SLH Box page: the square and hue slider drive the S, L and H fields and the
// current color; typed numbers drive the picker; neither direction echoes back.
#include <gtest/gtest.h>

#include "PageTestUtils.h"
#include "app/SLHBoxPage.h"
#include "pickers/SLColorPicker.h"
#include "pickers/SLHColorPicker.h"
#include "platform/SpinEdit.h"
#include "swatches/mbColorPreview.h"

namespace {

using namespace pagetest;

struct SLHBoxPageTest : ::testing::Test {
  TmbColorPreview preview;
  TSLHBoxPage page{preview};
  int boxChanges = 0;
  // Picker changes caused from inside the fields' own handlers.
  int echoes = 0;

  void SetUp() override {
    page.resize(412, 300);
    page.show();
    CountCalls(page.SLHBox->OnChange, boxChanges);
    for (TSpinEdit* e : {page.sedtSLHBoxS, page.sedtSLHBoxL, page.sedtSLHBoxH}) {
      TNotifyEvent handler = e->OnChange;
      e->OnChange = [this, handler](QObject* s) {
        const int before = boxChanges;
        handler(s);
        echoes += boxChanges - before;
      };
    }
  }

  void ExpectInStep() {
    EXPECT_EQ(page.sedtSLHBoxS->Value(), page.SLHBox->Saturation());
    EXPECT_EQ(page.sedtSLHBoxL->Value(), page.SLHBox->Luminance());
    EXPECT_EQ(page.sedtSLHBoxH->Value(), page.SLHBox->Hue());
    EXPECT_EQ(preview.Color(), page.SLHBox->SelectedColor());
  }
};

TEST_F(SLHBoxPageTest, DraggingTheSquareUpdatesFieldsAndPreviewWithoutEcho) {
  page.SLHBox->SetHue(200);
  boxChanges = echoes = 0;
  Drag(page.SLHBox->SLPicker(), {30, 40}, {150, 120});
  EXPECT_EQ(boxChanges, 6);  // press, four moves, release: one change each
  EXPECT_EQ(echoes, 0);      // the fields found their values equal and assigned nothing
  ExpectInStep();
  EXPECT_EQ(page.sedtSLHBoxH->Value(), 200);
  EXPECT_NE(page.sedtSLHBoxS->Value(), 0);
}

TEST_F(SLHBoxPageTest, TypedNumbersDriveThePicker) {
  TypeInto(page.sedtSLHBoxS, "120");
  EXPECT_EQ(page.SLHBox->Saturation(), 120);
  EXPECT_EQ(boxChanges, 4);  // the cleared field reads 0, then 1, 12, 120
  ExpectInStep();

  boxChanges = 0;
  TypeInto(page.sedtSLHBoxH, "200");
  EXPECT_EQ(page.SLHBox->Hue(), 200);
  EXPECT_LE(boxChanges, 6);  // a hue write reports twice (square, then slider) per keystroke
  ExpectInStep();

  // Out of range: passed on as typed, the picker clamps and the echo shows its value.
  TypeInto(page.sedtSLHBoxL, "300");
  EXPECT_EQ(page.SLHBox->Luminance(), 255);
  EXPECT_EQ(page.sedtSLHBoxL->Text(), "255");
  ExpectInStep();
}

}  // namespace
