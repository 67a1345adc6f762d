// For the end-to-end tests: announces a display profile on the X server as a color
// manager would, by setting the root window's _ICC_PROFILE to its bytes.
//   tintora_icc_helper p3|p3-cut|printer|empty   sets the property to that profile
// (a Display P3 profile made with LittleCMS, the same cut short, a printer's, no bytes).

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/DisplayProfileFixtures.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s p3|p3-cut|printer|empty\n", argv[0]);
    return 2;
  }
  const std::string kind = argv[1];
  std::vector<std::uint8_t> bytes;
  if (kind == "p3" || kind == "p3-cut") bytes = fixtures::DisplayP3Profile();
  if (kind == "p3-cut") bytes.resize(bytes.size() / 2);
  if (kind == "printer") bytes = fixtures::PrinterClassProfile();
  int screen = 0;
  xcb_connection_t* c = xcb_connect(nullptr, &screen);
  if (xcb_connection_has_error(c)) return 1;
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
  for (int i = 0; i < screen; ++i) xcb_screen_next(&it);
  const char name[] = "_ICC_PROFILE";
  xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr);
  if (!atom) return 1;
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, it.data->root, atom->atom, XCB_ATOM_CARDINAL, 8,
                      static_cast<std::uint32_t>(bytes.size()), bytes.data());
  std::free(atom);
  std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));  // done before we leave
  xcb_disconnect(c);
  return 0;
}
