// The tray icon's mouse routing and texts, and the main window's minimize-to-tray,
// tray menu and grab wiring.
#include <QMenu>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "app/MainForm.h"
#include "app/TrayIcon.h"
#include "grab/GrabTestSupport.h"
#include "grab/mbDeskPickerButton.h"
#include "swatches/mbColorPreview.h"

using namespace grabtest;

namespace {

// Checks the tray icon alone and then wired into the main window, without needing a real system
// tray. Mouse messages go straight into MouseMessage, and SetSystemTrayAvailable forces the answer
// the window gets when it is minimized. The window tests share a fixture that installs a fake
// screen before creating the window and undoes this in reverse. Grabs run through RunGrab, which
// takes one function to act on the grab screen and one to start the grab. The spy here notes a
// close event and returns false, so the window still handles it.
struct TCloseSpy : QObject {
  bool closed = false;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Close) closed = true;
    return false;
  }
};

TEST(TrayIcon, RoutesEachMouseMessageToItsEvent) {
  struct Row {
    TTrayMouseMessage message;
    bool withMenu;
    bool withMouseDown;
    const char* expected;  // event raised, "menu" when the menu opens instead
  };
  // A press goes to OnMouseDown when that is set and otherwise to OnClick, but a right press with
  // a menu attached opens the menu instead of either. Releases, double clicks and moves ignore the
  // menu, and tmOther raises nothing.
  const Row rows[] = {
      {tmMouseMove, true, true, "move"},
      {tmLButtonDown, true, false, "click"},
      {tmMButtonDown, true, false, "click"},
      {tmLButtonDown, true, true, "down"},
      {tmRButtonDown, false, false, "click"},
      {tmRButtonDown, false, true, "down"},
      {tmRButtonDown, true, true, "menu"},
      {tmLButtonUp, true, true, "up"},
      {tmRButtonUp, true, true, "up"},
      {tmMButtonUp, true, true, "up"},
      {tmLButtonDblClk, true, true, "dbl"},
      {tmRButtonDblClk, true, true, "dbl"},
      {tmMButtonDblClk, true, true, "dbl"},
      {tmOther, true, true, ""},
  };
  QWidget owner;
  QMenu menu;
  menu.addAction(QStringLiteral("Item"));
  for (const Row& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.message));
    // A new icon for each row, so handlers and menu from the row before cannot leak in.
    TTrayIcon tray(&owner);
    std::string raised;
    // Builds a handler that also checks the sender. It appends rather than assigns, so an event
    // raised twice, or together with another, fails the comparison.
    auto note = [&](const char* what) {
      return [&raised, &tray, what](QObject* Sender) {
        EXPECT_EQ(Sender, &tray);
        raised += what;
      };
    };
    tray.OnClick = note("click");
    tray.OnDblClick = note("dbl");
    tray.OnMouseMove = note("move");
    tray.OnMouseUp = note("up");
    if (r.withMouseDown) tray.OnMouseDown = note("down");
    if (r.withMenu) tray.SetPopupMenu(&menu);
    tray.MouseMessage(r.message, QPoint(40, 50));
    // The menu is shared by the rows, so it is hidden again before the next one; left open, it
    // would add "menu" to that row too.
    if (menu.isVisible()) raised += "menu";
    menu.hide();
    EXPECT_EQ(raised, r.expected);
  }
}

TEST(TrayIcon, CountsItsWindowsIconsAndCutsLongTips) {
  QWidget owner;
  TTrayIcon first(&owner);
  TTrayIcon second(&owner);
  TTrayIcon lone(nullptr);
  // Numbers count up from 1 within one owner window; an icon without an owner gets 0.
  EXPECT_EQ(first.TrayID(), 1);
  EXPECT_EQ(second.TrayID(), 2);
  EXPECT_EQ(lone.TrayID(), 0);

  const QString longTip(70, QLatin1Char('x'));
  first.SetTip(longTip);
  // Of the 70 characters only the first 63 are kept.
  EXPECT_EQ(first.Tip(), longTip.left(63));
  first.SetTip(QStringLiteral("short"));
  EXPECT_EQ(first.Tip(), QStringLiteral("short"));
}

class MainFormTrayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto screen = std::make_unique<TFakeScreen>();
    // Keeps the previous screen source, which TearDown hands back.
    oldScreen = SetScreenPixels(std::move(screen));
    form = std::make_unique<TfrmMain>(dir.path());
    form->show();
  }
  void TearDown() override {
    // The window goes first, while the fake screen is still in place; then the forced tray answer
    // is dropped and the old screen returns.
    form.reset();
    TTrayIcon::SetSystemTrayAvailable(std::nullopt);
    SetScreenPixels(std::move(oldScreen));
  }
  void Minimize() {
    // The events are processed at once so that the window has reacted to the state change before a
    // test looks at it.
    form->showMinimized();
    QApplication::processEvents();
  }

  QTemporaryDir dir;
  std::unique_ptr<TfrmMain> form;
  std::unique_ptr<TScreenPixels> oldScreen;
};

TEST_F(MainFormTrayTest, TheTrayMenuHasShowInBoldAsDefaultThenGrabColorAndExit) {
  QStringList texts;
  for (QAction* a : form->TrayPopup->actions()) texts << a->text();
  EXPECT_EQ(texts, (QStringList{"Show", "Grab Color", "Exit"}));
  EXPECT_EQ(form->TrayPopup->defaultAction(), form->Show1);
  EXPECT_TRUE(form->Show1->font().bold());
  EXPECT_EQ(form->TrayIcon->PopupMenu(), form->TrayPopup);
  EXPECT_TRUE(form->TrayIcon->Tip().isEmpty());
  EXPECT_EQ(form->btnGrab->ScreenHintFormat(), QStringLiteral("RGB(%r, %g, %b)\rHex: %h"));
  EXPECT_FALSE(form->btnGrab->ShowScreenHint());
}

TEST_F(MainFormTrayTest, MinimizingHidesToOneIconAndAClickOrShowBringsTheWindowBack) {
  TTrayIcon::SetSystemTrayAvailable(true);
  // Two rounds show that hiding works again after a return, and try both ways back.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    Minimize();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(form->TrayIcon->Visible());
    // The first round comes back by a click on the icon, the second by "Show".
    if (round == 0)
      form->TrayIcon->MouseMessage(tmLButtonDown, QPoint());
    else
      form->Show1->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->isMinimized());
    EXPECT_FALSE(form->TrayIcon->Visible());
  }
}

TEST_F(MainFormTrayTest, WithoutATrayMinimizingOnlyMinimizes) {
  TTrayIcon::SetSystemTrayAvailable(false);
  Minimize();
  // With no icon to click, a hidden window could not be brought back, so it must stay visible in
  // the minimized state.
  EXPECT_TRUE(form->isVisible());
  EXPECT_TRUE(form->isMinimized());
  EXPECT_FALSE(form->TrayIcon->Visible());
}

TEST_F(MainFormTrayTest, GrabColorFromTheTrayFeedsThePreviewWhileHidden) {
  TTrayIcon::SetSystemTrayAvailable(true);
  Minimize();
  std::vector<QString> liveHex;
  form->ColorPreview->OnColorChange = [&](QObject* s) {
    // The form's own handler runs first, so lblHex already holds the new color when its text is
    // recorded.
    form->ColorPreviewColorChange(s);
    liveHex.push_back(form->lblHex->text());
  };
  RunGrab(
      *form->btnGrab,
      [&](TScreenForm& f) {
        EXPECT_FALSE(form->isVisible());
        MoveTo(f, {0x12, 0x34});
        Release(f, {0xAB, 0xCD}, Qt::LeftButton);
      },
      [&] { form->GrabColor1->trigger(); });
  // The fake screen's color has x as red, y as green and a fixed blue of 7, so (0x12, 0x34) reads
  // #123407. The move gives the first report and the release the second; the exact list rules out
  // extra ones.
  EXPECT_EQ(liveHex, (std::vector<QString>{"Hex: #123407", "Hex: #abcd07"}));
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(form->ColorPreview->Color(), ColorAt(0xAB, 0xCD));
  EXPECT_EQ(form->lblRGB->text(), QStringLiteral("RGB: 171, 205, 7"));
}

TEST_F(MainFormTrayTest, ACancelledGrabPutsBackTheColorFromBeforeIt) {
  // Escape and a key with Ctrl or Alt cancel, from the window's button and from the tray.
  const struct {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    bool fromTray;
  } cases[] = {{"Escape", Qt::Key_Escape, Qt::NoModifier, false},
               {"Ctrl", Qt::Key_A, Qt::ControlModifier, false},
               {"Alt from the tray", Qt::Key_B, Qt::AltModifier, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Red sits in the low byte, so 0x563412 is shown as #123456. Set anew for each case, because
    // it is the color the cancel must bring back.
    form->ColorPreview->SetColor(0x563412);
    RunGrab(
        *form->btnGrab,
        [&](TScreenForm& f) {
          MoveTo(f, {1, 2});
          // Proves that the grab had already replaced the color, so the check after the cancel
          // tests a real restore.
          EXPECT_EQ(form->ColorPreview->Color(), ColorAt(1, 2));  // the live report
          PressKey(f, c.key, c.mods);
        },
        [&] {
          if (c.fromTray)
            form->GrabColor1->trigger();
          else
            form->btnGrab->Click();
        });
    EXPECT_EQ(form->btnGrab->SelectedColor(), clNone);  // the button still reports the cancel
    EXPECT_EQ(form->ColorPreview->Color(), 0x563412);
    EXPECT_EQ(form->lblHex->text(), QStringLiteral("Hex: #123456"));
  }
}

TEST_F(MainFormTrayTest, ExitFromTheTrayClosesTheWindowAndRemovesTheIcon) {
  TTrayIcon::SetSystemTrayAvailable(true);
  Minimize();
  ASSERT_TRUE(form->TrayIcon->Visible());
  TCloseSpy spy;
  // The window is already hidden in the tray, so its visibility cannot show that Exit closed it;
  // the spy watches for the close event instead.
  form->installEventFilter(&spy);
  form->Exit1->trigger();
  EXPECT_TRUE(spy.closed);
  form.reset();  // ending the program takes the icon out of the tray with it
}

}  // namespace
