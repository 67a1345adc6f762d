/*
 * Steers Qt to its "gnome" theme by swapping two environment variables, when the desktop's name
 * calls for it and the user named no theme. The constructor saves the desktop's name before
 * overwriting it, and Restore puts it back at most once.
 */
#include "platform/PlatformTheme.h"

#include <QtGlobal>
#include <algorithm>
#include <cctype>
#include <cstring>

std::string PlatformThemeFor(const std::string& Desktop, bool UserChoseTheme) {
  if (UserChoseTheme) return {};
  std::string lower = Desktop;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  // The first name Qt knows decides.
  for (std::size_t start = 0; start <= lower.size();) {
    std::size_t end = lower.find(':', start);
    if (end == std::string::npos) end = lower.size();
    const std::string name = lower.substr(start, end - start);
    if (name == "gnome" || name == "unity" || name == "kde") return {};
    if (name == "xfce" || name == "mate" || name == "x-cinnamon" || name == "lxde") return "gnome";
    // Steps past the colon: "ubuntu:GNOME" tries "ubuntu", moves start to 7, then finds "gnome"
    // and leaves Qt's choice.
    start = end + 1;
  }
  return {};
}

TPlatformThemeChoice::TPlatformThemeChoice(int argc, char** argv) {
  bool chosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORMTHEME");
  for (int i = 1; i < argc && !chosen; ++i) {
    const char* a = argv[i];
    if (std::strcmp(a, "--") == 0) break;
    while (*a == '-') ++a;
    chosen = std::strncmp(a, "platformtheme", 13) == 0 && (a[13] == '\0' || a[13] == '=');
  }
  desktop_ = qgetenv("XDG_CURRENT_DESKTOP");
  const std::string theme = PlatformThemeFor(desktop_.toStdString(), chosen);
  if (theme.empty()) return;
  changed_ = true;
  qputenv("QT_QPA_PLATFORMTHEME", QByteArray::fromStdString(theme));
  qputenv("XDG_CURRENT_DESKTOP", "X-Tintora");
}

void TPlatformThemeChoice::Restore() {
  if (!changed_) return;
  changed_ = false;
  // The constructor changes anything only when this variable was empty or unset, so there is no
  // earlier value to put back.
  qunsetenv("QT_QPA_PLATFORMTHEME");
  qputenv("XDG_CURRENT_DESKTOP", desktop_);
}
