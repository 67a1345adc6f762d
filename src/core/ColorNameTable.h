#pragma once
// The table of color names compiled into the program (generated; see
// tests/reference/color_names.mjs): the CSS keywords spelled as words and a long list
// of named colors, one name per color, sorted by color. Constant data: nothing is
// read or built when the program starts.

#include <cstdint>

struct TColorNameTable {
  const char* Text;              // the names, UTF-8, each ended by a NUL
  const std::uint32_t* Rgb;      // 0xRRGGBB of each name
  const std::uint32_t* Offset;   // where each name starts in Text
  int Count;
};

const TColorNameTable& ColorNameTable();
