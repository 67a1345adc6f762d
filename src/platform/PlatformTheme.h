#pragma once
// Which platform theme Qt loads. In a GTK-based desktop other than GNOME (Xfce, MATE,
// Cinnamon, LXDE) Qt would load its GTK 3 theme plugin, and with it all of GTK: about
// 65 MiB more memory and a slower start, for file dialogs and a palette that Qt's own
// GNOME-style theme gives closely enough. There the built-in "gnome" theme is used
// instead. In GNOME itself (whose dark style comes through GTK) and wherever the user
// chose a theme (QT_QPA_PLATFORMTHEME, -platformtheme), nothing changes.

#include <QByteArray>
#include <string>

// The theme to use, or an empty string to leave Qt's choice. Desktop is
// XDG_CURRENT_DESKTOP (a colon-separated list, any letter case).
std::string PlatformThemeFor(const std::string& Desktop, bool UserChoseTheme);

// Qt picks its theme plugin from the desktop's name while the application object is
// made, trying the plugins of every name it derives before the built-in themes. So
// for that time the desktop's name is one no plugin answers to and the theme is
// named; afterwards (Restore, or the end of the scope) the environment is as it was,
// for the programs this one starts.
class TPlatformThemeChoice {
 public:
  TPlatformThemeChoice(int argc, char** argv);
  ~TPlatformThemeChoice() { Restore(); }
  TPlatformThemeChoice(const TPlatformThemeChoice&) = delete;
  TPlatformThemeChoice& operator=(const TPlatformThemeChoice&) = delete;
  void Restore();

 private:
  bool changed_ = false;
  QByteArray desktop_;
};
