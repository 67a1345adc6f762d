#pragma once
// The icon's renders the program carries, as premultiplied ARGB pixels (one 32-bit
// word each, rows from the top), made at build time from the renders that are
// installed for launchers.

#include <cstdint>

struct TIconRender {
  int Size;                     // pixels a side
  const std::uint32_t* Pixels;  // Size * Size of them
};

extern const TIconRender kProgramIconRenders[];
extern const int kProgramIconRenderCount;
