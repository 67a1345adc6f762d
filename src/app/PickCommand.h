#pragma once
// `tintora --pick`: only the eyedropper, for a desktop shortcut. Prints the color taken
// on standard output and leaves the same text on the clipboard; writes no settings.
//
// Exit status: 0 a color was taken, 1 the user cancelled, 2 the screen cannot be read
// (no display, a Wayland desktop without a color-picking portal, the pointer held by
// another program); standard error says why.

#include "app/CommandLine.h"

inline constexpr int kPickCancelled = 1;
inline constexpr int kPickUnavailable = 2;

// Runs the pick for a caPick request; argc and argv go to the application object.
int RunPick(const TCommandLineRequest& Request, int& argc, char** argv);
