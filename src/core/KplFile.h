#pragma once
// Krita palettes (".kpl"): a ZIP archive holding
//
//   mimetype      "krita/x-colorset" (stored, first), or "application/x-krita-palette"
//   colorset.xml  <ColorSet version="2.0" name="Warm" columns="8" rows="2" ...>
//                   <ColorSetEntry name="Red" id="" spot="false" bitdepth="U8">
//                     <RGB space="sRGB-elle-V2-srgbtrc.icc" r="1" g="0" b="0"/>
//                     <Position row="0" column="0"/>
//                   </ColorSetEntry>
//                   <Group name="Cold" rows="1"> ...entries... </Group>
//                 </ColorSet>
//   profiles.xml  the color profiles the archive carries
//
// The reader takes the palette's name as the title and its columns (0..256, else
// none); the ungrouped colors come first, then each group's in file order, and
// within each the colors stand in their grid order (Position's row, then column;
// colors without a position after them, in file order). Group names are not kept.
// A color is its entry's first child element but Position:
//   RGB, sRGB  r g b 0..1, gamma-encoded sRGB; a profile named "...g10..." (Krita's
//              linear ones) is taken as linear sRGB; other profiles as sRGB
//   Lab        L 0..100, a, b (D50, as CSS's lab())
//   Gray       g 0..1 on the sRGB curve (linear for a "g10" profile)
//   XYZ        x y z, D50
//   CMYK       c m y k 0..1, by plain complement (no profile; a print color will
//              look different in Krita, which applies the file's profile)
// Colors outside sRGB are mapped into it as CSS maps them. Any other model, a bad
// number, a wrong mimetype, a missing colorset.xml or a damaged archive raises
// EConvertError saying what; colorset.xml is read up to the palette file ceiling.

#include <cstddef>
#include <string>

#include "core/Palette.h"

TPackedPalette ReadKplData(const void* Data, std::size_t Size);

// An archive Krita reads: mimetype stored first, then colorset.xml (version 2.0, the
// title, the columns, or 16 for a palette without, every color as 8-bit sRGB at its
// grid position) and an empty profiles.xml, both deflated. A palette whose
// colorset.xml would exceed the palette ceiling (some 300,000 colors) raises
// EConvertError, as it would not read back.
std::string FormatKpl(const TPalette& Palette);
