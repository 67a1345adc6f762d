// The repository file changed by another program between the page's read and the
// user's next step: every step is made on what the file now holds, so neither side's
// colors are lost; a change seen while the page only shows the list reloads it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTest>
#include <QUndoStack>
#include <chrono>
#include <functional>
#include <thread>

#include "RepositoryFixtures.h"
#include "TestFiles.h"
#include "app/RepositoryPage.h"
#include "core/RGBHSLUtils.h"
#include "swatches/mbColorList.h"

namespace {

struct RepositoryMerge : RepositoryPageFixture {
  void SetUp() override {
    RepositoryPageFixture::SetUp();
    WriteFile(repo, "a|1\r\nb|2\r\nc|3\r\n");
    page->LoadColorList(repo);
  }
  void Keep(TColor c) {
    preview.SetColor(c);
    page->Button1Click(nullptr);
  }
  void Rename(int row, const QString& name) {
    tree().SetItemIndex(row);
    dialogs->inputs.enqueue(name);
    page->btnRenameClick(nullptr);
  }
  void Delete(int row) {
    tree().SetItemIndex(row);
    page->btnDeleteClick(nullptr);
  }
  // Another program writes the file as a text editor does.
  void Outside(const QByteArray& text) { WriteFile(repo, text); }
  QByteArray File() { return ReadFile(repo).replace("\r\n", " ").trimmed(); }
};

}  // namespace

TEST_F(RepositoryMerge, EveryStepIsMadeOnWhatTheFileHoldsNow) {
  const struct {
    const char* name;
    std::function<void(RepositoryMerge&)> steps;  // the user's steps, with outside writes between
    QByteArray file;                              // the file afterwards, lines joined by blanks
  } cases[] = {
      {"keep after an append elsewhere",
       [](RepositoryMerge& t) {
         t.Outside("a|1\r\nb|2\r\nc|3\r\nx|9\r\n");
         t.Keep(RGB(1, 2, 3));
       },
       "a|1 b|2 c|3 x|9 #010203|197121"},
      {"undo of a keep leaves the append elsewhere",
       [](RepositoryMerge& t) {
         t.Keep(RGB(1, 2, 3));
         t.Outside("a|1\r\nb|2\r\nc|3\r\n#010203|197121\r\nx|9\r\n");
         t.page->Undo();
       },
       "a|1 b|2 c|3 x|9"},
      {"undo of a keep renamed elsewhere leaves it",
       [](RepositoryMerge& t) {
         t.Keep(RGB(1, 2, 3));
         t.Outside("a|1\r\nb|2\r\nc|3\r\nmine|197121\r\n");
         t.page->Undo();
       },
       "a|1 b|2 c|3 mine|197121"},
      {"rename of an entry that moved elsewhere",
       [](RepositoryMerge& t) {
         t.Outside("x|9\r\na|1\r\nb|2\r\nc|3\r\n");
         t.Rename(1, "bee");
       },
       "x|9 a|1 bee|2 c|3"},
      {"rename of an entry renamed elsewhere: the other name stays",
       [](RepositoryMerge& t) {
         t.Outside("a|1\r\nB|2\r\nc|3\r\n");
         t.Rename(1, "bee");
       },
       "a|1 B|2 c|3"},
      {"undo of a rename renamed again elsewhere: the other name stays",
       [](RepositoryMerge& t) {
         t.Rename(1, "bee");
         t.Outside("a|1\r\nBee|2\r\nc|3\r\n");
         t.page->Undo();
       },
       "a|1 Bee|2 c|3"},
      {"delete of an entry deleted elsewhere deletes nothing more",
       [](RepositoryMerge& t) {
         t.Outside("a|1\r\nc|3\r\n");
         t.Delete(1);
       },
       "a|1 c|3"},
      {"delete after an insert elsewhere deletes the same entry",
       [](RepositoryMerge& t) {
         t.Outside("x|9\r\na|1\r\nb|2\r\nc|3\r\n");
         t.Delete(1);
       },
       "x|9 a|1 c|3"},
      {"undo of a delete keeps the append elsewhere",
       [](RepositoryMerge& t) {
         t.Delete(1);
         t.Outside("a|1\r\nc|3\r\nx|9\r\n");
         t.page->Undo();
       },
       "a|1 b|2 c|3 x|9"},
      {"undo of a delete that deleted nothing brings nothing back",
       [](RepositoryMerge& t) {
         t.Outside("a|1\r\nc|3\r\n");
         t.Delete(1);
         t.page->Undo();
       },
       "a|1 c|3"},
      {"import keeps what was added elsewhere, and so does its undo",
       [](RepositoryMerge& t) {
         t.Outside("a|1\r\nb|2\r\nc|3\r\nx|9\r\n");
         t.page->ImportColorList(t.Fixture("p.cls", "p|5\r\n"));
         t.Outside("p|5\r\nx|9\r\ny|8\r\n");
         t.page->Undo();
       },
       "a|1 b|2 c|3 x|9 y|8"},
      {"append and its undo around an edit elsewhere",
       [](RepositoryMerge& t) {
         t.page->AddColorsFromFile(t.Fixture("p.cls", "p|5\r\nq|6\r\n"));
         t.Outside("a|1\r\nb|2\r\nc|3\r\np|5\r\nq|6\r\nx|9\r\n");
         t.page->Undo();
         t.page->Redo();
       },
       "a|1 b|2 c|3 x|9 p|5 q|6"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.steps(*this);
    EXPECT_EQ(File(), c.file);
    // The list shows what was written.
    QStringList names;
    for (const QByteArray& line : c.file.split(' ')) names << QString::fromUtf8(line.left(line.indexOf('|')));
    EXPECT_EQ(Names(), names);
  }
}

TEST_F(RepositoryMerge, AnOutsideChangeShowsInTheOpenListKeepingTheSelection) {
  tree().SetItemIndex(1);  // "b"
  Outside("x|9\r\na|1\r\nb|2\r\nc|3\r\n");
  ASSERT_TRUE(QTest::qWaitFor([&] { return Names().size() == 4; }, 5000));
  EXPECT_EQ(Names(), (QStringList{"x", "a", "b", "c"}));
  EXPECT_EQ(tree().ItemIndex(), 2);

  // Replaced by a rename, as the program itself and many editors save: still seen.
  const QString other = dir.filePath("new.cls");
  WriteFile(other, "b|2\r\nz|7\r\n");
  QFile::remove(repo);
  ASSERT_TRUE(QFile::rename(other, repo));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Names().size() == 2; }, 5000));
  EXPECT_EQ(tree().ItemIndex(), 0);

  // A damaged file is not shown, and is kept in a backup before the list goes over it.
  Outside("b|2\r\nz|seven\r\n");
  QTest::qWait(300);
  EXPECT_EQ(Names(), (QStringList{"b", "z"}));
  Delete(1);
  EXPECT_EQ(ReadFile(repo + ".bak"), "b|2\r\nz|seven\r\n");
  EXPECT_EQ(ReadFile(repo), "b|2\r\n");
}

TEST_F(RepositoryMerge, ALineAnotherProgramIsStillWritingIsReadWhenItIsDone) {
  // A write that crosses a page boundary shows its first part for a moment: read then,
  // "Outs" would be a broken entry and the file would be moved aside.
  Outside("a|1\r\nb|2\r\nc|3\r\nOuts");
  std::thread appender([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    QFile file(repo);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("ide|9\r\n");
  });
  Keep(RGB(1, 2, 3));
  appender.join();
  EXPECT_EQ(File(), "a|1 b|2 c|3 Outside|9 #010203|197121");
  EXPECT_FALSE(QFile::exists(repo + ".bak"));
  EXPECT_EQ(dialogs->messages.filter("copied to").size(), 0);

  // A file that ends without a line break, and stays so, is read as it is.
  Outside("a|1\r\nb|2");
  Keep(RGB(1, 2, 3));
  EXPECT_EQ(File(), "a|1 b|2 #010203|197121");
  EXPECT_FALSE(QFile::exists(repo + ".bak"));
}

TEST_F(RepositoryMerge, ALockLeftByAProgramThatIsGoneDoesNotStopAChange) {
  WriteFile(repo + ".lock", "999999999\ntintora\n" + QSysInfo::machineHostName().toUtf8() + "\n");
  Keep(RGB(1, 2, 3));
  EXPECT_EQ(File(), "a|1 b|2 c|3 #010203|197121");
  EXPECT_FALSE(QFile::exists(repo + ".lock"));
}

TEST_F(RepositoryMerge, KeepAndRenameScrollTheirEntryIntoView) {
  QByteArray many;
  for (int i = 0; i < 40; ++i) many += "n" + QByteArray::number(i) + "|" + QByteArray::number(i) + "\r\n";
  WriteFile(repo, many);
  page->LoadColorList(repo);
  tree().resize(241, 244);
  Keep(RGB(1, 2, 3));
  EXPECT_EQ(tree().ItemIndex(), 0);  // the first row stays selected
  EXPECT_GE(40, tree().TopIndex());
  EXPECT_GT(tree().TopIndex(), 30);
  Rename(5, "five");
  EXPECT_LE(tree().TopIndex(), 5);
}
