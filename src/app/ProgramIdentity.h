#pragma once
// Who the program is to the desktop: its name and version, the application id that
// task bars and Wayland compositors match its windows to its desktop entry with, and
// its icon.

#include <QIcon>
#include <QString>

// The program's name and version as the window's title and --version show them:
// "Tintora 1.0".
QString ProgramTitle();

// The program's own icon, in every size it is rendered in (16 to 256 px).
QIcon ProgramIcon();

// Sets the application's name, version, desktop file name and window icon, so every
// window and dialog carries the icon. Call once the application object exists.
void ApplyProgramIdentity();
