#include "platform/PageControl.h"

#include <QTabBar>
#include <algorithm>

TPageControl::TPageControl(QWidget* Parent) : QTabWidget(Parent) { setUsesScrollButtons(true); }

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
