// The RGB Box page: box type switching, the "Web" switch, channel routing of the
// R, G and B fields by box type, and the paint-driven echo ending after one pass.
#include <QCheckBox>
#include <QComboBox>
#include <gtest/gtest.h>

#include "PageTestUtils.h"
#include "app/RGBBoxPage.h"
#include "pickers/BAxisColorPicker.h"
#include "pickers/BColorPicker.h"
#include "pickers/GAxisColorPicker.h"
#include "pickers/GColorPicker.h"
#include "pickers/RAxisColorPicker.h"
#include "pickers/RColorPicker.h"
#include "platform/SpinEdit.h"
#include "swatches/mbColorPreview.h"

namespace {

using namespace pagetest;

struct RGBBoxPageTest : ::testing::Test {
  TmbColorPreview preview;
  TRGBBoxPage page{preview};
  int boxChanges = 0;

  void SetUp() override {
    page.resize(412, 300);
    CountCalls(page.RBox->OnChange, boxChanges);
    CountCalls(page.GBox->OnChange, boxChanges);
    CountCalls(page.BBox->OnChange, boxChanges);
  }
  void ChooseType(int Index) {
    page.cmbRGBBoxType->setCurrentIndex(Index);
    page.cmbRGBBoxTypeChange(page.cmbRGBBoxType);
  }
  void ShowPage() {
    page.show();
    Settle();
  }
  template <class Box>
  void ExpectInStep(Box* box) {
    EXPECT_EQ(page.sedtRGBBoxR->Value(), box->RValue());
    EXPECT_EQ(page.sedtRGBBoxG->Value(), box->GValue());
    EXPECT_EQ(page.sedtRGBBoxB->Value(), box->BValue());
    EXPECT_EQ(preview.Color(), box->SelectedColor());
  }
};

TEST_F(RGBBoxPageTest, BoxTypeShowsOnlyItsPair) {
  const struct {
    int index;
    bool r, g, b;
  } cases[] = {{0, true, false, false}, {1, false, true, false}, {2, false, false, true}};
  for (const auto& c : cases) {
    ChooseType(c.index);
    EXPECT_EQ(page.RBox->isVisibleTo(&page), c.r) << c.index;
    EXPECT_EQ(page.RPicker->isVisibleTo(&page), c.r) << c.index;
    EXPECT_EQ(page.GBox->isVisibleTo(&page), c.g) << c.index;
    EXPECT_EQ(page.GPicker->isVisibleTo(&page), c.g) << c.index;
    EXPECT_EQ(page.BBox->isVisibleTo(&page), c.b) << c.index;
    EXPECT_EQ(page.BPicker->isVisibleTo(&page), c.b) << c.index;
  }
}

TEST_F(RGBBoxPageTest, OutOfRangeTypeLeavesTheComboEmptyAndHidesNothing) {
  ChooseType(5);
  EXPECT_EQ(page.cmbRGBBoxType->currentText(), "");
  for (QWidget* w : std::initializer_list<QWidget*>{page.RBox, page.GBox, page.BBox, page.RPicker, page.GPicker,
                                                    page.BPicker})
    EXPECT_TRUE(w->isVisibleTo(&page)) << w->objectName().toStdString();
}

TEST_F(RGBBoxPageTest, WebSwitchesAllSixControls) {
  for (bool on : {true, false}) {
    page.cbRGBBoxSafe->setChecked(on);
    page.k(page.cbRGBBoxSafe);
    EXPECT_EQ(page.RBox->WebSafe(), on);
    EXPECT_EQ(page.GBox->WebSafe(), on);
    EXPECT_EQ(page.BBox->WebSafe(), on);
    EXPECT_EQ(page.RPicker->WebSafe(), on);
    EXPECT_EQ(page.GPicker->WebSafe(), on);
    EXPECT_EQ(page.BPicker->WebSafe(), on);
  }
}

TEST_F(RGBBoxPageTest, SlidersStartWithTheirFixedChannelsAt122) {
  EXPECT_EQ(page.RPicker->SelectedColor(), 8026879);
  EXPECT_EQ(page.GPicker->SelectedColor(), 8060794);
  EXPECT_EQ(page.BPicker->SelectedColor(), 16743034);
}

TEST_F(RGBBoxPageTest, FieldsRouteByBoxType) {
  ChooseType(1);  // "Green"
  ShowPage();
  TypeInto(page.sedtRGBBoxR, "200");
  EXPECT_EQ(page.GBox->RValue(), 200);
  EXPECT_EQ(page.GPicker->Red(), 122);  // the slider is untouched
  EXPECT_EQ(page.GPicker->Green(), 255);
  TypeInto(page.sedtRGBBoxG, "30");  // the fixed channel goes through the slider
  EXPECT_EQ(page.GPicker->Green(), 30);
  EXPECT_EQ(page.GBox->GValue(), 30);
  Settle();
  ExpectInStep(page.GBox);

  ChooseType(2);  // "Blue": the typed number lands on the blue box and its slider
  TypeInto(page.sedtRGBBoxB, "99");
  EXPECT_EQ(page.BPicker->Blue(), 99);
  EXPECT_EQ(page.BBox->BValue(), 99);
}

// The box type is the item's place in the list, whatever its words: a list with other
// words shows and routes the same.
TEST_F(RGBBoxPageTest, TheBoxTypeIsTheItemsPlaceNotItsWords) {
  for (int i = 0; i < 3; ++i) page.cmbRGBBoxType->setItemText(i, QStringLiteral("Type %1").arg(i));
  ChooseType(2);
  EXPECT_TRUE(page.BBox->isVisibleTo(&page));
  EXPECT_FALSE(page.RBox->isVisibleTo(&page));
  ShowPage();
  TypeInto(page.sedtRGBBoxR, "40");
  EXPECT_EQ(page.BBox->RValue(), 40);
  TypeInto(page.sedtRGBBoxB, "99");
  EXPECT_EQ(page.BPicker->Blue(), 99);
  EXPECT_EQ(page.BBox->BValue(), 99);
}

TEST_F(RGBBoxPageTest, SliderMovesTheBoxAndTheBoxUpdatesFieldsAndPreview) {
  ChooseType(0);
  ShowPage();
  boxChanges = 0;
  page.RPicker->SetRed(77);
  Settle();
  EXPECT_EQ(page.RBox->RValue(), 77);
  ExpectInStep(page.RBox);
  EXPECT_EQ(page.sedtRGBBoxR->Value(), 77);
  EXPECT_GE(boxChanges, 1);
  EXPECT_LE(boxChanges, 3);  // the repaint, and at most one more after the fields echo
}

TEST_F(RGBBoxPageTest, DraggingTheBoxEndsItsEchoAfterOnePass) {
  ChooseType(0);
  ShowPage();
  boxChanges = 0;
  Drag(page.RBox, {40, 60}, {200, 180});
  EXPECT_GE(boxChanges, 6);      // every mouse event repaints the box
  EXPECT_LE(boxChanges, 2 * 6);  // per mouse event: its paint and at most one echo paint
  ExpectInStep(page.RBox);
  const int settled = boxChanges;
  Settle();
  EXPECT_EQ(boxChanges, settled);  // nothing keeps repainting
}

TEST_F(RGBBoxPageTest, ShowingOrRepaintingKeepsTheCurrentColorAndAPressTakesTheBoxColor) {
  ChooseType(0);
  preview.SetColor(0x123456);
  ShowPage();
  page.RBox->repaint();
  page.resize(420, 310);
  Settle();
  EXPECT_EQ(preview.Color(), 0x123456);
  EXPECT_EQ(page.sedtRGBBoxG->Value(), page.RBox->GValue());  // the fields still show the box

  // A click makes the box's color current, also where the box already showed it.
  const auto click = [&] {
    SendMouse(page.RBox, QEvent::MouseButtonPress, {40, 60}, Qt::LeftButton, Qt::LeftButton);
    SendMouse(page.RBox, QEvent::MouseButtonRelease, {40, 60}, Qt::LeftButton, Qt::NoButton);
    Settle();
  };
  click();
  const TColor picked = preview.Color();
  EXPECT_EQ(picked, page.RBox->SelectedColor());
  page.hide();
  preview.SetColor(0x123456);
  ShowPage();
  EXPECT_EQ(preview.Color(), 0x123456);
  click();
  EXPECT_EQ(preview.Color(), picked);
}

}  // namespace
