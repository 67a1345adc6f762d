#include "platform/PageControl.h"

#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QMenu>
#include <QShortcut>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>

namespace {

// Tabs with half the style's padding beside their captions: twelve pages share a strip
// of 420 pixels, and every tab that fits whole saves a trip to the arrows or the list.
// The tab bar's own style, the application's with that one measure changed, so the
// captions are laid out and drawn with the same padding.
class TCompactTabStyle : public QProxyStyle {
 public:
  TCompactTabStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}
  int pixelMetric(PixelMetric Metric, const QStyleOption* Option, const QWidget* Widget) const override {
    const int value = QProxyStyle::pixelMetric(Metric, Option, Widget);
    return Metric == PM_TabBarTabHSpace ? value / 2 : value;
  }
};

}  // namespace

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
  auto* bar = new QTabBar(this);
  auto* compact = new TCompactTabStyle;
  compact->setParent(bar);
  bar->setStyle(compact);
  setTabBar(bar);
  setUsesScrollButtons(true);
  listButton_ = new QToolButton(this);
  listButton_->setObjectName(QStringLiteral("PageListButton"));
  listButton_->setArrowType(Qt::DownArrow);
  listButton_->setAutoRaise(true);
  listButton_->setToolTip(QStringLiteral("All pages"));
  listButton_->setAccessibleName(QStringLiteral("All pages"));
  listButton_->setFocusPolicy(Qt::NoFocus);
  // Opened by hand rather than as the button's own menu, which would add a second
  // arrow beside the button's.
  auto* list = new QMenu(listButton_);
  list->setObjectName(QStringLiteral("PageList"));
  connect(listButton_, &QToolButton::clicked, this, [this, list] {
    FillPageList(*list);
    list->popup(listButton_->mapToGlobal(QPoint(listButton_->width() - list->sizeHint().width(), listButton_->height())));
  });
  setCornerWidget(listButton_, Qt::TopRightCorner);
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

void TPageControl::FillPageList(QMenu& Menu) {
  Menu.clear();
  qDeleteAll(Menu.findChildren<QActionGroup*>(QString(), Qt::FindDirectChildrenOnly));
  // One page shows at a time: the items read as a choice of one.
  auto* group = new QActionGroup(&Menu);
  for (int i = 0; i < count(); ++i) {
    if (!isTabVisible(i)) continue;  // a hidden page is never made from here
    QAction* a = Menu.addAction(tabText(i));
    a->setCheckable(true);
    a->setActionGroup(group);
    a->setChecked(i == currentIndex());
    QWidget* page = widget(i);
    connect(a, &QAction::triggered, this, [this, page] { SetActivePage(page); });
  }
  if (OnArrangePages) {
    Menu.addSeparator();
    QAction* arrange = Menu.addAction(QStringLiteral("Show, Hide and Order Pages..."));
    arrange->setObjectName(QStringLiteral("ArrangePages"));
    connect(arrange, &QAction::triggered, this, [this] {
      if (OnArrangePages) OnArrangePages(this);
    });
  }
}

void TPageControl::contextMenuEvent(QContextMenuEvent* Event) {
  if (!tabBar()->geometry().contains(Event->pos())) return QTabWidget::contextMenuEvent(Event);
  QMenu menu(this);
  FillPageList(menu);
  menu.exec(Event->globalPos());
}

void TPageControl::AddPageShortcuts() {
  static constexpr Qt::Key kDigits[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5,
                                        Qt::Key_6, Qt::Key_7, Qt::Key_8, Qt::Key_9, Qt::Key_0};
  for (int n = 0; n < 10; ++n) {
    auto* s = new QShortcut(QKeySequence(Qt::ALT | kDigits[n]), window());
    connect(s, &QShortcut::activated, this, [this, n] { ShowShownPage(n); });
  }
}
