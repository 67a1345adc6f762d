/*
 * Exercises a list that keeps color entries beside its row texts and draws each row as a swatch
 * with a caption. Entries change first and the rows follow on a refresh, so the tests look at
 * both. Creating a list also sets program-wide HSL ranges, so each test declares a THSLScaleGuard
 * before the list, which makes it outlive the list. Painting is read from grabs of the viewport
 * with its 48-pixel rows; a hint depends on the mouse position passed in before it.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "core/Exceptions.h"
#include "core/RGBHSLUtils.h"
#include "platform/SysColors.h"
#include "support/WidgetTestUtils.h"
#include "swatches/mbColorList.h"
#include "swatches/mbColorPreview.h"

namespace {

// Makes the two members callable from a test, so a hint can be asked for without a real pointer or
// a hint timer.
struct TestList : TmbColorList {
  using TmbColorList::CMHintShow;
  using TmbColorList::MouseMove;
};

std::uint32_t Px(TColor c) { return ColorToQRgb(c) & 0xFFFFFFu; }

QStringList Names(const TmbColorList& l) {
  QStringList n;
  for (const TmbColor& c : l.Colors) n << c.Name;
  return n;
}

}  // namespace

TEST(mbColorList, CreatingOneSetsTheProgramWideHslScales) {
  // The starting scales differ from all three expected ones, so a match has to come from creating
  // the list.
  THSLScaleGuard scales(239, 240, 240);
  TmbColorList list;
  EXPECT_EQ(HueRange, 360);
  EXPECT_EQ(SatRange, 255);
  EXPECT_EQ(LumRange, 255);
  EXPECT_EQ(list.ItemHeight(), 48);
  EXPECT_EQ(list.ColorCount(), 0);
}

TEST(mbColorList, ItemsFollowTheEntriesOnlyWhenRefreshed) {
  THSLScaleGuard scales;
  TmbColorList list;
  list.AddColor("a", clRed, false);
  list.AddColor("b", clLime, false);
  list.AddColor("c", clBlue, false);
  EXPECT_EQ(list.ColorCount(), 3);
  // With false, AddColor fills just Colors; Count is the number of rows and stays 0 until
  // UpdateItems.
  EXPECT_EQ(list.Count(), 0);
  list.UpdateItems();
  EXPECT_EQ(list.Items(), (QStringList{"a", "b", "c"}));

  list.DeleteColor(0, true);
  EXPECT_EQ(Names(list), (QStringList{"b", "c"}));
  EXPECT_EQ(list.Items(), (QStringList{"b", "c"}));
  EXPECT_EQ(list.Colors[0].Value, clLime);

  // Clearing needs no separate refresh: the rows are gone at once.
  list.ClearColors();
  EXPECT_EQ(list.Count(), 0);
}

TEST(mbColorList, DeleteColorRefusesBadIndexesAndKeepsTheEntries) {
  THSLScaleGuard scales;
  TmbColorList list;
  try {
    list.DeleteColor(0, true);
    FAIL() << "no error on an empty list";
  } catch (const EListError& e) {
    EXPECT_STREQ(e.what(), "There's nothing to delete! The length of the array is 0.");
  }
  for (const char* n : {"a", "b", "c"}) list.AddColor(n, clRed, true);
  for (int bad : {3, -1, 100}) {
    SCOPED_TRACE(bad);
    try {
      list.DeleteColor(bad, true);
      FAIL() << "no error";
    } catch (const EListError& e) {
      EXPECT_EQ(std::string(e.what()), "List index out of bounds (" + std::to_string(bad) + ")");
    }
    EXPECT_EQ(Names(list), (QStringList{"a", "b", "c"}));
  }
}

TEST(mbColorList, DrawsTheFourSwatchVariants) {
  THSLScaleGuard scales;
  const TColor color = RGB(200, 100, 50);
  // x runs across the swatch, which starts at 6 and in the plain form ends at 41. Darkening works
  // on each channel: RGB(200, 100, 50) at 80 % is RGB(160, 80, 40).
  struct Case {
    const char* name;
    bool themed, selected;
    std::vector<std::pair<int, std::uint32_t>> pixelsAtY20;  // x -> expected pixel
  } cases[] = {
      {"plain", false, false,
       {{6, Px(clBtnShadow)}, {41, Px(clBtnHighlight)}, {8, 0x000000}, {9, Px(color)}, {20, Px(color)}}},
      {"plain selected", false, true,
       {{6, Px(clBackground)}, {7, Px(clWindow)}, {8, Px(Blend(color, clBlack, 75))},
        {9, Px(Blend(color, clBlack, 87))}, {10, Px(color)}}},
      {"themed", true, false, {{8, Px(color)}, {20, Px(color)}}},
      {"themed selected", true, true,
       {{8, Px(Blend(color, clBlack, 80))}, {9, Px(Blend(color, clBlack, 90))}, {10, Px(color)}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TmbColorList list;
    list.resize(241, 244);
    list.SetThemedSwatches(c.themed);
    list.AddColor("Row", color, true);
    list.AddColor("Other", clBlue, true);
    // Unselected cases move the selection to the other row, as the swatch pixels are read from row
    // 0.
    list.SetItemIndex(c.selected ? 0 : 1);
    const QImage img = testutil::Grab(*list.viewport());
    for (const auto& [x, want] : c.pixelsAtY20) {
      SCOPED_TRACE(x);
      EXPECT_EQ(testutil::PixelAt(img, x, 20), want);
    }
    EXPECT_EQ(testutil::PixelAt(img, 45, 2), Px(c.selected ? clHighlight : clBtnFace));
    // The last pixel line of a row, y = 47, keeps the window color even when the row is selected.
    EXPECT_EQ(testutil::PixelAt(img, 100, 47), Px(clWindow));
  }
}

TEST(mbColorList, EmptyListDrawsOnlyItsBackgroundAndCaptionsCanBeChanged) {
  THSLScaleGuard scales;
  TmbColorList list;
  list.resize(241, 244);
  QImage img = testutil::Grab(*list.viewport());
  EXPECT_EQ(testutil::PixelAt(img, 20, 20), Px(clWindow));

  list.AddColor("A long name that cannot fit into the row at all, not even nearly", clRed, true);
  int calls = 0;
  list.OnDrawCaption = [&](QObject*, int AIndex, QFont&, QString& AText, bool Selected) {
    ++calls;
    EXPECT_EQ(AIndex, 0);
    EXPECT_FALSE(Selected);
    AText.clear();  // nothing is written in the caption area
  };
  list.SetItemIndex(-1);
  img = testutil::Grab(*list.viewport());
  // A grab may paint more than once, so the count has just a lower bound.
  EXPECT_GE(calls, 1);
  for (int x = 48; x < list.viewport()->width(); ++x)
    for (int y = 0; y < 47; ++y) ASSERT_EQ(testutil::PixelAt(img, x, y), Px(clBtnFace)) << x << "," << y;
}

TEST(mbColorList, HintNamesTheRowUnderThePointerOrExpandsTheOwnersFormat) {
  THSLScaleGuard scales;
  TestList list;
  list.resize(241, 244);
  list.AddColor("Orange", RGB(255, 128, 0), true);
  list.AddColor("Sky", RGB(0, 0, 255), true);

  THintInfo none;
  none.HintStr = "plain";
  EXPECT_TRUE(list.CMHintShow(none));  // no mouse position yet
  EXPECT_EQ(none.HintStr, "plain");

  list.MouseMove(0, 30, 48 + 10);  // second row
  THintInfo info;
  EXPECT_TRUE(list.CMHintShow(info));
  EXPECT_EQ(info.HintStr, "Sky");
  EXPECT_EQ(info.ReshowTimeout, 2000);
  EXPECT_EQ(info.HideTimeout, 1000);

  list.OnGetHint = [](int AIndex, QString& AHint, bool& Handled) {
    EXPECT_EQ(AIndex, 0);
    AHint = "RGB(%r, %g, %b) %hex";
    Handled = true;
  };
  list.MouseMove(0, 30, 10);
  EXPECT_TRUE(list.CMHintShow(info));
  // %r, %g and %b expand to decimal numbers, %hex to six upper-case digits in red, green, blue
  // order: 255, 128, 0 is FF8000.
  EXPECT_EQ(info.HintStr, "RGB(255, 128, 0) FF8000");

  // 200 / 48 = 4, but just rows 0 and 1 exist, so the info keeps the text it came with.
  list.MouseMove(0, 30, 200);  // below the last row: no row hint
  THintInfo below;
  below.HintStr = "plain";
  list.CMHintShow(below);
  EXPECT_EQ(below.HintStr, "plain");
}
