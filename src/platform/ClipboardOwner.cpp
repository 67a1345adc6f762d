/*
 * Asks the X server whether the clipboard manager selection has an owner; without an application
 * object or an X11 connection the answer is false.
 */
#include "platform/ClipboardOwner.h"

#include <QGuiApplication>
#include <cstdlib>
#include <xcb/xcb.h>

bool ClipboardManagerPresent() {
  if (!qGuiApp) return false;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* conn = x11 ? x11->connection() : nullptr;
  if (!conn) return false;
  static const char kName[] = "CLIPBOARD_MANAGER";
  // The 1 means only if it exists, so asking does not create the atom.
  xcb_intern_atom_reply_t* atom =
      xcb_intern_atom_reply(conn, xcb_intern_atom(conn, 1, sizeof kName - 1, kName), nullptr);
  if (!atom) return false;
  const xcb_atom_t name = atom->atom;
  free(atom);
  if (name == XCB_ATOM_NONE) return false;  // never interned: nobody ever owned it
  xcb_get_selection_owner_reply_t* owner =
      xcb_get_selection_owner_reply(conn, xcb_get_selection_owner(conn, name), nullptr);
  const bool present = owner && owner->owner != XCB_NONE;
  // The caller owns xcb replies; free accepts null.
  free(owner);
  return present;
}
