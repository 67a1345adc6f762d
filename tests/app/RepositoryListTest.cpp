/*
 * Drives the repository page's color list as a user would, through its context menu, the keyboard
 * and the page's button handlers, and checks the outcome in the list, the clipboard, the current
 * color and the saved file. Each test starts from a freshly written file of 43 colors, loaded into
 * a page that is really on screen, since row counts, scrolling and pixel checks depend on a
 * laid-out window. The tests address rows by number: 0 to 39 are grays, 40 is Sky, 41 Sand and 42
 * Deep Sky, so a change to that file shifts the expected numbers. Questions the page asks are
 * answered from a queue filled beforehand.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>
#include <QUndoStack>
#include <memory>

#include "RepositoryFixtures.h"
#include "core/CopyTemplates.h"
#include "app/RepositoryPage.h"
#include "swatches/mbColorList.h"
#include "swatches/mbColorPreview.h"

namespace {

struct RepositoryList : RepositoryPageFixture {
  void SetUp() override {
    RepositoryPageFixture::SetUp();
    // Forty colors, then three names for the search.
    QByteArray text;
    // Multiplying by 0x010101 puts the same number in all three channels, so row 10 is #0a0a0a,
    // which the hex search relies on.
    for (int i = 0; i < 40; ++i) text += "Gray " + QByteArray::number(i) + "|" + QByteArray::number(i * 0x010101) + "\r\n";
    // Values keep red in the lowest byte: 16748574 is 0xFF901E, shown as #1e90ff.
    text += "Sky|16748574\r\nSand|8696052\r\nDeep Sky|16760576\r\n";
    WriteFile(repo, text);
    page->LoadColorList(repo);
    page->resize(400, 300);
    page->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
  }
  // Looks only at the menu's own entries, not inside submenus, and gives null when no entry has
  // that name.
  QAction* MenuAction(QMenu& Menu, const QString& Name) {
    for (QAction* a : Menu.actions())
      if (a->objectName() == Name) return a;
    return nullptr;
  }
};

}  // namespace

TEST_F(RepositoryList, RowsShowTheHexAtTheRightAndUseTheListsHeight) {
  EXPECT_TRUE(tree().ShowValues());
  EXPECT_GE(tree().VisibleRows(), 8);
  EXPECT_EQ(ColorListHex(16748574), "#1e90ff");
  // The hex column: text pixels at the row's right end, which a list without it leaves plain.
  const auto inkAtRight = [&] {
    const QImage shot = tree().viewport()->grab().toImage();
    // A strip of the first row, from 60 to 7 pixels before the right edge, with two pixels left
    // out above and below.
    const QRect r(shot.width() - 60, 2, 54, tree().ItemHeight() - 4);
    // The background is sampled 3 pixels from the edge, outside the strip, so the text cannot be
    // taken for it.
    const QRgb back = shot.pixel(shot.width() - 3, tree().ItemHeight() / 2);
    int ink = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) ink += shot.pixel(x, y) != back;
    return ink;
  };
  EXPECT_GT(inkAtRight(), 20);
  tree().SetShowValues(false);
  EXPECT_EQ(inkAtRight(), 0);
}

TEST_F(RepositoryList, MenuCopiesMakesCurrentRenamesDeletesAndUndoes) {
  tree().SetItemIndex(40);  // Sky
  std::unique_ptr<QMenu> menu(page->ListMenu());
  QMenu* copyAs = menu->findChild<QMenu*>(QStringLiteral("CopyAsMenu"));
  ASSERT_NE(copyAs, nullptr);
  ASSERT_EQ(copyAs->actions().size(), int(CopyFormatList().size()));  // every copy format
  // Formats are picked by position, so reordering the built-in list breaks these two lines.
  copyAs->actions()[1]->trigger();          // #rrggbb
  EXPECT_EQ(QApplication::clipboard()->text(), "#1e90ff");
  copyAs->actions()[8]->trigger();          // hsl()
  EXPECT_EQ(QApplication::clipboard()->text(), "hsl(210, 100%, 56%)");

  MenuAction(*menu, "actMakeCurrent")->trigger();
  EXPECT_EQ(preview.Color(), 16748574);

  // Queued before the trigger, because renaming asks for the name while the action runs.
  dialogs->inputs.enqueue(QStringLiteral("Dodger"));
  MenuAction(*menu, "actRename")->trigger();
  EXPECT_EQ(tree().Colors[40].Name, "Dodger");

  tree().SetItemIndex(41);
  std::unique_ptr<QMenu> second(page->ListMenu());
  MenuAction(*second, "actDelete")->trigger();
  // 43 less one; Deep Sky moves up from 42 into the freed row 41.
  EXPECT_EQ(tree().ColorCount(), 42);
  EXPECT_EQ(tree().Colors[41].Name, "Deep Sky");
  ASSERT_TRUE(second->actions().contains(page->actUndo));
  page->actUndo->trigger();
  EXPECT_EQ(tree().Colors[41].Name, "Sand");
  // The file must follow the undo as well: Sand is back right after the renamed row, so only the
  // delete was undone.
  EXPECT_TRUE(ReadFile(repo).contains("Dodger|16748574\r\nSand|"));
}

TEST_F(RepositoryList, DeleteKeyDeletesUndoably) {
  tree().setFocus();
  tree().SetItemIndex(1);
  QTest::keyClick(&tree(), Qt::Key_Delete);
  EXPECT_EQ(tree().ColorCount(), 42);
  EXPECT_EQ(tree().Colors[1].Name, "Gray 2");
  QTest::keyClick(&tree(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(tree().Colors[1].Name, "Gray 1");
}

// Entries whose name starts with the text win over those that merely contain it, even when that
// means wrapping: from 41, "sky" passes over Deep Sky at 42 and returns to 40. The search includes
// the row it starts from, and gives -1 when nothing matches.
TEST_F(RepositoryList, TypingFindsByNameThenByHex) {
  struct TCase { const char* Typed; int From; int Expected; };
  const TCase cases[] = {
      {"sky", 0, 40},      // start of a name, letter case aside
      {"s", 41, 41},       // from the given entry on
      {"sky", 41, 40},     // a name's start before a name that holds it, wrapping round
      {"p s", 0, 42},      // "Deep Sky" holds it
      {"#1e9", 0, 40},     // hex
      {"0a0a0a", 0, 10},
      {"gray 3", 0, 3},
      {"violet", 0, -1},
  };
  for (const TCase& c : cases) EXPECT_EQ(tree().FindEntry(QString::fromLatin1(c.Typed), c.From), c.Expected) << c.Typed;

  tree().setFocus();
  tree().SetItemIndex(0);
  // The two keys must join into one search: "s" alone would stop at Sky, and "a" alone is found in
  // the grays.
  QTest::keyClicks(&tree(), QStringLiteral("sa"));
  EXPECT_EQ(tree().ItemIndex(), 41);
  EXPECT_GE(41, tree().TopIndex());
  EXPECT_LT(41, tree().TopIndex() + tree().VisibleRows());
}

TEST_F(RepositoryList, KeepAndRenameScrollTheirRowIntoView) {
  tree().SetItemIndex(0);
  preview.SetColor(RGB(1, 2, 3));
  page->Button1Click(nullptr);
  // A kept color is added at the end, far below the selected row 0, so the list has to scroll
  // without moving the selection.
  const int kept = tree().ColorCount() - 1;
  EXPECT_EQ(tree().ItemIndex(), 0);  // the selection rule of every save
  EXPECT_GE(kept, tree().TopIndex());
  EXPECT_LT(kept, tree().TopIndex() + tree().VisibleRows());

  // Back to the top, so the scroll left by the keep cannot stand in for the one being tested here.
  tree().SetTopIndex(0);
  tree().SetItemIndex(30);
  dialogs->inputs.enqueue(QStringLiteral("Thirty"));
  page->btnRenameClick(nullptr);
  EXPECT_EQ(tree().Colors[30].Name, "Thirty");
  EXPECT_GE(30, tree().TopIndex());
  EXPECT_LT(30, tree().TopIndex() + tree().VisibleRows());
}

TEST_F(RepositoryList, NameKeptColorsNamesByTheNearestName) {
  preview.SetColor(RGB(30, 144, 255));
  page->Button1Click(nullptr);
  EXPECT_EQ(tree().Colors.back().Name, "#1e90ff");
  // Read at the time of each keep: the same color is saved first under its hex text, then under a
  // name.
  page->NameKeptColors = true;
  page->Button1Click(nullptr);
  EXPECT_EQ(tree().Colors.back().Name, "Dodger Blue");
}
