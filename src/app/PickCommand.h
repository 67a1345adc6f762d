#pragma once
// `tintora --pick` through Qt: on Wayland (the desktop's color picker through its
// portal), and wherever the executable's own X11 pick does not run. Prints the color
// taken on standard output and leaves the same text on the clipboard; writes no settings,
// only adds the color to the history of taken colors (unless turned off).
//
// Exit status: 0 a color was taken, 1 the user cancelled, 2 the screen cannot be read
// (no display, a Wayland desktop without a color-picking portal, the pointer held by
// another program); standard error says why.

#include "app/CommandLine.h"
#include "xgrab/QuickPick.h"

// Runs the pick for a caPick request; argc and argv go to the application object.
int RunPick(const TCommandLineRequest& Request, int& argc, char** argv);
