// The history of taken colors: its keeper (file, debounced writes, damage, other
// writers) and the main window's strip, menu and rules for what counts as taken.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <cstdint>
#include <memory>
#include <vector>

#include "FakeDialogs.h"
#include "TestFiles.h"
#include "app/ColorTaker.h"
#include "app/HistoryKeeper.h"
#include "app/MainForm.h"
#include "app/RepositoryPage.h"
#include "app/SLHBoxPage.h"
#include "core/HistoryFile.h"
#include "pickers/SLHColorPicker.h"
#include "swatches/ColorTextEdit.h"
#include "swatches/HistoryStrip.h"
#include "swatches/mbColorList.h"
#include "swatches/mbColorPreview.h"

namespace {

using TList = std::vector<TColor>;
constexpr TColor A = 0x0000FF, B = 0x00FF00, C = 0xFF0000, P = 0x123456;

struct HistoryKeeperFixture : ::testing::Test {
  QTemporaryDir dir;
  QString file;
  THistoryKeeper keeper;
  QStringList messages;
  std::int64_t now = 0;  // each take a second after the one before
  void SetUp() override {
    file = dir.filePath(QStringLiteral("state/Tintora/history"));
    keeper.OnMessage = [this](const QString& Text) { messages << Text; };
    keeper.Clock = [this] { return now += 1000; };
  }
  // A pick from the command line, another process writing the file, a second later.
  void Pick(TColor Color) {
    std::string note;
    ASSERT_TRUE(AddToHistoryFile(QFile::encodeName(file).toStdString(), Color, 100, note, now += 1000)) << note;
  }
};

}  // namespace

TEST_F(HistoryKeeperFixture, WritesWithinASecondNotAtOnceAndReadsBack) {
  keeper.Load(file);
  keeper.Take(A);
  keeper.Take(B);
  keeper.Take(A);
  EXPECT_EQ(keeper.Colors(), (TList{A, B}));
  EXPECT_FALSE(QFile::exists(file));  // the write waits, gathering the changes
  EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(file); }, 2000));
  EXPECT_EQ(ReadFile(file), "Tintora color history 2\n#ff0000 3000\n#00ff00 2000\n");
  keeper.Take(C);
  EXPECT_EQ(ReadFile(file), "Tintora color history 2\n#ff0000 3000\n#00ff00 2000\n");  // not a second write at once
  keeper.Flush();
  THistoryKeeper again;
  again.Load(file);
  EXPECT_EQ(again.Colors(), (TList{C, A, B}));
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(HistoryKeeperFixture, ADamagedFileIsKeptAsBackupWithAMessage) {
  QDir().mkpath(QFileInfo(file).absolutePath());
  WriteFile(file, "#ff0000\nnot a history\n");
  keeper.Load(file);
  EXPECT_TRUE(keeper.Colors().empty());
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].contains(QStringLiteral("line 1"))) << messages[0].toStdString();
  EXPECT_TRUE(messages[0].contains(file + QStringLiteral(".bak"))) << messages[0].toStdString();
  EXPECT_EQ(ReadFile(file + QStringLiteral(".bak")), "#ff0000\nnot a history\n");
  keeper.Take(A);
  keeper.Flush();
  EXPECT_EQ(ReadFile(file), "Tintora color history 2\n#ff0000 1000\n");
}

// A folder that cannot be made (a file holds its name): the first failure says so, the
// reads and writes after it stay quiet until a write succeeds again.
TEST_F(HistoryKeeperFixture, AFailingWriteIsReportedOnce) {
  WriteFile(dir.filePath(QStringLiteral("state")), "in the way\n");
  keeper.Load(file);
  keeper.Take(A);
  keeper.Flush();
  keeper.Take(B);
  keeper.Flush();
  EXPECT_EQ(messages.size(), 1) << messages.join('\n').toStdString();
  ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("state"))));
  keeper.Take(C);
  keeper.Flush();
  EXPECT_EQ(messages.size(), 1);
  EXPECT_EQ(ReadFile(file), "Tintora color history 2\n#0000ff 3000\n#00ff00 2000\n#ff0000 1000\n");
}

// A pick between two of the window's takes lands between them, whether the window
// has seen it yet or not; what the window removed stays removed.
TEST_F(HistoryKeeperFixture, APickIsMergedByTheTimeItWasTaken) {
  keeper.Load(file);
  keeper.Take(A);
  keeper.Take(B);
  keeper.Flush();
  Pick(P);
  keeper.RemoveAt(1);  // A goes
  keeper.Take(C);
  keeper.Flush();
  EXPECT_EQ(keeper.Colors(), (TList{C, P, B}));
  EXPECT_EQ(ReadFile(file), "Tintora color history 2\n#0000ff 4000\n#563412 3000\n#00ff00 2000\n");
}

// The file is watched: another process's writes show without a take of the window's
// own, each of them (a write by rename replaces the file the watch was on), and a
// change the window has not written yet survives them.
TEST_F(HistoryKeeperFixture, AnotherProcesssWritesShowAtOnce) {
  keeper.Load(file);
  int changes = 0;
  keeper.OnChange = [&](QObject*) { ++changes; };
  Pick(P);  // the first write makes the folders, above the watched one
  ASSERT_TRUE(QTest::qWaitFor([&] { return keeper.Colors() == TList{P}; }, 3000)) << keeper.Colors().size();
  Pick(A);
  ASSERT_TRUE(QTest::qWaitFor([&] { return keeper.Colors() == (TList{A, P}); }, 3000));
  keeper.SetWriteInterval(60000);
  keeper.Take(B);
  keeper.RemoveAt(2);  // P goes, not written yet
  Pick(C);
  ASSERT_TRUE(QTest::qWaitFor([&] { return keeper.Colors() == (TList{C, B, A}); }, 3000));
  keeper.Flush();
  EXPECT_EQ(ReadFile(file), "Tintora color history 2\n#0000ff 4000\n#00ff00 3000\n#ff0000 2000\n");
  // The window's own write is no news to it; a damaged file is left to the next write.
  const int before = changes;
  QTest::qWait(300);
  EXPECT_EQ(changes, before);
  WriteFile(file, "garbage\n");
  QTest::qWait(300);
  EXPECT_EQ(keeper.Colors(), (TList{C, B, A}));
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(HistoryKeeperFixture, ClearUndoesAndTurningOffDeletesTheFile) {
  keeper.Load(file);
  keeper.Take(A);
  keeper.Take(B);
  keeper.Clear();
  EXPECT_TRUE(keeper.Colors().empty());
  keeper.Take(C);
  ASSERT_TRUE(keeper.CanUndoClear());
  keeper.UndoClear();
  EXPECT_EQ(keeper.Colors(), (TList{C, B, A}));
  keeper.Flush();
  ASSERT_TRUE(QFile::exists(file));
  keeper.SetEnabled(false);
  EXPECT_FALSE(QFile::exists(file));
  keeper.Take(A);
  EXPECT_TRUE(keeper.Colors().empty());
}

namespace {

struct HistoryWindow : ::testing::Test {
  ScopedFakeDialogs dialogs;
  QTemporaryDir dir;
  std::unique_ptr<TfrmMain> form;
  void SetUp() override { Open(); }
  void Open() {
    form = std::make_unique<TfrmMain>(dir.path());
    form->Taker->SetRestMs(30);
    form->History->SetWriteInterval(10);
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  void TearDown() override {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  }
  const TList& Colors() { return form->History->Colors(); }
  void Type(const char* Text) {
    form->lblHex->selectAll();
    form->lblHex->setFocus();
    QTest::keyClicks(form->lblHex, QString::fromLatin1(Text));
    QTest::keyClick(form->lblHex, Qt::Key_Return);
  }
  QMenu* OpenMenu(int Index) {
    form->HistoryMenu(Index, form->HistoryStrip->mapToGlobal(QPoint(2, 2)));
    // The newest: closed menus go only when the event loop deletes them.
    const QList<QMenu*> menus = form->findChildren<QMenu*>(QStringLiteral("HistoryPopup"));
    return menus.isEmpty() ? nullptr : menus.last();
  }
  QAction* Action(QMenu* Menu, const char* Name) {
    for (QAction* a : Menu->actions())
      if (a->objectName() == QLatin1String(Name)) return a;
    return nullptr;
  }
};

}  // namespace

TEST_F(HistoryWindow, TheStripSitsInTheBottomPanelBesideTheButtons) {
  EXPECT_EQ(form->HistoryStrip->parentWidget(), form->pnlBottom);
  EXPECT_TRUE(form->HistoryStrip->isVisible());
  EXPECT_LT(form->HistoryStrip->geometry().right(), form->btnSettings->geometry().left());
  EXPECT_GE(form->HistoryStrip->VisibleCount(), 10);
  EXPECT_EQ(form->HistoryFileName, QDir(dir.path()).filePath(QStringLiteral("Tintora.history")));
}

TEST_F(HistoryWindow, TypedAndKeptColorsAreTakenAtOncePickerStepsWhenTheyRest) {
  EXPECT_TRUE(Colors().empty());  // the color shown at start is no taken color
  Type("#1e90ff");
  EXPECT_EQ(Colors(), (TList{RGB(30, 144, 255)}));
  form->ColorPreview->SetColor(RGB(1, 2, 3));
  form->Button1Click(nullptr);  // Keep
  EXPECT_EQ(Colors(), (TList{RGB(1, 2, 3), RGB(30, 144, 255)}));
  // Steps of a picker: only where the color comes to rest.
  for (int i = 0; i < 5; ++i) form->ColorPreview->SetColor(RGB(100 + i, 0, 0));
  EXPECT_EQ(Colors().size(), 2u);
  EXPECT_TRUE(QTest::qWaitFor([&] { return Colors().size() == 3; }, 1000));
  EXPECT_EQ(Colors().front(), RGB(104, 0, 0));
  // A release ends a drag at once.
  form->ColorPreview->SetColor(RGB(7, 7, 7));
  form->Taker->SetRestMs(60000);
  form->ColorPreview->SetColor(RGB(8, 8, 8));
  QTest::mouseRelease(form->pnlLeft, Qt::LeftButton);
  EXPECT_TRUE(QTest::qWaitFor([&] { return Colors().size() == 4; }, 1000));
  EXPECT_EQ(Colors().front(), RGB(8, 8, 8));
}

TEST_F(HistoryWindow, StripClickMenuAndRestart) {
  Type("#ff0000");
  Type("#00ff00");
  Type("#0000ff");
  ASSERT_EQ(Colors(), (TList{RGB(0, 0, 255), RGB(0, 255, 0), RGB(255, 0, 0)}));
  EXPECT_EQ(form->HistoryStrip->Colors(), Colors());
  // A click makes the color current without reordering the history.
  const TRect r = form->HistoryStrip->SwatchRect(2);
  QTest::mouseClick(form->HistoryStrip, Qt::LeftButton, Qt::NoModifier, QPoint(r.Left + 2, r.Top + 2));
  EXPECT_EQ(form->ColorPreview->Color(), RGB(255, 0, 0));
  QTest::qWait(100);
  EXPECT_EQ(Colors().front(), RGB(0, 0, 255));

  QMenu* menu = OpenMenu(1);
  ASSERT_NE(menu, nullptr);
  QMenu* copyAs = menu->findChild<QMenu*>(QStringLiteral("CopyAsMenu"));
  ASSERT_NE(copyAs, nullptr);
  copyAs->actions()[3]->trigger();  // rgb(r, g, b)
  EXPECT_EQ(QApplication::clipboard()->text(), "rgb(0, 255, 0)");
  Action(menu, "actHistoryKeep")->trigger();
  EXPECT_EQ(form->shRepository->ColorTree->Colors.back().Value, RGB(0, 255, 0));
  Action(menu, "actHistoryRemove")->trigger();
  EXPECT_EQ(Colors(), (TList{RGB(0, 0, 255), RGB(255, 0, 0)}));
  menu->close();

  menu = OpenMenu(-1);
  EXPECT_EQ(menu->findChild<QMenu*>(QStringLiteral("CopyAsMenu")), nullptr);
  Action(menu, "actHistoryClear")->trigger();
  EXPECT_TRUE(Colors().empty());
  menu->close();
  menu = OpenMenu(-1);
  ASSERT_TRUE(Action(menu, "actHistoryUndoClear")->isEnabled());
  Action(menu, "actHistoryUndoClear")->trigger();
  menu->close();
  EXPECT_EQ(Colors(), (TList{RGB(0, 0, 255), RGB(255, 0, 0)}));

  form->close();
  form.reset();
  Open();
  EXPECT_EQ(form->HistoryStrip->Colors(), (TList{RGB(0, 0, 255), RGB(255, 0, 0)}));
}

// `tintora --pick` while the window is open: the strip shows the pick at once, and a
// color typed after it comes before it, in the file too and after a restart.
TEST_F(HistoryWindow, APickWhileOpenShowsAtOnceInTimeOrder) {
  Type("#ff0000");
  form->FlushHistory();
  std::string note;
  ASSERT_TRUE(AddToHistoryFile(QFile::encodeName(form->HistoryFileName).toStdString(), RGB(0x83, 0x6e, 0x2c), 100,
                               note));
  ASSERT_TRUE(QTest::qWaitFor([&] { return form->HistoryStrip->Colors().size() == 2; }, 3000));
  EXPECT_EQ(form->HistoryStrip->Colors(), (TList{RGB(0x83, 0x6e, 0x2c), RGB(255, 0, 0)}));
  Type("#123456");
  const TList expected{RGB(0x12, 0x34, 0x56), RGB(0x83, 0x6e, 0x2c), RGB(255, 0, 0)};
  EXPECT_EQ(form->HistoryStrip->Colors(), expected);
  form->FlushHistory();
  const QList<QByteArray> lines = ReadFile(form->HistoryFileName).split('\n');
  ASSERT_GE(lines.size(), 4);
  EXPECT_TRUE(lines[1].startsWith("#123456 ")) << lines[1].toStdString();
  EXPECT_TRUE(lines[2].startsWith("#836e2c ")) << lines[2].toStdString();
  form->close();
  form.reset();
  Open();
  EXPECT_EQ(form->HistoryStrip->Colors(), expected);
}

TEST_F(HistoryWindow, TurningTheHistoryOffHidesTheStripAndDeletesTheFile) {
  Type("#ff0000");
  form->FlushHistory();
  ASSERT_TRUE(QFile::exists(form->HistoryFileName));
  form->SetHistoryOptions(false, 100, false);
  EXPECT_FALSE(form->HistoryStrip->isVisible());
  EXPECT_FALSE(QFile::exists(form->HistoryFileName));
  Type("#00ff00");
  EXPECT_TRUE(Colors().empty());
  form->SetHistoryOptions(true, 2, true);
  Type("#010101");
  Type("#020202");
  Type("#030303");
  EXPECT_EQ(Colors().size(), 2u);
  EXPECT_TRUE(form->shRepository->NameKeptColors);
}
