// The integer edit's semantics the pages rely on: notification only on a change of
// text, clamping on assignment, MinValue for non-numbers, and out-of-range typing
// kept until focus leaves.
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/SpinEdit.h"

namespace {

struct SpinEditTest : ::testing::Test {
  QWidget window;
  TSpinEdit* edit = new TSpinEdit(&window);
  QLineEdit* other = new QLineEdit(&window);
  int changes = 0;
  void SetUp() override {
    edit->SetMaxValue(255);
    edit->setGeometry(0, 0, 44, 22);
    other->setGeometry(0, 30, 44, 22);
    edit->OnChange = [this](QObject*) { ++changes; };
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  void Type(const char* text) {
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
  }
};

TEST_F(SpinEditTest, AssignmentClampsAndNotifiesOnlyOnNewText) {
  const struct {
    int assign, shown, changes;
  } steps[] = {{0, 0, 0}, {300, 255, 1}, {255, 255, 0}, {999, 255, 0}, {-4, 0, 1}, {17, 17, 1}};
  for (const auto& s : steps) {
    changes = 0;
    edit->SetValue(s.assign);
    EXPECT_EQ(edit->Value(), s.shown) << s.assign;
    EXPECT_EQ(edit->Text(), QString::number(s.shown));
    EXPECT_EQ(changes, s.changes) << s.assign;
  }
}

TEST_F(SpinEditTest, AssigningInsideTheChangeHandlerEndsAfterOnePass) {
  // An echo that writes the value back finds the text unchanged and stops.
  edit->OnChange = [this](QObject*) {
    ++changes;
    edit->SetValue(edit->Value());
  };
  edit->SetValue(40);
  EXPECT_EQ(changes, 1);
}

TEST_F(SpinEditTest, TypedTextNotifiesPerKeystrokeAndReadsAsTyped) {
  Type("300");
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(edit->Value(), 300);  // out of range: passed on as typed
  EXPECT_EQ(edit->Text(), "300");
  other->setFocus();  // leaving clamps, and that is one more change of text
  EXPECT_EQ(edit->Text(), "255");
  EXPECT_EQ(changes, 4);
}

TEST_F(SpinEditTest, NonNumbersReadAsMinValue) {
  edit->SetMinValue(5);
  edit->SetValue(50);
  for (const char* text : {"", "-"}) {
    Type(text);
    if (!*text) QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->Value(), 5) << text;
  }
  // Letters cannot be typed at all.
  Type("1x2");
  EXPECT_EQ(edit->Text(), "12");
  edit->SetMinValue(0);
  edit->SetValue(10);
  Type("-");
  other->setFocus();
  EXPECT_EQ(edit->Text(), "0");
}

TEST_F(SpinEditTest, ArrowsStepWithinTheRange) {
  edit->SetValue(254);
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_Up);
  QTest::keyClick(edit, Qt::Key_Up);
  EXPECT_EQ(edit->Value(), 255);
  edit->SetValue(1);
  QTest::keyClick(edit, Qt::Key_Down);
  QTest::keyClick(edit, Qt::Key_Down);
  EXPECT_EQ(edit->Value(), 0);
}

}  // namespace
