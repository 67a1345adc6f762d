#pragma once
// The line between the small `tintora` executable and the program it loads.
//
// The executable links no Qt: on X11 a pick from a desktop shortcut runs straight on the
// X server and is up before Qt's libraries could even be loaded. Everything else (the
// window, a pick through Qt on Wayland, --help, the helpers the program starts of
// itself) is this library's entry point, called with the executable's own arguments.

// Exported by the program's library; returns the process's exit status.
extern "C" int TintoraMain(int argc, char** argv);

// The name the executable looks the entry point up by.
inline constexpr char kProgramEntryName[] = "TintoraMain";
