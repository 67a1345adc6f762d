#pragma once
// The command lines a pick runs from without Qt: nothing but --pick and its own options.
// Anything else (help, a mistake, Qt's window-system options) goes to the full program,
// which says what it makes of it.

#include <optional>
#include <string>

#include "core/CopyFormats.h"

struct TPickArguments {
  std::string Format = kDefaultPickFormat;
  bool Copy = true;
  bool Raw = false;  // --raw: the pixel's own values, no display profile
};

// --pick with at most one --format F (or --format=F, F not empty), one --no-copy and one --raw, in
// any order; nullopt for any other command line.
std::optional<TPickArguments> PlainPickArguments(int argc, const char* const* argv);

// Whether Qt would run on X11 with these environment variables (null when unset): no
// other platform asked for, not a Wayland session, and a display to connect to.
bool PickRunsOnX11(const char* QpaPlatform, const char* SessionType, const char* Display);
