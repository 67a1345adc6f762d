#include "platform/PageControl.h"

#include <QShortcut>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>

TPageControl::TPageControl(QWidget* Parent) : QTabWidget(Parent) {
  setUsesScrollButtons(true);
  // The arrow keys move between the tabs: the scroll arrows are no stops of Tab.
  for (QToolButton* b : tabBar()->findChildren<QToolButton*>()) b->setFocusPolicy(Qt::NoFocus);
}

QWidget* TPageControl::AddPage(QWidget* Page, const QString& Caption) {
  addTab(Page, Caption);
  return Page;
}

QString TPageControl::Caption(QWidget* Page) const { return tabText(indexOf(Page)); }

void TPageControl::SetPageIndex(QWidget* Page, int Index) {
  const int from = indexOf(Page);
  if (from < 0) return;
  const int to = std::clamp(Index, 0, count() - 1);
  if (from != to) tabBar()->moveTab(from, to);
}

bool TPageControl::TabVisible(QWidget* Page) const {
  const int i = indexOf(Page);
  return i >= 0 && isTabVisible(i);
}

void TPageControl::SetTabVisible(QWidget* Page, bool Visible) {
  const int i = indexOf(Page);
  if (i >= 0) setTabVisible(i, Visible);
}

void TPageControl::SetActivePageIndex(int Index) {
  if (Index >= 0 && Index < count()) setCurrentIndex(Index);
}

void TPageControl::SetActivePage(QWidget* Page) {
  const int i = indexOf(Page);
  if (i >= 0) setCurrentIndex(i);
}

bool TPageControl::ShowShownPage(int N) {
  int shown = -1;
  for (int i = 0; i < count(); ++i) {
    if (!isTabVisible(i) || ++shown != N) continue;
    setCurrentIndex(i);
    // The first control of the page in its tab order takes the focus.
    QWidget* page = widget(i);
    for (QWidget* w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain()) {
      if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(page) && w->isEnabled()) {
        w->setFocus(Qt::ShortcutFocusReason);
        break;
      }
    }
    return true;
  }
  return false;
}

void TPageControl::AddPageShortcuts() {
  static constexpr Qt::Key kDigits[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5,
                                        Qt::Key_6, Qt::Key_7, Qt::Key_8, Qt::Key_9, Qt::Key_0};
  for (int n = 0; n < 10; ++n) {
    auto* s = new QShortcut(QKeySequence(Qt::ALT | kDigits[n]), window());
    connect(s, &QShortcut::activated, this, [this, n] { ShowShownPage(n); });
  }
}
