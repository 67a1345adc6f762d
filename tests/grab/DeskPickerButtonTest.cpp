// The eyedropper's grab: live reports while moving, picking on release, cancelling and
// forwarding keys, wheel turns, and the desktop picker where the screen cannot be read.
#include <QToolTip>
#include <gtest/gtest.h>
#include <memory>

#include "GrabTestSupport.h"

using namespace grabtest;

namespace {

// Drives the eyedropper button through whole grabs against a fake screen and fake dialogs, and
// compares what it reports with the known color of each point. The fixture installs the fakes and
// keeps the implementations they replace, so that later tests get those back. A test passes a
// script to RunGrab, which runs it on the overlay once the grab is up. The fake screen logs the
// points read into the fixture, the button's color event appends to its reports, and the test then
// compares both with the expected sequences.
class DeskPickerButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto screen = std::make_unique<TFakeScreen>();
    // The fakes write into the fixture's own vectors through plain pointers, so those members must
    // live as long as the fakes are installed.
    screen->Reads = &reads;
    // Keep the plain pointer before the move below; afterwards the unique_ptr is empty, and tests
    // still need to change the fake's answers.
    fake = screen.get();
    oldScreen = SetScreenPixels(std::move(screen));
    auto dialogs = std::make_unique<TFakeDialogs>();
    dialogs->Messages = &messages;
    oldDialogs = SetDialogs(std::move(dialogs));
    button.OnSelColorChange = [this](QObject* Sender) {
      EXPECT_EQ(Sender, &button);
      reports.push_back(button.SelectedColor());
    };
  }
  void TearDown() override {
    SetScreenPixels(std::move(oldScreen));
    SetDialogs(std::move(oldDialogs));
  }

  TmbDeskPickerButton button;
  TFakeScreen* fake = nullptr;
  std::vector<TPoint> reads;
  std::vector<TColor> reports;
  // Both ShowMessage and ShowError of the fake append here, so a count covers either kind.
  QStringList messages;
  std::unique_ptr<TScreenPixels> oldScreen;
  std::unique_ptr<TDialogs> oldDialogs;
};

TEST_F(DeskPickerButtonTest, EveryMoveReportsThePixelAndAnyButtonReleasePicksIt) {
  for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
    SCOPED_TRACE(b);
    reports.clear();
    reads.clear();
    std::vector<std::string> order;
    button.OnClick = [&](QObject*) { order.push_back("click"); };
    const bool left = RunGrab(button, [&](TScreenForm& f) {
      // The script runs from a timer inside the grab, so the click event must already be logged. A
      // report made before the first move would turn this entry into "late".
      order.push_back(reports.empty() ? "grab" : "late");
      MoveTo(f, {10, 20});
      MoveTo(f, {1500, 900});  // far from the overlay window and off any one monitor
      Release(f, {30, 40}, b);
    });
    EXPECT_FALSE(left) << "the release must end the grab";
    EXPECT_EQ(order, (std::vector<std::string>{"click", "grab"}));
    EXPECT_EQ(reports, (std::vector<TColor>{ColorAt(10, 20), ColorAt(1500, 900), ColorAt(30, 40)}));
    // Two moves and the release make three reads; the press that Release sends first must not read
    // a pixel.
    ASSERT_EQ(reads.size(), 3u);
    EXPECT_EQ(reads[1], (TPoint{1500, 900}));
    EXPECT_EQ(button.SelectedColor(), ColorAt(30, 40));
    EXPECT_EQ(button.ScreenForm(), nullptr);
  }
}

TEST_F(DeskPickerButtonTest, AClickWithoutMovingReportsOnceAtTheRelease) {
  RunGrab(button, [&](TScreenForm& f) { Release(f, {5, 6}, Qt::LeftButton); });
  EXPECT_EQ(reports, (std::vector<TColor>{ColorAt(5, 6)}));
}

TEST_F(DeskPickerButtonTest, EscapeOrAKeyWithAltOrCtrlCancelsOtherKeysAreOnlyPassedOn) {
  struct Row {
    const char* name;
    int key;
    Qt::KeyboardModifiers mods;
    bool ends;
    // The state the handler must receive. Ctrl and Alt pressed alone come with no modifiers in the
    // event, yet are expected as ssCtrl and ssAlt, so the key itself has to count.
    TShiftState shift;
  };
  const Row rows[] = {
      {"Escape", Qt::Key_Escape, Qt::NoModifier, true, 0},
      {"Ctrl alone", Qt::Key_Control, Qt::NoModifier, true, ssCtrl},
      {"Alt alone", Qt::Key_Alt, Qt::NoModifier, true, ssAlt},
      {"Ctrl+C", Qt::Key_C, Qt::ControlModifier, true, ssCtrl},
      {"Alt+F4", Qt::Key_F4, Qt::AltModifier, true, ssAlt},
      {"letter", Qt::Key_A, Qt::NoModifier, false, 0},
      {"Shift+letter", Qt::Key_A, Qt::ShiftModifier, false, ssShift},
      {"Tab", Qt::Key_Tab, Qt::NoModifier, false, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    reports.clear();
    std::vector<std::pair<int, TShiftState>> keys;
    bool grabbingAtKey = false;
    button.OnScreenKeyDown = [&](QObject* Sender, int& Key, TShiftState Shift) {
      EXPECT_EQ(Sender, &button);
      keys.push_back({Key, Shift});
      grabbingAtKey = button.ScreenForm() && button.ScreenForm()->Grabbing();
    };
    const bool left = RunGrab(button, [&](TScreenForm& f) {
      MoveTo(f, {3, 4});
      PressKey(f, r.key, r.mods);
    });
    // RunGrab returns true when the script left the grab running, which is the opposite of a key
    // that ends it.
    EXPECT_EQ(left, !r.ends);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].first, r.key);
    EXPECT_EQ(keys[0].second, r.shift);
    // A key that ends the grab is passed on after the grab has ended.
    EXPECT_EQ(grabbingAtKey, !r.ends);
    // The cancel (by the key, or by the test for keys that do not end it) reports clNone last.
    EXPECT_EQ(reports, (std::vector<TColor>{ColorAt(3, 4), clNone}));
    EXPECT_EQ(button.SelectedColor(), clNone);
  }
}

TEST_F(DeskPickerButtonTest, EscapeRightAwayReportsOnlyNoColor) {
  RunGrab(button, [&](TScreenForm& f) { PressKey(f, Qt::Key_Escape); });
  EXPECT_EQ(reports, (std::vector<TColor>{clNone}));
  // Cancelling needs no color, so not one pixel may be read for it.
  EXPECT_TRUE(reads.empty());
}

TEST_F(DeskPickerButtonTest, WheelTurnsArePassedOnWithTheButtonAsSender) {
  std::vector<std::string> turns;
  button.OnSelMouseWheelUp = [&](QObject* Sender, TShiftState, TPoint Pos, bool&) {
    EXPECT_EQ(Sender, &button);
    turns.push_back("up " + std::to_string(Pos.X) + "," + std::to_string(Pos.Y));
  };
  button.OnSelMouseWheelDown = [&](QObject* Sender, TShiftState, TPoint, bool&) {
    EXPECT_EQ(Sender, &button);
    turns.push_back("down");
  };
  const bool left = RunGrab(button, [&](TScreenForm& f) {
    Wheel(f, {50, 60}, 120);
    Wheel(f, {50, 60}, -120);
  });
  EXPECT_TRUE(left) << "wheel turns do not end the grab";
  EXPECT_EQ(turns, (std::vector<std::string>{"up 50,60", "down"}));
}

TEST_F(DeskPickerButtonTest, TheLiveHintShowsOnlyWhenAskedFor) {
  for (bool show : {false, true}) {
    SCOPED_TRACE(show);
    button.SetShowScreenHint(show);
    button.SetScreenHintFormat(QStringLiteral("%R/%r %h"));
    QString tip;
    bool visible = false;
    RunGrab(button, [&](TScreenForm& f) {
      MoveTo(f, {255, 128});
      // Sampled before Escape, because the hint disappears together with the grab.
      visible = QToolTip::isVisible();
      tip = QToolTip::text();
      PressKey(f, Qt::Key_Escape);
    });
    EXPECT_EQ(visible, show);
    if (show) {
      // The pixel at 255, 128 is red 255, green 128, blue 7: both spellings of %r give 255, and %h
      // gives FF8007.
      EXPECT_EQ(tip, QStringLiteral("255/255 FF8007"));
    }
    EXPECT_FALSE(QToolTip::isVisible()) << "the hint goes with the grab";
  }
}

TEST_F(DeskPickerButtonTest, WhereTheScreenCannotBeReadTheDesktopPickerAnswersOnce) {
  fake->Readable = false;
  fake->Picked = RGB(1, 2, 3);
  struct Row {
    TPickOutcome outcome;
    std::vector<TColor> reports;
    int messages;
  };
  const Row rows[] = {
      {TPickOutcome::poPicked, {RGB(1, 2, 3)}, 0},
      {TPickOutcome::poCancelled, {clNone}, 0},
      // No wrong color: the user is told, and the current color stays.
      {TPickOutcome::poUnavailable, {}, 1},
  };
  // The order of the rows matters: the cancelled pick sets clNone, and the unavailable one after
  // it must leave that in place for the check below the loop.
  for (const Row& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.outcome));
    reports.clear();
    messages.clear();
    fake->Outcome = r.outcome;
    // Clicked directly and not through RunGrab, since the answer comes from the fake's PickColor
    // and there is no overlay to script.
    button.Click();
    EXPECT_EQ(reports, r.reports);
    EXPECT_EQ(messages.size(), r.messages);
  }
  EXPECT_EQ(button.SelectedColor(), clNone) << "kept from the cancelled pick";
  // The list still holds the last row's message, which must carry the reason CanRead gave.
  // value(0) yields an empty string for an empty list, so a missing message fails here without a
  // crash.
  EXPECT_TRUE(messages.value(0).contains(QStringLiteral("No reading here.")));
}

}  // namespace
