/*
 * Drives the repository page through its button handlers and checks the outcome in the list, in
 * the bytes of the repository file and in what the fake dialogs recorded. A test first puts text
 * in the file and has the page read it, then sets the preview color, selects a row or queues a
 * dialog answer, and only then calls the handler that uses them. Many tests go on from the state
 * their earlier steps left, so the order of steps inside a test matters.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFileInfo>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/resource.h>
#include <csignal>

#include "RepositoryFixtures.h"
#include "app/RepositoryPage.h"
#include "core/Exceptions.h"
#include "core/RGBHSLUtils.h"
#include "swatches/mbColorList.h"
#include "swatches/mbColorPreview.h"

namespace {

struct RepositoryFixture : RepositoryPageFixture {
  // Writes the bytes exactly as given, line breaks included. A bad line makes the read throw out
  // of here, so tests that expect an error write the file and call LoadColorList themselves.
  void Load(const QByteArray& text) {
    WriteFile(repo, text);
    page->LoadColorList(repo);
  }
};

}  // namespace

TEST_F(RepositoryFixture, KeepColorAppendsWritesAndTellsTheUser) {
  Load("Sky|16711680\r\n");
  preview.SetColor(RGB(255, 128, 0));
  page->Button1Click(nullptr);
  // RGB keeps red in the lowest byte: 255 + 128 * 256 = 33023, while the name is written in the
  // order red, green, blue.
  EXPECT_EQ(ReadFile(repo), "Sky|16711680\r\n#ff8000|33023\r\n");
  EXPECT_EQ(dialogs->messages, QStringList{"The color has successfuly been added to the repository!"});
  // The new entry goes to the end, but the selection stays on the row it was on.
  EXPECT_EQ(tree().ItemIndex(), 0);
  EXPECT_EQ(tree().Colors.back().Value, 33023);
  EXPECT_EQ(KeepColorName(clNone), "#ffffff");
}

TEST_F(RepositoryFixture, LoadsBarsBareNumbersAndEveryLineBreak) {
  struct Case {
    const char* name;
    QByteArray text;
    // The expected names in file order; a line that holds just a number gives an entry with an
    // empty name.
    QStringList names;
  } cases[] = {
      {"CR LF", "Sky|16711680\r\n16711680\r\n", {"Sky", ""}},
      {"CR only", "a|1\rb|2\r", {"a", "b"}},
      {"empty file", "", {}},
      {"Latin-1 name kept", "Rot \xE9|255\n", {QString::fromLatin1("Rot \xE9")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Load(c.text);
    EXPECT_EQ(Names(), c.names);
    EXPECT_EQ(tree().ItemIndex(), c.names.isEmpty() ? -1 : 0);
  }
  // The loop compares names, which can't show that the bare number was read as a value, so the
  // first text is loaded once more.
  Load("Sky|16711680\r\n16711680\r\n");
  EXPECT_EQ(tree().Colors[1].Value, 16711680);
  EXPECT_TRUE(dialogs->errors.isEmpty());
}

TEST_F(RepositoryFixture, BadLineStopsReadingAndTheNextWriteKeepsTheWholeFileAsBackup) {
  const QByteArray original = "a|1\r\nb|2\r\nc|12x\r\nd|4\r\n";
  WriteFile(repo, original);
  // Caught by hand because the message is checked too: it has to give the bad text, its line
  // number and the place where the backup will be.
  try {
    page->LoadColorList(repo);
    FAIL() << "no error";
  } catch (const EConvertError& e) {
    const QString m = QString::fromStdString(e.what());
    EXPECT_TRUE(m.startsWith("'12x' is not a valid integer value")) << m.toStdString();
    EXPECT_TRUE(m.contains("line 3")) << m.toStdString();
    EXPECT_TRUE(m.contains(QDir::toNativeSeparators(repo + ".bak"))) << m.toStdString();
  }
  // The two entries before the bad line are kept; "d|4" is a good line but comes after it, so it
  // isn't read.
  EXPECT_EQ(Names(), (QStringList{"a", "b"}));
  EXPECT_FALSE(QFile::exists(repo + ".bak"));  // nothing is written by reading

  preview.SetColor(clWhite);
  page->Button1Click(nullptr);
  EXPECT_EQ(ReadFile(repo + ".bak"), original);
  // The write holds what was read plus the new color. The lines for c and d now exist only in the
  // backup, which is why it must be made before the write.
  EXPECT_EQ(ReadFile(repo), "a|1\r\nb|2\r\n#ffffff|16777215\r\n");

  // Only the first write makes a copy; the backup is never written over.
  page->Button1Click(nullptr);
  EXPECT_FALSE(QFile::exists(repo + ".1.bak"));
  EXPECT_EQ(ReadFile(repo + ".bak"), original);

  // A second incomplete read of a file with a backup keeps the old backup too.
  WriteFile(repo, "x|oops\r\n");
  EXPECT_THROW(page->LoadColorList(repo), EConvertError);
  page->Button1Click(nullptr);
  EXPECT_EQ(ReadFile(repo + ".bak"), original);
  // The name .bak is taken, so this copy gets a number instead of replacing the older one.
  EXPECT_EQ(ReadFile(repo + ".1.bak"), "x|oops\r\n");
}

TEST_F(RepositoryFixture, UnreadableFileLeavesTheEntries) {
  Load("a|1\r\n");
  // A file that can't be opened gives a different exception from one with a bad line, and the list
  // isn't cleared first.
  EXPECT_THROW(page->LoadColorList(dir.filePath("missing.cls")), EInOutError);
  EXPECT_EQ(Names(), QStringList{"a"});
}

TEST_F(RepositoryFixture, DeleteRestoresTheSelectionAndWrites) {
  Load("a|1\r\nb|2\r\nc|3\r\nd|4\r\ne|5\r\n");
  tree().SetItemIndex(4);
  page->btnDeleteClick(nullptr);
  EXPECT_EQ(Names(), (QStringList{"a", "b", "c", "d"}));
  // Row 4 was the last and no longer exists, so the selection moves up to the new last row.
  // Deleting row 1 below leaves the index at 1, which is then "c".
  EXPECT_EQ(tree().ItemIndex(), 3);
  tree().SetItemIndex(1);
  page->btnDeleteClick(nullptr);
  EXPECT_EQ(tree().ItemIndex(), 1);
  EXPECT_EQ(ReadFile(repo), "a|1\r\nc|3\r\nd|4\r\n");

  Load("only|7\r\n");
  page->btnDeleteClick(nullptr);
  EXPECT_EQ(tree().ItemIndex(), -1);
  EXPECT_EQ(ReadFile(repo), "");

  page->btnDeleteClick(nullptr);  // nothing selected: nothing happens
  EXPECT_TRUE(dialogs->errors.isEmpty());
}

TEST_F(RepositoryFixture, RenameKeepsTheNameOnScreenAndInTheFileAndRefusesBars) {
  Load("#000000|0\r\n#ffffff|16777215\r\n");
  tree().SetItemIndex(1);
  dialogs->inputs.enqueue("Paper");
  page->btnRenameClick(nullptr);
  EXPECT_EQ(dialogs->inputPrefills.last(), "#ffffff");
  // Keeping another color writes the list again, so a rename that had reached the screen alone
  // would show up as a wrong name in the file.
  preview.SetColor(RGB(255, 128, 0));
  page->Button1Click(nullptr);
  EXPECT_EQ(Names(), (QStringList{"#000000", "Paper", "#ff8000"}));
  EXPECT_EQ(ReadFile(repo), "#000000|0\r\nPaper|16777215\r\n#ff8000|33023\r\n");

  const QByteArray before = ReadFile(repo);
  // A bar separates name from value and a line break ends an entry, so either one inside a name
  // would make the file read back differently.
  for (const char* bad : {"Red|Green", "two\nlines"}) {
    SCOPED_TRACE(bad);
    tree().SetItemIndex(1);
    dialogs->inputs.enqueue(bad);
    dialogs->errors.clear();
    page->btnRenameClick(nullptr);
    EXPECT_EQ(dialogs->errors.size(), 1);
    EXPECT_EQ(Names()[1], "Paper");
    EXPECT_EQ(tree().Colors[1].Name, "Paper");
    EXPECT_EQ(ReadFile(repo), before);
  }

  // Cancelling, or giving the same name, changes nothing: no write, no undo step.
  const int steps = page->UndoStack()->count();
  // The null string is the cancelled dialog; the other answer is the name row 2 already has.
  for (const QString& answer : {QString(), QStringLiteral("#ff8000")}) {
    tree().SetItemIndex(2);
    dialogs->inputs.enqueue(answer);
    // Writing the same text again would leave equal bytes, so the modification time is compared as
    // well.
    const QDateTime written = QFileInfo(repo).lastModified();
    page->btnRenameClick(nullptr);
    EXPECT_EQ(ReadFile(repo), before);
    EXPECT_EQ(QFileInfo(repo).lastModified(), written);
    EXPECT_EQ(page->UndoStack()->count(), steps);
    EXPECT_EQ(Names()[2], "#ff8000");
  }
}

TEST_F(RepositoryFixture, ImportThenDeleteWritesTheImportedListLessThatEntry) {
  Load("mine|1\r\n");
  const QString other = dir.filePath("other.cls");
  WriteFile(other, "x|10\r\ny|20\r\nz|30\r\n");
  dialogs->openNames.enqueue(other);
  page->btnImportClick(nullptr);
  EXPECT_EQ(dialogs->openTitles, QStringList{"Import Colors"});
  EXPECT_EQ(dialogs->openFilters,
            QStringList{"All palettes (*.cls *.gpl *.ase *.aco *.act *.pal *.tokens.json *.kpl *.soc);;Color Lists (*.cls);;"
                        "GIMP Palette (*.gpl);;Adobe Swatch Exchange (*.ase);;Photoshop Swatches (*.aco);;"
                        "Color Table (*.act);;Text Palette (*.pal);;Design Tokens (*.tokens.json);;Krita Palette (*.kpl);;"
                        "LibreOffice Colors (*.soc)"});
  EXPECT_EQ(dialogs->openStarts, QStringList{QDir::toNativeSeparators(dir.path())});
  EXPECT_EQ(ReadFile(repo), "x|10\r\ny|20\r\nz|30\r\n");  // an import is written at once
  EXPECT_EQ(ReadFile(repo + ".bak"), "mine|1\r\n");

  tree().SetItemIndex(1);
  page->btnDeleteClick(nullptr);
  EXPECT_EQ(ReadFile(repo), "x|10\r\nz|30\r\n");
  // The imported file is just a source: later changes go to the repository file and leave it
  // alone.
  EXPECT_EQ(ReadFile(other), "x|10\r\ny|20\r\nz|30\r\n");

  page->btnImportClick(nullptr);  // cancelled
  EXPECT_EQ(Names(), (QStringList{"x", "z"}));
}

TEST_F(RepositoryFixture, ExportWritesACopyAndChangesNothingElse) {
  Load("a|1\r\nb|2\r\n");
  const QString out = dir.filePath("out.cls");
  dialogs->saveNames.enqueue(out);
  page->btnExportClick(nullptr);
  EXPECT_EQ(dialogs->saveTitles, QStringList{"Export Colors"});
  EXPECT_EQ(ReadFile(out), "a|1\r\nb|2\r\n");
  EXPECT_EQ(ReadFile(repo), "a|1\r\nb|2\r\n");
}

TEST_F(RepositoryFixture, DoubleClickMakesTheSelectedEntryTheCurrentColor) {
  Load("Sky|16711680\r\n");
  preview.SetColor(clBlack);
  // With no row selected the handler has nothing to take, so the preview stays black. The real
  // double click further down must therefore also select the row under the pointer.
  tree().SetItemIndex(-1);
  page->ColorTreeDblClick(nullptr);
  EXPECT_EQ(preview.Color(), clBlack);
  page->ColorTree->resize(241, 244);
  QTest::mouseDClick(page->ColorTree->viewport(), Qt::LeftButton, {}, QPoint(60, 20));
  EXPECT_EQ(preview.Color(), 16711680);
}

TEST_F(RepositoryFixture, FailedWriteLeavesTheOldFileWholeAndSkipsTheMessage) {
  // A file size limit stands in for a full disk: the write stops part way.
  QByteArray original;
  for (int i = 0; i < 200; ++i) original += "entry " + QByteArray::number(i) + "|" + QByteArray::number(i) + "\r\n";
  Load(original);
  // By default this signal ends the process when a write passes the limit; ignored, the write
  // fails with an error the page can report.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  // Just the soft limit is lowered, which a process may raise again without special rights. The
  // text above is 2780 bytes, so 1000 stops the write well inside it.
  small.rlim_cur = 1000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  preview.SetColor(clRed);
  EXPECT_THROW(page->Button1Click(nullptr), EInOutError);
  // The limit holds for the whole process, so it is lifted before anything else writes a file.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, SIG_DFL);
  EXPECT_EQ(ReadFile(repo), original);
  EXPECT_TRUE(dialogs->messages.isEmpty());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"default.cls"}));  // no leftovers
  EXPECT_EQ(tree().ColorCount(), 201);  // the change stays in memory
}
