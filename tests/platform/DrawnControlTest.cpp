/*
 * Checks the tooltip hints of a custom control and a list box by sending them made-up help, mouse
 * and leave events and then looking at the tip on screen. A test sets the callback that answers
 * the hint request, sends an event to the surface, and reads the tip's place, text or visibility.
 * Qt shows one tip for the whole application, so a tip left over from one step would be seen by
 * the next and has to be hidden first.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QTest>
#include <QToolTip>
#include <functional>

#include "platform/CustomControl.h"
#include "platform/ListBox.h"

namespace {

// Both kinds of drawn control answer hints through the same protocol; each test
// runs on both, so a place where one of them drifts from the other shows.
using TAsk = std::function<bool(THintInfo&)>;

class HintedControl : public TCustomControl {
 public:
  // When empty, the request is accepted with its info untouched, which gives the plain tooltip.
  TAsk ask;
  bool CMHintShow(THintInfo& HintInfo) override { return ask ? ask(HintInfo) : true; }
};

class HintedList : public TCustomListBox {
 public:
  TAsk ask;
  bool CMHintShow(THintInfo& HintInfo) override { return ask ? ask(HintInfo) : true; }
};

// Borrows pointers into the fixture, so it must not outlive the test.
struct Subject {
  const char* name;
  QWidget* widget;   // the control, whose tooltip is the hint
  QWidget* surface;  // where the pointer's events arrive
  // The two control classes each declare their own callback; this pointer lets one loop set
  // either.
  TAsk* ask;
};

// QToolTip tells whether a tip is visible and its text, but not where it is, so the label is
// looked up by Qt's internal class name. Null when no tip is showing.
QWidget* TipLabel() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->inherits("QTipLabel") && w->isVisible()) return w;
  return nullptr;
}

// The toolkit lets a tip go a moment after it is told to.
bool TipGone() {
  return QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000);
}

// Waits as well as hides, since a tip still fading would be found by the next TipLabel call.
void HideTip() {
  QToolTip::hideText();
  TipGone();
}

// Local is in the surface's coordinates, Global on the screen. sendEvent delivers at once, so
// callers can check the result on return.
void AskHint(QWidget* Surface, QPoint Local, QPoint Global) {
  QHelpEvent e(QEvent::ToolTip, Local, Global);
  QApplication::sendEvent(Surface, &e);
}

class DrawnControlHints : public ::testing::Test {
 protected:
  void SetUp() override {
    control.resize(120, 80);
    list.resize(120, 80);
    list.SetItems({"one", "two", "three"});
    for (QWidget* w : {static_cast<QWidget*>(&control), static_cast<QWidget*>(&list)}) {
      w->setToolTip("hint");
      w->show();
    }
  }
  // A failed ASSERT leaves the test before its own HideTip, so the tip is cleared here too.
  void TearDown() override { HideTip(); }

  std::vector<Subject> Subjects() {
    return {{"custom control", &control, &control, &control.ask}, {"list box", &list, list.viewport(), &list.ask}};
  }

  HintedControl control;
  HintedList list;
};

TEST_F(DrawnControlHints, ShowsTheHintWhereTheControlPlacesIt) {
  const QPoint placed(300, 200), pointer(40, 30);
  for (const Subject& s : Subjects()) {
    // Where a hint asked for at `placed` sits, beside the pointer.
    *s.ask = nullptr;
    AskHint(s.surface, QPoint(5, 5), placed);
    ASSERT_NE(TipLabel(), nullptr) << s.name;
    // Qt sets a tip off from the point it is given, so the offset is measured rather than assumed.
    // The second request comes from 40,30 and can only land here if HintPos replaced the pointer's
    // place.
    const QPoint beside = TipLabel()->pos();
    HideTip();

    *s.ask = [&](THintInfo& info) {
      info.HintPos = TPoint{placed.x(), placed.y()};
      return true;
    };
    AskHint(s.surface, QPoint(5, 5), pointer);
    ASSERT_NE(TipLabel(), nullptr) << s.name;
    EXPECT_EQ(TipLabel()->pos(), beside) << s.name;
    EXPECT_EQ(QToolTip::text(), "hint") << s.name;
    HideTip();
  }
}

TEST_F(DrawnControlHints, AFollowingHintIsAskedAgainAsThePointerMovesUntilItLeaves) {
  for (const Subject& s : Subjects()) {
    std::vector<TPoint> asked;
    *s.ask = [&](THintInfo& info) {
      asked.push_back(info.CursorPos);
      info.ReshowTimeout = 1;
      // The text carries the pointer's x, so a fresh answer shows as "at 5" turning into "at 9".
      info.HintStr = QString("at %1").arg(info.CursorPos.X);
      return true;
    };
    AskHint(s.surface, QPoint(5, 5), s.surface->mapToGlobal(QPoint(5, 5)));
    ASSERT_EQ(QToolTip::text(), "at 5") << s.name;
    QMouseEvent move(QEvent::MouseMove, QPointF(9, 6), s.surface->mapToGlobal(QPointF(9, 6)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(s.surface, &move);
    EXPECT_EQ(QToolTip::text(), "at 9") << s.name;
    // Must stop the test on failure, because the next line indexes the second entry.
    ASSERT_EQ(asked.size(), 2u) << s.name;
    EXPECT_EQ(asked[1].Y, 6) << s.name;

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(s.surface, &leave);
    // The same move that caused a second request above must cause none after the leave event.
    QApplication::sendEvent(s.surface, &move);
    EXPECT_EQ(asked.size(), 2u) << s.name << ": asked again after the pointer left";
    HideTip();
  }
}

TEST_F(DrawnControlHints, ARefusedOrSwitchedOffHintHidesTheTip) {
  for (const Subject& s : Subjects()) {
    *s.ask = nullptr;
    AskHint(s.surface, QPoint(5, 5), QPoint(50, 50));
    // A tip has to be up first, or its absence after the refusal would prove nothing.
    ASSERT_NE(TipLabel(), nullptr) << s.name;
    *s.ask = [](THintInfo&) { return false; };
    AskHint(s.surface, QPoint(5, 5), QPoint(50, 50));
    EXPECT_TRUE(TipGone()) << s.name;

    *s.ask = nullptr;
    auto* drawn = dynamic_cast<TDrawnControl*>(s.widget);
    drawn->SetShowHint(false);
    AskHint(s.surface, QPoint(5, 5), QPoint(50, 50));
    EXPECT_FALSE(QToolTip::isVisible()) << s.name;
    drawn->SetShowHint(true);
  }
}

}  // namespace
