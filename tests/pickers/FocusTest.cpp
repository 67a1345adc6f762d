// Which presses and keys move the keyboard focus between pickers: only a press of
// the button a control's own handler takes the focus for, and arrow keys a picker
// does not use pass the focus on like dialog navigation.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "pickers/HColorPicker.h"
#include "pickers/HRingPicker.h"
#include "pickers/HexaColorPicker.h"
#include "pickers/RAxisColorPicker.h"
#include "pickers/RColorPicker.h"

namespace {

// A window with the controls in this tab order.
struct Window {
  QWidget host;
  TRAxisColorPicker* box = new TRAxisColorPicker(&host);
  THColorPicker* hue = new THColorPicker(&host);  // horizontal
  TRColorPicker* red = new TRColorPicker(&host);  // vertical
  THexaColorPicker* hexa = new THexaColorPicker(&host);
  THRingPicker* ring = new THRingPicker(&host);
  int boxChanges = 0;

  Window() {
    host.resize(900, 400);
    box->setGeometry(0, 0, 100, 100);
    hue->move(110, 0);
    red->move(400, 0);
    hexa->move(430, 0);
    ring->move(650, 0);
    host.show();
    host.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&host));
    box->OnChange = [this](QObject*) { ++boxChanges; };
  }
  void Focus(QWidget* w) {
    w->setFocus();
    QApplication::processEvents();
    boxChanges = 0;
  }
};

}  // namespace

TEST(PickerFocus, OnlyTheLeftButtonTakesTheFocusFromSlidersAndTheHexagon) {
  Window w;
  const struct {
    const char* name;
    QWidget* control;
    QPoint at;
  } targets[] = {{"slider", w.hue, {100, 10}}, {"hexagon", w.hexa, {100, 100}}};
  for (const auto& t : targets) {
    SCOPED_TRACE(t.name);
    w.Focus(w.box);
    for (Qt::MouseButton b : {Qt::RightButton, Qt::MiddleButton}) {
      QTest::mousePress(t.control, b, {}, t.at);
      QTest::mouseRelease(t.control, b, {}, t.at);
    }
    QApplication::processEvents();
    EXPECT_TRUE(w.box->hasFocus());
    EXPECT_EQ(w.boxChanges, 0);  // the box was not even repainted
    QTest::mousePress(t.control, Qt::LeftButton, {}, t.at);
    QTest::mouseRelease(t.control, Qt::LeftButton, {}, t.at);
    EXPECT_TRUE(t.control->hasFocus());
  }
}

TEST(PickerFocus, ArrowKeysAPickerDoesNotTakeMoveTheFocus) {
  Window w;
  const struct {
    const char* name;
    QWidget* from;
    Qt::Key key;
    QWidget* to;
  } cases[] = {
      {"down on the hue ring", w.ring, Qt::Key_Down, w.box},  // the chain wraps round
      {"up on the hue ring", w.ring, Qt::Key_Up, w.hexa},
      {"down on a horizontal slider", w.hue, Qt::Key_Down, w.red},
      {"up on a horizontal slider", w.hue, Qt::Key_Up, w.box},
      {"right on a vertical slider", w.red, Qt::Key_Right, w.hexa},
      {"left on a vertical slider", w.red, Qt::Key_Left, w.hue},
      {"left on the hue ring turns it", w.ring, Qt::Key_Left, w.ring},
      {"up on a vertical slider moves it", w.red, Qt::Key_Up, w.red},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    w.Focus(c.from);
    QTest::keyClick(c.from, c.key);
    EXPECT_EQ(QApplication::focusWidget(), c.to);
  }
}
