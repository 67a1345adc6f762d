#pragma once
// A popup menu handed to a control from outside (not owned by it): a right click or
// the menu key over the control pops it up at the pointer.

#include <QMenu>
#include <QWidget>

// Attaches Menu to Control, replacing any menu attached before; nullptr detaches.
// The menu is not owned; it must outlive the attachment or be detached first.
void AttachPopupMenu(QWidget* Control, QMenu* Menu);
