/*
 * Repositions a container's children from recorded design rectangles as the container grows. A
 * TAnchorLayout is a named child object of its container and filters its events; a resize leads to
 * Arrange, which takes the growth from Growth, places the items through AnchoredRect and then
 * calls OnGrow. Places are computed from the design rectangle, not the current one, so repeated
 * resizes add up no error. For nested containers and tab pages, DesignSize and GrowthOf look
 * outward through the parents.
 */
#include "platform/Anchors.h"

#include <QEvent>
#include <QStackedWidget>
#include <QTabWidget>
#include <QWidget>

#include "platform/PageControl.h"

namespace {

// Find searches by this name, so the constructor must set it or Of would make a second layout for
// the same container.
const char* const kLayoutName = "TAnchorLayout";

// The widget that holds W as a tab page: W's parent, or the parent of the slot a page
// made when first shown sits in.
const QWidget* PageHolder(const QWidget* W) {
  const QWidget* parent = W->parentWidget();
  return qobject_cast<const TPageSlot*>(parent) ? parent->parentWidget() : parent;
}

// How far W is past its design size, or an invalid size when its design size is
// unknown.
QSize GrowthOf(const QWidget* W) {
  if (!W) return {};
  if (const TAnchorLayout* own = TAnchorLayout::Find(W)) {
    const QSize design = own->DesignSize();
    if (design.isValid()) return W->size() - design;
    return {};
  }
  const QWidget* parent = W->parentWidget();
  if (const TAnchorLayout* outer = TAnchorLayout::Find(parent)) {
    const QRect placed = outer->DesignRect(W);
    if (placed.isValid()) return W->size() - placed.size();
  }
  // A tab page grows as its tab widget does: the tab bar and the frame keep their size.
  const QWidget* holder = PageHolder(W);
  if (qobject_cast<const QStackedWidget*>(holder))
    if (const auto* tabs = qobject_cast<const QTabWidget*>(holder->parentWidget())) return GrowthOf(tabs);
  return {};
}

}  // namespace

// For a growth of 50 across, a child at x 10 and 100 wide becomes 150 wide with both sides
// anchored, or moves to x 60 with akRight alone.
QRect AnchoredRect(const QRect& Design, TAnchors Sides, QSize Growth) {
  QRect r = Design;
  if (Sides & akRight) {
    if (Sides & akLeft)
      r.setWidth(r.width() + Growth.width());
    else
      r.translate(Growth.width(), 0);
  }
  if (Sides & akBottom) {
    if (Sides & akTop)
      r.setHeight(r.height() + Growth.height());
    else
      r.translate(0, Growth.height());
  }
  return r;
}

QRect AspectRect(const QSize& Design, const QRect& Room) {
  if (Design.isEmpty() || Room.isEmpty()) return QRect(Room.topLeft(), Design);
  // Compared in whole numbers, so that a room of the design's size gives it exactly.
  const qint64 across = qint64(Room.width()) * Design.height();
  const qint64 down = qint64(Room.height()) * Design.width();
  // The width is the limit here: a 200 by 100 design in a 300 by 200 room compares 30000 with
  // 40000 and gives 300 by 150.
  if (across <= down)
    return QRect(Room.topLeft(), QSize(Room.width(), int(across / Design.width())));
  return QRect(Room.topLeft(), QSize(int(down / Design.height()), Room.height()));
}

TAnchorLayout::TAnchorLayout(QWidget* Container) : QObject(Container), container_(Container) {
  setObjectName(QString::fromLatin1(kLayoutName));
  Container->installEventFilter(this);
}

TAnchorLayout& TAnchorLayout::Of(QWidget* Container) {
  if (TAnchorLayout* found = Find(Container)) return *found;
  return *new TAnchorLayout(Container);
}

TAnchorLayout* TAnchorLayout::Find(const QWidget* Container) {
  if (!Container) return nullptr;
  return Container->findChild<TAnchorLayout*>(QString::fromLatin1(kLayoutName), Qt::FindDirectChildrenOnly);
}

void TAnchorLayout::Anchor(QWidget* Child, TAnchors Sides) {
  for (TItem& item : items_) {
    if (item.Child != Child) continue;
    item.Sides = Sides;
    return;
  }
  // The present geometry becomes the design place, so anchor children before the container grows.
  items_.push_back(TItem{Child, Child->geometry(), Sides});
}

void TAnchorLayout::AnchorWithin(const QRect& Area, TAnchors Sides) {
  for (QWidget* child : container_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (child->isWindow() || DesignRect(child).isValid() || !Area.contains(child->geometry())) continue;
    Anchor(child, Sides);
  }
}

QRect TAnchorLayout::DesignRect(const QWidget* Child) const {
  for (const TItem& item : items_)
    if (item.Child == Child) return item.Design;
  return {};
}

QSize TAnchorLayout::DesignSize() const {
  if (designSize_.isValid()) return designSize_;
  if (const TAnchorLayout* outer = Find(container_->parentWidget())) {
    const QRect placed = outer->DesignRect(container_);
    if (placed.isValid()) return placed.size();
  }
  const QWidget* holder = PageHolder(container_);
  if (qobject_cast<const QStackedWidget*>(holder)) {
    const QSize grown = GrowthOf(holder->parentWidget());
    // A page now 500 wide in a tab widget that has grown by 100 was designed 400 wide.
    if (grown.isValid() && qobject_cast<const QTabWidget*>(holder->parentWidget())) return container_->size() - grown;
  }
  return {};
}

QSize TAnchorLayout::Growth() const {
  const QSize design = DesignSize();
  if (!design.isValid()) return {0, 0};
  // Each direction is cut off at zero separately: design 400 by 300 at size 450 by 280 gives (50,
  // 0).
  return (container_->size() - design).expandedTo(QSize(0, 0));
}

void TAnchorLayout::Arrange() {
  const QSize growth = Growth();
  if (growth == placedFor_) return;
  // Stored before anything moves, so a nested call with the same growth returns at once.
  placedFor_ = growth;
  // A destroyed child leaves a null QPointer in its item, which is passed over.
  for (const TItem& item : items_)
    if (item.Child) item.Child->setGeometry(AnchoredRect(item.Design, item.Sides, growth));
  if (OnGrow) OnGrow(growth);
}

bool TAnchorLayout::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == container_ && Event->type() == QEvent::Resize) Arrange();
  return QObject::eventFilter(Watched, Event);
}
