#pragma once
// `tintora --pick` on X11, run by the executable itself before Qt is loaded: the
// eyedropper is up at once. Prints the color taken, leaves it on the clipboard through
// the program's keeper, and writes no settings: its only write adds the color to the
// history of taken colors (unless the settings turned the history off).
//
// Exit status: 0 a color was taken, 1 the user cancelled, 2 the screen cannot be read
// or the format is unknown (refused before the pick starts); standard error says why.

inline constexpr int kPickCancelled = 1;
inline constexpr int kPickUnavailable = 2;
inline constexpr int kPickUsage = 2;

// Runs the pick when the command line is a plain pick and the desktop is X11, and sets
// Status; false, with nothing done, otherwise (the full program takes over, and says
// what it makes of the command line or why the screen cannot be read).
bool RunQuickPick(int argc, char** argv, int& Status);
