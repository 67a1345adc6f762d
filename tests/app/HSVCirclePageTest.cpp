// The HSV Circle page: the wheel drives the value slider, the H, S and V fields and
// the current color; the V field goes through the slider to the wheel.
#include <gtest/gtest.h>

#include "PageTestUtils.h"
#include "app/HSVCirclePage.h"
#include "core/Color.h"
#include "pickers/HSVColorPicker.h"
#include "pickers/VColorPicker.h"
#include "platform/SpinEdit.h"
#include "swatches/mbColorPreview.h"

namespace {

using namespace pagetest;

struct HSVCirclePageTest : ::testing::Test {
  TmbColorPreview preview;
  THSVCirclePage page{preview};
  int circleChanges = 0, sliderChanges = 0;

  void SetUp() override {
    page.resize(412, 300);
    page.show();
    Settle();
    CountCalls(page.HSVCircle->OnChange, circleChanges);
    CountCalls(page.VPicker->OnChange, sliderChanges);
  }

  void ExpectInStep() {
    EXPECT_EQ(page.sedtHSVCircleH->Value(), page.HSVCircle->Hue());
    EXPECT_EQ(page.sedtHSVCircleS->Value(), page.HSVCircle->Saturation());
    EXPECT_EQ(page.sedtHSVCircleV->Value(), page.HSVCircle->Value());
    EXPECT_EQ(page.VPicker->Value(), page.HSVCircle->Value());
    EXPECT_EQ(page.VPicker->Hue(), page.HSVCircle->Hue());
    EXPECT_EQ(page.VPicker->Saturation(), page.HSVCircle->Saturation());
    EXPECT_EQ(preview.Color(), page.HSVCircle->SelectedColor());
  }
};

TEST_F(HSVCirclePageTest, DraggingTheWheelReportsOncePerPaint) {
  Drag(page.HSVCircle, {60, 80}, {180, 150});
  EXPECT_GE(circleChanges, 1);
  EXPECT_LE(circleChanges, 6);  // at most one per mouse event (reported at the next paint)
  EXPECT_LE(sliderChanges, 2 * circleChanges);  // the slider's hue and saturation follow
  ExpectInStep();
  EXPECT_NE(page.sedtHSVCircleS->Value(), 0);
}

TEST_F(HSVCirclePageTest, TypedNumbersReachTheWheelTheValueThroughTheSlider) {
  Drag(page.HSVCircle, {60, 80}, {180, 150});
  circleChanges = sliderChanges = 0;
  TypeInto(page.sedtHSVCircleV, "90");
  EXPECT_EQ(page.VPicker->Value(), 90);
  EXPECT_EQ(page.HSVCircle->Value(), 90);
  // Clearing the field reads 0, then 9 and 90: one report each, and at most one more
  // from the repaint that follows a mouse selection.
  EXPECT_GE(circleChanges, 3);
  EXPECT_LE(circleChanges, 4);
  TypeInto(page.sedtHSVCircleH, "45");
  EXPECT_EQ(page.HSVCircle->Hue(), 45);
  TypeInto(page.sedtHSVCircleS, "200");
  EXPECT_EQ(page.HSVCircle->Saturation(), 200);
  ExpectInStep();
}

TEST_F(HSVCirclePageTest, TypingBeforeAnySelectionGivesTheWheelsColorNotNone) {
  ASSERT_EQ(page.HSVCircle->SelectedColor(), clNone);
  TypeInto(page.sedtHSVCircleS, "255");
  TypeInto(page.sedtHSVCircleH, "120");
  EXPECT_EQ(preview.Color(), clLime);
  EXPECT_EQ(page.HSVCircle->SelectedColor(), clNone);  // the wheel itself still has no selection
}

}  // namespace
