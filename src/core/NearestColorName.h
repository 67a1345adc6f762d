#pragma once
// The name of any color: the nearest of the named colors (ColorNameTable) by OKLab
// distance. A named color gives its own name. The search index is built on the first
// call (a few milliseconds), never at start-up.

#include <string>

#include "core/Color.h"

struct TNearestName {
  const char* Name = "";   // UTF-8, never null
  TColor Color = clBlack;  // the named color
  double Distance = 0;     // deltaEOK between the two colors
};

// Only the three low bytes of Color count.
TNearestName NearestNamedColor(TColor Color);
// The name alone, as the hints and templates show it.
std::string NearestColorName(TColor Color);
// The same search over every name, one by one; for tests and the benchmark.
TNearestName NearestNamedColorByScan(TColor Color);

// How many names there are to choose from.
int ColorNameCount();
