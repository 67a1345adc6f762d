// Every page one click away: the list at the end of the tab strip names each shown
// page, chooses it, and leads to View Settings; hidden pages are neither listed nor made.
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/MainForm.h"
#include "app/SettingsForm.h"
#include "platform/PageControl.h"
#include "app/SchemesPage.h"

namespace {

struct PageList : ::testing::Test {
  QTemporaryDir dir;
  std::unique_ptr<TfrmMain> form;
  void SetUp() override {
    // As the program makes its pages: each when its tab is first shown.
    form = std::make_unique<TfrmMain>(dir.path(), nullptr, TfrmMain::pmWhenShown);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }
  TPageControl& pages() { return *form->PageControl; }
  // Opens the list from its button and returns it.
  QMenu* OpenList() {
    QTest::mouseClick(pages().PageListButton(), Qt::LeftButton);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    EXPECT_NE(menu, nullptr);
    return menu;
  }
  static QStringList Texts(const QMenu& Menu) {
    QStringList texts;
    for (QAction* a : Menu.actions())
      if (!a->isSeparator()) texts << a->text();
    return texts;
  }
};

TEST_F(PageList, EachShownPageIsOneClickAwayAndItsTabComesIntoView) {
  const QRect strip = pages().tabBar()->rect();
  for (int i = 0; i < pages().PageCount(); ++i) {
    SCOPED_TRACE(pages().tabText(i).toStdString());
    QMenu* menu = OpenList();
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> items = menu->actions();
    ASSERT_GT(items.size(), i);
    EXPECT_EQ(items[i]->text(), pages().tabText(i));
    items[i]->trigger();
    menu->close();
    QApplication::processEvents();
    EXPECT_EQ(pages().ActivePageIndex(), i);
    // The chosen page's tab is shown whole, not scrolled away or cut at an arrow.
    const QRect tab = pages().tabBar()->tabRect(i);
    EXPECT_TRUE(strip.contains(tab)) << "tab at " << tab.x() << ".." << tab.right() << " in " << strip.width();
    // The list marks the page that shows.
    menu = OpenList();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->actions()[i]->isChecked());
    const QList<QAction*> listed = menu->actions();
    EXPECT_EQ(std::count_if(listed.begin(), listed.end(), [](QAction* a) { return a->isChecked(); }), 1);
    menu->close();
  }
}

TEST_F(PageList, AHiddenPageIsNotListedNorMadeAndTheLastItemOpensViewSettings) {
  pages().SetTabVisible(pages().Pages(11), false);  // Schemes
  QMenu* menu = OpenList();
  ASSERT_NE(menu, nullptr);
  const QStringList texts = Texts(*menu);
  EXPECT_FALSE(texts.contains(QStringLiteral("Schemes")));
  EXPECT_EQ(texts.size(), 12);  // eleven pages and the way to View Settings
  EXPECT_EQ(texts.last(), QStringLiteral("Show, Hide and Order Pages..."));
  EXPECT_EQ(form->shSchemes, nullptr);

  bool opened = false;
  QTimer::singleShot(0, form.get(), [&] {
    opened = QApplication::activeModalWidget() == form->frmSettings;
    form->frmSettings->reject();
  });
  menu->actions().last()->trigger();
  menu->close();
  EXPECT_TRUE(opened);
  EXPECT_EQ(form->shSchemes, nullptr);
}

TEST_F(PageList, ARightClickOnTheTabsOpensTheSameList) {
  QTabBar* bar = pages().tabBar();
  const QPoint at = bar->tabRect(0).center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, at, bar->mapToGlobal(at));
  QTimer::singleShot(0, form.get(), [this] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Texts(*menu).first(), QStringLiteral("SLH Box"));
    EXPECT_EQ(Texts(*menu).size(), 13);
    menu->close();
  });
  QApplication::sendEvent(bar, &event);
}

}  // namespace
