// Nothing the user kept is lost: an import that fails changes nothing, the file an
// import replaces is kept as a backup, and every step of the repository can be undone
// and redone with the file following the list.
#include <gtest/gtest.h>

#include <QMenu>
#include <memory>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include "FakeDialogs.h"
#include "RepositoryFixtures.h"
#include "TestFiles.h"
#include "app/RepositoryPage.h"
#include "core/Exceptions.h"
#include "core/RGBHSLUtils.h"
#include "swatches/mbColorList.h"
#include "swatches/mbColorPreview.h"

namespace {

using RepositoryUndo = RepositoryWithTwoColors;

}  // namespace

TEST_F(RepositoryUndo, AnImportThatDoesNotReadWholeChangesNothing) {
  const struct {
    const char* name;
    // The binary case passes its length, 16, because it contains zero bytes, and a plain C string
    // would end at the first of them.
    QByteArray bytes;
    int badLine;  // 0: the import succeeds
    // The list after a successful import. It stays empty for the failing cases, which are checked
    // against the two starting entries instead.
    QStringList names;
  } cases[] = {
      {"colors.cls", "x|10\r\ny|20\r\n", 0, {"x", "y"}},
      {"empty.cls", "", 0, {}},
      {"palette.gpl", "GIMP Palette\nName: Web\n#\n255 0 0\tRed\n", 0, {"Red"}},
      {"gimp-inside.cls", "GIMP Palette\n0 0 255\tBlue\n", 0, {"Blue"}},
      {"binary.cls", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), 1, {}},
      {"broken.cls", "a|1\r\nb|2\r\nc|three\r\nd|4\r\n", 3, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case needs the two starting entries, an empty undo stack and no backup yet; otherwise
    // the count of one step and the plain .bak name would depend on the cases before it.
    SetUp();
    const QString file = Fixture(c.name, c.bytes);
    if (c.badLine == 0) {
      page->ImportColorList(file);
      EXPECT_EQ(Names(), c.names);
      EXPECT_EQ(page->UndoStack()->count(), 1);
      EXPECT_EQ(ReadFile(repo), ListText());  // written at once
      EXPECT_EQ(ReadFile(repo + ".bak"), "mine|1\r\nkept|2\r\n");
    } else {
      try {
        page->ImportColorList(file);
        // Unlike FAIL, this doesn't return from the test, so the remaining cases still run.
        ADD_FAILURE() << "no error";
      } catch (const EConvertError& e) {
        const QString message = QString::fromUtf8(e.what());
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(file))) << e.what();
        EXPECT_TRUE(message.contains(QStringLiteral("line %1 ").arg(c.badLine))) << e.what();
      }
      // Entries a and b of the broken file were good but are not taken over. An import is all or
      // nothing, while LoadColorList keeps what it read before the bad line.
      EXPECT_EQ(Names(), (QStringList{"mine", "kept"}));
      EXPECT_EQ(page->UndoStack()->count(), 0);
      EXPECT_EQ(ReadFile(repo), "mine|1\r\nkept|2\r\n");
    }
  }
}

TEST_F(RepositoryUndo, AnImportIsWrittenAtOnceKeepingTheReplacedFile) {
  page->ImportColorList(Fixture("other.cls", "x|10\r\n"));
  EXPECT_EQ(ReadFile(repo), "x|10\r\n");
  EXPECT_EQ(ReadFile(repo + ".bak"), "mine|1\r\nkept|2\r\n");
  ASSERT_EQ(dialogs->messages.size(), 1);
  EXPECT_TRUE(dialogs->messages[0].contains(QDir::toNativeSeparators(repo + ".bak")));

  // The next write keeps no further copy.
  preview.SetColor(RGB(1, 2, 3));
  page->Button1Click(nullptr);
  // The value is 1 + 2 * 256 + 3 * 65536 = 197121.
  EXPECT_EQ(ReadFile(repo), "x|10\r\n#010203|197121\r\n");
  EXPECT_EQ(dialogs->messages[1], "The color has successfuly been added to the repository!");
  EXPECT_FALSE(QFile::exists(repo + ".1.bak"));

  // A second import is kept again, beside the first backup; undone, the list and the
  // file are as before it.
  page->ImportColorList(Fixture("third.cls", "z|30\r\n"));
  // The second backup holds the file as it was just before this import, including the color kept
  // in between.
  EXPECT_EQ(ReadFile(repo + ".1.bak"), "x|10\r\n#010203|197121\r\n");
  ASSERT_EQ(dialogs->messages.size(), 3);
  EXPECT_TRUE(dialogs->messages[2].contains(QDir::toNativeSeparators(repo + ".1.bak")));
  EXPECT_EQ(page->actUndo->text(), "Undo Import");
  page->Undo();
  EXPECT_EQ(ReadFile(repo), "x|10\r\n#010203|197121\r\n");
}

// The list is recorded before the first step and after each one, so lists[i] is the state before
// step i and lists[i + 1] the state after it. Undo walks these records backwards and redo
// forwards, comparing the file with the list at every stop.
TEST_F(RepositoryUndo, TenMixedStepsUndoAndRedoWithTheFileFollowing) {
  const QString other = Fixture("other.cls", "p|100\r\nq|200\r\nr|300\r\n");
  const QString single = Fixture("single.cls", "s|5\r\n");
  int colors = 0;
  const auto keep = [&] {
    // The counter goes up with each call, giving red 10, 20 and 30, so no two kept colors are
    // alike and a step restored in the wrong place shows.
    preview.SetColor(RGB(10 * ++colors, 0, 0));
    page->Button1Click(nullptr);
  };
  const auto rename = [&](int row, const char* name) {
    tree().SetItemIndex(row);
    dialogs->inputs.enqueue(QString::fromLatin1(name));
    page->btnRenameClick(nullptr);
  };
  const auto remove = [&](int row) {
    tree().SetItemIndex(row);
    page->btnDeleteClick(nullptr);
  };
  // Each name is the text the undo action must show after that step. The row numbers depend on the
  // order: the first import leaves p, q, r; keeping a color makes four entries, deleting row 0
  // leaves three, and renaming row 2 then hits the kept color. The last import leaves just s, and
  // the final delete empties the list.
  const std::vector<std::pair<const char*, std::function<void()>>> steps = {
      {"Keep Color", keep},
      {"Rename", [&] { rename(0, "first"); }},
      {"Delete", [&] { remove(1); }},
      {"Import", [&] { page->ImportColorList(other); }},
      {"Keep Color", keep},
      {"Delete", [&] { remove(0); }},
      {"Rename", [&] { rename(2, "third"); }},
      {"Keep Color", keep},
      {"Import", [&] { page->ImportColorList(single); }},
      {"Delete", [&] { remove(0); }},
  };
  std::vector<std::vector<TmbColor>> lists{tree().Colors};
  for (const auto& [name, step] : steps) {
    step();
    lists.push_back(tree().Colors);
    EXPECT_EQ(page->actUndo->text(), QStringLiteral("Undo %1").arg(QString::fromLatin1(name)));
  }
  const auto same = [](const std::vector<TmbColor>& a, const std::vector<TmbColor>& b) {
    // Equal sizes are needed before the loop, which uses the indexes of a on b.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (a[i].Name != b[i].Name || a[i].Value != b[i].Value) return false;
    return true;
  };
  // The index is signed because the loop ends when it drops below 0, which an unsigned one can't
  // do.
  for (int i = int(steps.size()) - 1; i >= 0; --i) {
    SCOPED_TRACE(i);
    page->Undo();
    EXPECT_TRUE(same(tree().Colors, lists[i]));
    EXPECT_EQ(Names().size(), int(lists[i].size()));
    EXPECT_EQ(ReadFile(repo), ListText());
  }
  EXPECT_EQ(ReadFile(repo), "mine|1\r\nkept|2\r\n");
  // After as many undos as there were steps, nothing may be left to undo.
  EXPECT_FALSE(page->actUndo->isEnabled());
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    // After i redos the action must name step i, the next one to come back.
    EXPECT_EQ(page->actRedo->text(), QStringLiteral("Redo %1").arg(QString::fromLatin1(steps[i].first)));
    page->Redo();
    EXPECT_TRUE(same(tree().Colors, lists[i + 1]));
    EXPECT_EQ(ReadFile(repo), ListText());
  }
  EXPECT_TRUE(dialogs->errors.isEmpty()) << dialogs->errors.join('\n').toStdString();
}

TEST_F(RepositoryUndo, KeysAndTheListsMenuUndoAndRedo) {
  page->resize(400, 300);
  page->show();
  // Key presses reach the list's shortcuts through a shown window with the focus in the list, so
  // both are set up before any key is sent.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
  tree().setFocus();
  tree().SetItemIndex(0);
  page->btnDeleteClick(nullptr);
  EXPECT_EQ(Names(), QStringList{"kept"});
  EXPECT_TRUE(tree().actions().contains(page->actUndo));
  EXPECT_TRUE(tree().actions().contains(page->actRedo));
  EXPECT_EQ(tree().contextMenuPolicy(), Qt::CustomContextMenu);
  // The caller owns the menu that ListMenu returns; the pointer deletes it at the end of the test.
  const std::unique_ptr<QMenu> menu(page->ListMenu());
  EXPECT_TRUE(menu->actions().contains(page->actUndo));
  EXPECT_TRUE(menu->actions().contains(page->actRedo));

  // Each press starts from the list the one before it left: undo, redo, undo, redo, with both key
  // combinations for redo tried.
  const struct {
    QKeySequence keys;
    QStringList names;
  } presses[] = {{QKeySequence(Qt::CTRL | Qt::Key_Z), {"mine", "kept"}},
                 {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), {"kept"}},
                 {QKeySequence(Qt::CTRL | Qt::Key_Z), {"mine", "kept"}},
                 {QKeySequence(Qt::CTRL | Qt::Key_Y), {"kept"}}};
  for (const auto& p : presses) {
    QTest::keySequence(&tree(), p.keys);
    EXPECT_EQ(Names(), p.names) << p.keys.toString().toStdString();
    EXPECT_EQ(ReadFile(repo), ListText());
  }
}

TEST_F(RepositoryUndo, KeepColorWithNoColorStoresNothing) {
  // The two literals have bits set above the 24 that hold red, green and blue, so they are not
  // plain colors and must be refused like clNone.
  for (TColor none : {clNone, TColor(0x20000000), TColor(0x80000005)}) {
    preview.SetColor(none);
    page->Button1Click(nullptr);
  }
  EXPECT_EQ(dialogs->messages, QStringList(3, QStringLiteral("There is no color to keep.")));
  EXPECT_EQ(Names(), (QStringList{"mine", "kept"}));
  EXPECT_EQ(ReadFile(repo), "mine|1\r\nkept|2\r\n");
  // A refused color must not leave an undo step that would appear to do nothing.
  EXPECT_EQ(page->UndoStack()->count(), 0);
}
