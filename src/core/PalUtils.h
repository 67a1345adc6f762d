#pragma once
// Palette helpers: the text form of a palette cell, sorting a palette by any
// channel of the color models, and (through PalFiles.h) the palette file readers.

#include <string>
#include <vector>

#include "core/Color.h"
#include "core/PalFiles.h"

// "clCustom" and "clTransparent" (any letter case) are the marker cells; anything
// else is StringToColor text (a constant name, decimal, or "$" hexadecimal).
// Raises EConvertError for text that is none of these.
TColor TextToColor(const std::string& S);
// The markers by name, other values as ColorToString gives them.
std::string ColorToText(TColor C);

enum TSortMode {
  smRed,
  smGreen,
  smBlue,
  smHue,
  smSaturation,
  smLuminance,
  smValue,
  smNone,
  smCyan,
  smMagenta,
  smYellow,
  smBlacK,
  smCIEx,
  smCIEy,
  smCIEz,
  smCIEl,
  smCIEa,
  smCIEb
};
enum TSortOrder { soAscending, soDescending };

// The key a color is sorted by: channel bytes 0..255, HSL on the current HSL
// scales, HSV value 0..255, CMYK 0..255, CIE values as doubles. smNone has no key
// (0 for every color).
double SortKey(TColor Color, TSortMode Mode);

// The selection step of the sort, one pick from Colors. IndexOfMinKey starts from
// white as the best so far and takes the first entry whose key is strictly lower
// than the best; IndexOfMaxKey starts from black and takes strictly higher keys.
// When no entry beats the start, or Mode is smNone, the pick is index 0. Every
// call converts every entry again: the reference for SortPalColors.
int IndexOfMinKey(const std::vector<std::string>& Colors, TSortMode Mode);
int IndexOfMaxKey(const std::vector<std::string>& Colors, TSortMode Mode);

// Orders Colors as picking IndexOfMinKey (ascending) or IndexOfMaxKey (descending)
// again and again from the remaining entries would: entries whose key beats the
// white (black) start come first, by key, equal keys in their old order; the others
// follow in their old order. Each key is computed once. An entry that is no color
// text raises EConvertError before Colors is touched.
void SortPalColors(std::vector<std::string>& Colors, TSortMode Mode, TSortOrder Order);
// The same order for colors kept as values: the old index of each entry, in the new
// order.
std::vector<std::size_t> PalSortOrder(const std::vector<TColor>& Colors, TSortMode Mode, TSortOrder Order);
