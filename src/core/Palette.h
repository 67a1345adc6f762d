#pragma once
// A palette as every palette reader gives it and every writer takes it: named colors
// in file order. Names are UTF-8 and may be empty (formats without names, or a color
// the file left unnamed).

#include <string>
#include <vector>

#include "core/ColorListFile.h"

struct TPalette {
  std::string Title;                    // the palette's own name, when the file has one
  int Columns = 0;                      // the columns its author suggests, 0 for none
  std::vector<TColorListEntry> Colors;  // plain RGB colors, 0x00BBGGRR
};
