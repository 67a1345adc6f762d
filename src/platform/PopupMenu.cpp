/*
 * Pops a menu up on a control's context-menu event through an event filter, kept as a named child
 * of the control so that a later call can find and replace it.
 */
#include "platform/PopupMenu.h"

#include <QContextMenuEvent>
#include <QPointer>

namespace {

const char* const HookName = "tintora_popup_menu_hook";

// Lives as a child of the control, so it goes away with it.
class TPopupMenuHook : public QObject {
 public:
  TPopupMenuHook(QWidget* Control, QMenu* Menu) : QObject(Control), menu_(Menu) {
    setObjectName(HookName);
    Control->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    // Once the menu is deleted, menu_ is null and the event goes on to the control.
    if (Event->type() != QEvent::ContextMenu || !menu_) return QObject::eventFilter(Watched, Event);
    menu_->popup(static_cast<QContextMenuEvent*>(Event)->globalPos());
    return true;
  }

 private:
  QPointer<QMenu> menu_;
};

}  // namespace

void AttachPopupMenu(QWidget* Control, QMenu* Menu) {
  if (!Control) return;
  delete Control->findChild<QObject*>(HookName, Qt::FindDirectChildrenOnly);
  if (Menu) new TPopupMenuHook(Control, Menu);
}
