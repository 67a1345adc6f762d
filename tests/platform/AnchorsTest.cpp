/*
 * Checks how children follow the sides of a container that has outgrown its design size, first as
 * plain rectangle arithmetic and then on live widgets. The widget tests share one order: place the
 * children, fetch the container's layout, give it a design size where it has no parent layout to
 * take one from, anchor the children, then show and resize. Expected places are the design
 * geometry plus the growth, which is the current size less the design size.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTabWidget>

#include "platform/Anchors.h"

TEST(Anchors, RectForEachSetOfSides) {
  const QRect design(10, 20, 100, 50);
  const QSize growth(30, 40);
  // A side held alone moves the rectangle, and two opposite sides held together stretch it. With
  // growth 30 by 40, right alone gives x 10 + 30 = 40 at width 100, while left and right keep x 10
  // and give width 130.
  struct Case {
    const char* name;
    TAnchors sides;
    QRect expected;
  } cases[] = {
      {"none: stays", 0, design},
      {"top left: stays", akTopLeft, design},
      {"right: moves across", akRight, QRect(40, 20, 100, 50)},
      {"bottom: moves down", akBottom, QRect(10, 60, 100, 50)},
      {"bottom right: moves both ways", akBottomRight, QRect(40, 60, 100, 50)},
      {"left and right: stretches across", akLeft | akRight, QRect(10, 20, 130, 50)},
      {"top and bottom: stretches down", akTop | akBottom, QRect(10, 20, 100, 90)},
      {"all: stretches both ways", akAll, QRect(10, 20, 130, 90)},
      {"top right and bottom: moves across, stretches down", akTopRight | akBottom, QRect(40, 20, 100, 90)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AnchoredRect(design, c.sides, growth), c.expected) << c.name;
    EXPECT_EQ(AnchoredRect(design, c.sides, QSize(0, 0)), design) << c.name << " without growth";
  }
}

TEST(Anchors, AspectRectKeepsTheDesignProportions) {
  struct Case {
    const char* name;
    QSize design;
    QRect room;
    QRect expected;
  } cases[] = {
      {"the design's own room", {250, 270}, {25, 10, 250, 270}, {25, 10, 250, 270}},
      {"wide room: the height rules", {250, 270}, {25, 10, 900, 540}, {25, 10, 500, 540}},
      {"tall room: the width rules", {270, 270}, {0, 0, 400, 900}, {0, 0, 400, 400}},
      {"rounds down, never out of the room", {300, 270}, {0, 0, 601, 1000}, {0, 0, 601, 540}},
  };
  for (const Case& c : cases) {
    // The tighter direction sets the scale. In the wide room 540 / 270 = 2 is less than 900 / 250
    // = 3.6, so the width is 250 * 2 = 500. In the last case the height 270 * 601 / 300 = 540.9
    // becomes 540.
    const QRect r = AspectRect(c.design, c.room);
    EXPECT_EQ(r, c.expected) << c.name;
    EXPECT_TRUE(c.room.contains(r)) << c.name;
  }
}

TEST(Anchors, ChildrenFollowTheContainerAndComeBackExactly) {
  QWidget container;
  container.resize(200, 100);
  auto* fixed = new QWidget(&container);
  fixed->setGeometry(5, 5, 20, 20);
  auto* button = new QWidget(&container);
  button->setGeometry(150, 70, 40, 20);
  auto* picture = new QWidget(&container);
  picture->setGeometry(10, 30, 100, 40);
  TAnchorLayout& anchors = TAnchorLayout::Of(&container);
  anchors.SetDesignSize(container.size());
  anchors.Anchor(picture, akAll);
  // Of the three children only the button, at 150,70 and 40 by 20, lies inside this area, so it
  // alone gets these sides; the fixed child stays without anchors.
  anchors.AnchorWithin(QRect(140, 60, 60, 40), akBottomRight);
  // A value no growth in this test takes, so the first check below also proves that the callback
  // ran.
  QSize seen(-1, -1);
  anchors.OnGrow = [&seen](QSize Growth) { seen = Growth; };
  container.show();

  container.resize(260, 180);
  EXPECT_EQ(seen, QSize(60, 80));
  EXPECT_EQ(fixed->geometry(), QRect(5, 5, 20, 20));
  EXPECT_EQ(button->geometry(), QRect(210, 150, 40, 20));
  EXPECT_EQ(picture->geometry(), QRect(10, 30, 160, 120));

  // Smaller than designed: everything at its design place.
  container.resize(150, 80);
  // The container is 50 by 20 short of its design size, yet the growth reported is zero rather
  // than negative.
  EXPECT_EQ(seen, QSize(0, 0));
  EXPECT_EQ(button->geometry(), QRect(150, 70, 40, 20));
  EXPECT_EQ(picture->geometry(), QRect(10, 30, 100, 40));
  EXPECT_EQ(&TAnchorLayout::Of(&container), &anchors);
}

TEST(Anchors, NothingMovesWhileTheContainerIsAtItsDesignSize) {
  QWidget container;
  container.resize(200, 100);
  auto* child = new QWidget(&container);
  child->setGeometry(10, 10, 50, 50);
  TAnchorLayout& anchors = TAnchorLayout::Of(&container);
  anchors.SetDesignSize(container.size());
  anchors.Anchor(child, akAll);
  // The child changes its own size later (as some controls do): the layout leaves it be.
  child->resize(40, 45);
  container.show();
  container.resize(200, 100);
  // Qt sends no resize event when the size stays the same, so the pass is asked for directly.
  anchors.Arrange();
  EXPECT_EQ(child->geometry(), QRect(10, 10, 40, 45));
}

TEST(Anchors, DesignSizeComesFromTheParentsLayoutAndTheTabWidget) {
  QWidget window;
  window.resize(300, 200);
  auto* tabs = new QTabWidget(&window);
  tabs->setGeometry(10, 10, 280, 180);
  auto* page = new QWidget;
  tabs->addTab(page, QStringLiteral("Page"));
  auto* panel = new QWidget(&window);  // anchored, not a page
  panel->setGeometry(0, 190, 300, 10);
  TAnchorLayout& outer = TAnchorLayout::Of(&window);
  outer.SetDesignSize(window.size());
  outer.Anchor(tabs, akAll);
  outer.Anchor(panel, akBottomLeft | akRight);
  auto* field = new QWidget(page);
  field->setGeometry(100, 60, 30, 20);
  // Neither the page nor the panel is given a design size here; each has to get it from its
  // surroundings.
  TAnchorLayout::Of(page).Anchor(field, akBottomRight);
  auto* knob = new QWidget(panel);
  knob->setGeometry(280, 0, 10, 10);
  TAnchorLayout::Of(panel).Anchor(knob, akRight);
  window.show();
  QApplication::processEvents();
  // Read after showing, because the page's real size depends on the tab widget's frame and bar,
  // which vary with the style. The last check is therefore relative to this point.
  const QPoint fieldAt = field->pos();

  window.resize(350, 260);
  QApplication::processEvents();
  EXPECT_EQ(TAnchorLayout::Of(panel).DesignSize(), QSize(300, 10));
  // The panel holds left, right and bottom: it widens by 50 and moves down by 60, but keeps its
  // height of 10, so its own growth is 50 by 0.
  EXPECT_EQ(TAnchorLayout::Of(panel).Growth(), QSize(50, 0));
  EXPECT_EQ(knob->pos(), QPoint(330, 0));
  EXPECT_EQ(TAnchorLayout::Of(page).Growth(), QSize(50, 60));
  EXPECT_EQ(field->pos(), fieldAt + QPoint(50, 60));
}
