/*
 * Runs the whole main window against a repository file, default.cls, in a temporary folder and
 * presses the keep button, Button1, by mouse, keyboard and code. A kept color goes from the
 * preview into the repository page's list and from there into the file, so the tests check the
 * list, the file text and the fake dialogs' records. The file has to be written before the window
 * is built, because the window loads it at start. Further tests cover the optional confirmation
 * box, key repeats, and a second keep that arrives while the box is open.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <utility>
#include <QTemporaryDir>
#include <QTest>

#include "FakeDialogs.h"
#include "TestFiles.h"
#include "app/MainForm.h"
#include "app/RepositoryPage.h"
#include "core/RGBHSLUtils.h"
#include "swatches/mbColorList.h"
#include "swatches/mbColorPreview.h"

TEST(MainFormRepository, StartUpLoadsTheRepositoryAndKeepColorWritesIt) {
  THSLScaleGuard scales;
  ScopedFakeDialogs dialogs;
  QTemporaryDir dir;
  WriteFile(dir.filePath("default.cls"), "Sky|16711680\r\n");
  TfrmMain form(dir.path());
  TmbColorList& tree = *form.shRepository->ColorTree;
  EXPECT_EQ(tree.Items(), QStringList{"Sky"});
  EXPECT_EQ(tree.ItemIndex(), 0);

  form.ColorPreview->SetColor(RGB(255, 128, 0));
  QTest::mouseClick(form.Button1, Qt::LeftButton);
  // The name is the color as hex red, green, blue, but the number has red in its low byte: 255 +
  // 128 * 256 = 33023.
  EXPECT_EQ(ReadFile(form.RepoFileName), "Sky|16711680\r\n#ff8000|33023\r\n");
  EXPECT_EQ(dialogs->messages.size(), 1);
}

TEST(MainFormRepository, ABadRepositoryIsReportedAtStartAndKeptWhole) {
  THSLScaleGuard scales;
  ScopedFakeDialogs dialogs;
  QTemporaryDir dir;
  WriteFile(dir.filePath("default.cls"), "a|1\r\nb|x\r\nc|3\r\n");
  TfrmMain form(dir.path());
  ASSERT_EQ(dialogs->errors.size(), 1);
  EXPECT_TRUE(dialogs->errors[0].startsWith("'x' is not a valid integer value")) << dialogs->errors[0].toStdString();
  // Reading stops at the bad line: the entry above it stays and "c", though well formed, is not
  // taken.
  EXPECT_EQ(form.shRepository->ColorTree->Items(), QStringList{"a"});

  QTest::mouseClick(form.Button1, Qt::LeftButton);
  // The next keep writes just the entries that were read plus the new one, which would lose lines
  // b and c; the old file therefore has to survive byte for byte as the .bak.
  EXPECT_EQ(ReadFile(dir.filePath("default.cls.bak")), "a|1\r\nb|x\r\nc|3\r\n");
  EXPECT_EQ(ReadFile(dir.filePath("default.cls")), "a|1\r\n#000000|0\r\n");
}

TEST(MainFormRepository, KeepingWithoutTheBoxSelectsTheEntryAndSaysSoBesideTheButton) {
  THSLScaleGuard scales;
  ScopedFakeDialogs dialogs;
  QTemporaryDir dir;
  WriteFile(dir.filePath("default.cls"), "Sky|16711680\r\nSea|8421376\r\n");
  TfrmMain form(dir.path());
  form.show();
  TmbColorList& tree = *form.shRepository->ColorTree;

  // The box, as always, now with its way out; ticking it turns the box off.
  dialogs->optOut = true;
  form.ColorPreview->SetColor(RGB(255, 128, 0));
  QTest::mouseClick(form.Button1, Qt::LeftButton);
  ASSERT_EQ(dialogs->messages.size(), 1);
  EXPECT_EQ(dialogs->messages[0], "The color has successfuly been added to the repository!");
  EXPECT_EQ(dialogs->optOutTexts, QStringList{"Do not show this again"});
  EXPECT_FALSE(form.shRepository->ConfirmKeep);
  EXPECT_EQ(tree.ItemIndex(), 0);  // with the box, the list's first row, as before
  EXPECT_TRUE(form.lblKept->isHidden());

  // Without it: no dialog, the kept entry selected, a line beside the buttons.
  form.ColorPreview->SetColor(RGB(30, 144, 255));
  QTest::mouseClick(form.Button1, Qt::LeftButton);
  // Still the one message from the first keep.
  EXPECT_EQ(dialogs->messages.size(), 1);
  // Rows 0 and 1 come from the file and row 2 from the first keep, so the new entry is row 3.
  EXPECT_EQ(tree.ItemIndex(), 3);
  EXPECT_EQ(tree.Items()[3], "#1e90ff");
  EXPECT_TRUE(form.lblKept->isVisible());
  EXPECT_EQ(form.lblKept->text(), "Kept: #1e90ff");
  EXPECT_EQ(ReadFile(form.RepoFileName), "Sky|16711680\r\nSea|8421376\r\n#ff8000|33023\r\n#1e90ff|16748574\r\n");
}

TEST(MainFormRepository, AKeyHeldOrRepeatedKeepsTheColorOnce) {
  THSLScaleGuard scales;
  ScopedFakeDialogs dialogs;
  QTemporaryDir dir;
  TfrmMain form(dir.path());
  form.show();
  form.activateWindow();
  // Key presses go by focus, and the button gets it only in an active window.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  form.ColorPreview->SetColor(RGB(1, 2, 3));
  const auto kept = [&] { return form.shRepository->ColorTree->ColorCount(); };
  for (const bool confirm : {true, false}) {
    SCOPED_TRACE(confirm ? "with the box" : "without the box");
    form.shRepository->ConfirmKeep = confirm;
    // Taken anew in each round, as the second starts with the colors the first one kept.
    const int before = kept();
    form.Button1->setFocus();
    QTest::keyPress(form.Button1, Qt::Key_Space);
    // The key held down: the window system repeats it as releases and presses.
    for (int i = 0; i < 5; ++i) {
      for (QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
        // The last argument marks the event as an auto-repeat, which is how a handler can tell it
        // from a new key press.
        QKeyEvent repeat(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
        QApplication::sendEvent(form.Button1, &repeat);
      }
    }
    QTest::keyRelease(form.Button1, Qt::Key_Space);
    EXPECT_EQ(kept(), before + 1);
    // Enter and its repeats.
    QTest::keyPress(form.Button1, Qt::Key_Return);
    for (int i = 0; i < 5; ++i) {
      QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
      QApplication::sendEvent(form.Button1, &repeat);
    }
    QTest::keyRelease(form.Button1, Qt::Key_Return);
    // One for Space and at most one for Enter with its repeats; whether Enter presses the button
    // at all is left open.
    EXPECT_LE(kept(), before + 2);
  }
}

TEST(MainFormRepository, AKeepArrivingWhileTheBoxIsUpKeepsNothing) {
  THSLScaleGuard scales;
  struct ReenteringDialogs : FakeDialogs {
    std::function<void()> whileUp;
    bool ShowMessageOptOut(QWidget* Parent, const QString& Text, const QString& OptOut) override {
      // The callback is emptied before it runs, so a box opened from inside it would not call it
      // again and recurse without end.
      if (whileUp) std::exchange(whileUp, nullptr)();
      return FakeDialogs::ShowMessageOptOut(Parent, Text, OptOut);
    }
  };
  auto owned = std::make_unique<ReenteringDialogs>();
  // SetDialogs takes the ownership, so a plain pointer is kept to reach the fake. It is valid
  // until the previous dialogs are put back at the end.
  ReenteringDialogs* dialogs = owned.get();
  auto previous = SetDialogs(std::move(owned));
  {
    QTemporaryDir dir;
    TfrmMain form(dir.path());
    // The second click arrives inside the first one's handler, before that has returned from its
    // message box.
    dialogs->whileUp = [&] { form.Button1->click(); };
    form.Button1->click();
    EXPECT_EQ(form.shRepository->ColorTree->ColorCount(), 1);
    EXPECT_EQ(dialogs->messages.size(), 1);
  }
  // The form is gone by now, as the block above ended its life, so nothing in it can still use the
  // fake dialogs being replaced.
  SetDialogs(std::move(previous));
}
