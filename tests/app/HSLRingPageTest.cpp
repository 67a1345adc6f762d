// The HSL Ring page: ring and square drive the H, S and L fields and the current
// color, typed numbers drive the ring, and the echo ends after one pass.
#include <gtest/gtest.h>

#include "PageTestUtils.h"
#include "app/HSLRingPage.h"
#include "pickers/HSLRingPicker.h"
#include "pickers/SLColorPicker.h"
#include "platform/SpinEdit.h"
#include "swatches/mbColorPreview.h"

namespace {

using namespace pagetest;

struct HSLRingPageTest : ::testing::Test {
  TmbColorPreview preview;
  THSLRingPage page{preview};
  int ringChanges = 0, fieldChanges = 0;

  void SetUp() override {
    page.resize(412, 300);
    page.show();
    Settle();
    CountCalls(page.HSLRing->OnChange, ringChanges);
    for (TSpinEdit* e : {page.sedtHSLRingH, page.sedtHSLRingS, page.sedtHSLRingL}) CountCalls(e->OnChange, fieldChanges);
  }

  void ExpectInStep() {
    EXPECT_EQ(page.sedtHSLRingH->Value(), page.HSLRing->Hue());
    EXPECT_EQ(page.sedtHSLRingS->Value(), page.HSLRing->Saturation());
    EXPECT_EQ(page.sedtHSLRingL->Value(), page.HSLRing->Luminance());
    EXPECT_EQ(preview.Color(), page.HSLRing->SelectedColor());
  }
};

TEST_F(HSLRingPageTest, DraggingTheSquareUpdatesFieldsAndPreviewOncePerEvent) {
  Drag(page.HSLRing->SLPicker(), {20, 30}, {100, 90});
  EXPECT_EQ(ringChanges, 6);      // press, four moves, release
  EXPECT_LE(fieldChanges, 3 * 6);  // each field at most once per change, none echoing
  ExpectInStep();
}

TEST_F(HSLRingPageTest, DraggingTheRingTurnsTheHue) {
  const QPoint east(262, 135), north(135, 8);
  Drag(page.HSLRing->RingPicker(), east, north);
  EXPECT_NEAR(page.HSLRing->Hue(), 90, 2);
  EXPECT_LE(ringChanges, 2 * 6);  // a hue change reports twice (ring, then square)
  ExpectInStep();
}

TEST_F(HSLRingPageTest, TypedNumbersDriveTheRing) {
  TypeInto(page.sedtHSLRingH, "240");
  EXPECT_EQ(page.HSLRing->Hue(), 240);
  TypeInto(page.sedtHSLRingS, "100");
  EXPECT_EQ(page.HSLRing->Saturation(), 100);
  TypeInto(page.sedtHSLRingL, "90");
  EXPECT_EQ(page.HSLRing->Luminance(), 90);
  EXPECT_LE(ringChanges, 2 * 8);  // at most two reports per keystroke
  ExpectInStep();
}

}  // namespace
