#pragma once
// The line between the small `tintora` executable and the modules it loads.
//
// The executable links nothing but the C library: every library it links is searched
// first by each of the thousands of symbol lookups the program's library makes while it
// loads. It loads one of two modules, both found beside each other:
// - for a --pick command line, the pick module: on X11 a pick from a desktop shortcut
//   runs straight on the X server (xcb) and is up before Qt's libraries could even be
//   loaded;
// - for everything else, or a pick the pick module declines (the window, a pick
//   through Qt on Wayland, --help, the helpers the program starts of itself), the
//   program's library, called with the executable's own arguments.

// Exported by the program's library; returns the process's exit status.
extern "C" int TintoraMain(int argc, char** argv);

// Exported by the pick module: runs a plain pick on X11, sets *Status and returns 1;
// returns 0, with nothing done, when the program's library is to take the command line.
extern "C" int TintoraQuickPick(int argc, char** argv, int* Status);

// The names the executable looks the entry points up by.
inline constexpr char kProgramEntryName[] = "TintoraMain";
inline constexpr char kQuickPickEntryName[] = "TintoraQuickPick";
