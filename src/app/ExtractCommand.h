#pragma once
// `tintora --extract PICTURE`: prints the picture's dominant colors, one a line, the
// largest share first, in the form --format names (hex by default). Needs no display
// and writes no settings.
//
// Exit status: 0 the colors were printed, 1 the picture cannot be read or has no
// visible pixel (standard error says why).

#include "app/CommandLine.h"

inline constexpr int kExtractFailed = 1;

// Runs a caExtract request; argc and argv go to the application object.
int RunExtract(const TCommandLineRequest& Request, int& argc, char** argv);
