#include "platform/PageControl.h"

#include <QShortcut>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>

TPageSlot::TPageSlot(std::function<QWidget*()> Make, QWidget* Parent) : QWidget(Parent), make_(std::move(Make)) {}

QWidget* TPageSlot::Page() {
  if (!page_) {
    page_ = make_();
    make_ = nullptr;
    page_->setParent(this);
    // Its controls follow the tab in the focus order, as those of a page made at once.
    QWidget::setTabOrder(this, page_);
    page_->setGeometry(rect());
    page_->show();
  }
  return page_;
}

void TPageSlot::resizeEvent(QResizeEvent*) {
  if (page_) page_->setGeometry(rect());
}

TPageControl::TPageControl(QWidget* Parent) : QTabWidget(Parent) {
  setUsesScrollButtons(true);
  // Connected first, so a deferred page is made before anyone hears of its showing.
  connect(this, &QTabWidget::currentChanged, this, [this](int Index) {
    if (auto* slot = qobject_cast<TPageSlot*>(widget(Index))) slot->Page();
  });
  // The arrow keys move between the tabs: the scroll arrows are no stops of Tab.
  for (QToolButton* b : tabBar()->findChildren<QToolButton*>()) b->setFocusPolicy(Qt::NoFocus);
}

QWidget* TPageControl::AddPage(QWidget* Page, const QString& Caption) {
  addTab(Page, Caption);
  return Page;
}

TPageSlot* TPageControl::AddDeferredPage(std::function<QWidget*()> Make, const QString& Caption) {
  auto* slot = new TPageSlot(std::move(Make));
  addTab(slot, Caption);
  return slot;
}

int TPageControl::TabIndex(QWidget* Page) const {
  const int i = indexOf(Page);
  if (i >= 0 || !Page) return i;
  return qobject_cast<TPageSlot*>(Page->parentWidget()) ? indexOf(Page->parentWidget()) : -1;
}

QWidget* TPageControl::ActivePage() const {
  QWidget* page = currentWidget();
  if (auto* slot = qobject_cast<TPageSlot*>(page)) return slot->Page();
  return page;
}

QString TPageControl::Caption(QWidget* Page) const { return tabText(TabIndex(Page)); }

void TPageControl::SetPageIndex(QWidget* Page, int Index) {
  const int from = TabIndex(Page);
  if (from < 0) return;
  const int to = std::clamp(Index, 0, count() - 1);
  if (from != to) tabBar()->moveTab(from, to);
}

bool TPageControl::TabVisible(QWidget* Page) const {
  const int i = TabIndex(Page);
  return i >= 0 && isTabVisible(i);
}

void TPageControl::SetTabVisible(QWidget* Page, bool Visible) {
  const int i = TabIndex(Page);
  if (i >= 0) setTabVisible(i, Visible);
}

void TPageControl::SetActivePageIndex(int Index) {
  if (Index >= 0 && Index < count()) setCurrentIndex(Index);
}

void TPageControl::SetActivePage(QWidget* Page) {
  const int i = TabIndex(Page);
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
