#pragma once
// Leaving a text on the clipboard after the program ends.
//
// On X11 the clipboard is only a promise: the program that owns it hands its contents
// to whoever pastes, and when it ends, the contents are gone. So this program is started
// again as a small keeper in the background (kClipboardKeeperSwitch, the text on its
// standard input): it hands the text to the desktop's clipboard manager when one runs,
// and otherwise owns the clipboard until another program takes it over, as xclip does.
// On Wayland wl-copy, where installed, does the same.

#include <QString>

#include "xgrab/KeeperStart.h"

// Puts Text on the clipboard so that it stays there after this process ends; false
// with Error set when that could not be done. Needs the application object.
bool LeaveOnClipboard(const QString& Text, QString& Error);

// The keeper: the program started with kClipboardKeeperSwitch.
bool IsClipboardKeeperCall(int argc, char** argv);
int RunClipboardKeeper(int argc, char** argv);
