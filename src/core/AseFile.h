#pragma once
// Adobe Swatch Exchange files (".ase"). Big-endian throughout:
//
//   "ASEF", version major 1 and minor 0 (uint16 each), block count (uint32), blocks.
//   A block: type (uint16: 0xC001 group start, 0xC002 group end, 0x0001 color),
//   length of what follows (uint32), then for a color: the name (uint16 count of
//   UTF-16 code units including the terminating 0, then the UTF-16BE units), a
//   four-letter model ("RGB ", "CMYK", "LAB ", "Gray"), its components as 32-bit IEEE
//   floats, and the color type (uint16: 0 global, 1 spot, 2 normal). A group start
//   carries a name the same way.
//
// Components: RGB, CMYK and Gray on 0..1 (Gray 0 is black); LAB holds L* on 0..1 (so
// L* = 100 L) with a* and b* in their own units. CMYK goes through CMYKToColor; LAB is
// CIE Lab on D50, read as CSS's lab() is read (CieLabToColor: adapted to D65, nearest
// sRGB color when outside), so a swatch from another program keeps its color.
//
// The reader trusts each block's length for where the next block starts, so a block
// longer than what it needs (padding, fields of a later version) reads fine; a block
// type it does not know is skipped. It raises EConvertError for a bad signature, a
// major version other than 1, a name that runs past its block, an unknown color model
// or a component that is no finite number, and EInOutError when the data ends inside
// the header or a block, or before the blocks the count announces. Blocks after the
// announced count are read too while they are whole (some writers count only colors).

#include <cstddef>
#include <string>
#include <vector>

#include "core/ColorValue.h"
#include "core/Palette.h"

// Title is the name of the first group, if any.
TPackedPalette ReadAseData(const void* Data, std::size_t Size);
// The same as named colors.
TPalette ParseAse(const void* Data, std::size_t Size);

// Version 1.0: one group named Title holding every color as an RGB "normal" swatch
// with its name (UTF-16); the block count counts the group's start and end too.
std::string FormatAse(const TPalette& Palette);
// The same for colors that come with their values (the history): Values[i] belongs to
// the i-th color. A value that says more than its color is written at its full
// precision: inside sRGB as RGB from the value itself (not its bytes), beyond sRGB as
// LAB (CIE Lab on D50, which holds any color). The others as above.
std::string FormatAse(const TPalette& Palette, const std::vector<TColorValue>& Values);
