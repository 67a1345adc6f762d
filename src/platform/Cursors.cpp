/*
 * Applies a stored cursor number to a widget; unsetting lets the parent's cursor show.
 */
#include "platform/Cursors.h"

void SetControlCursor(QWidget* Control, TCursor Cursor) {
  if (!Control) return;
  if (Cursor <= crDefault || Cursor > Qt::LastCursor) {
    Control->unsetCursor();
    return;
  }
  Control->setCursor(QCursor(static_cast<Qt::CursorShape>(Cursor)));
}
