/*
 * Checks PlatformThemeFor against a table of desktop names: XFCE, in lower case too, MATE,
 * X-Cinnamon and LXDE give "gnome", while KDE, sway, Unity and the names with GNOME do not, nor
 * does XFCE once Chosen is set.
 */
#include "platform/PlatformTheme.h"

#include <gtest/gtest.h>

TEST(PlatformThemeTest, GtkDesktopsOtherThanGnomeGetTheBuiltInTheme) {
  struct Case { const char* Desktop; bool Chosen; const char* Theme; };
  const Case cases[] = {
      {"XFCE", false, "gnome"},       {"MATE", false, "gnome"},         {"X-Cinnamon", false, "gnome"},
      {"LXDE", false, "gnome"},       {"xfce", false, "gnome"},         {"GNOME", false, ""},
      {"ubuntu:GNOME", false, ""},    {"Unity", false, ""},             {"KDE", false, ""},
      {"", false, ""},                {"sway", false, ""},              {"XFCE", true, ""},
      {"Budgie:GNOME", false, ""},    {"GNOME-Flashback:GNOME", false, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(PlatformThemeFor(c.Desktop, c.Chosen), c.Theme) << c.Desktop;
}
