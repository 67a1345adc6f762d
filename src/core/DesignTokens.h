#pragma once
// Palettes as design tokens in the Design Tokens Community Group's format (2025.10),
// ".tokens.json" or ".tokens":
//
//   {
//     "$description": "Brand",
//     "brand": {
//       "primary": {
//         "$type": "color",
//         "$value": {"colorSpace": "srgb", "components": [0.117647, 0.564706, 1],
//                    "alpha": 1, "hex": "#1e90ff"}
//       }
//     }
//   }
//
// Names and groups: a "/" in a color's name separates groups ("brand/primary" is the
// token "primary" in the group "brand"), and a token read back is named by its path
// joined with "/", so names round-trip. A color named as a group ("brand" beside
// "brand/light") is that group's own token, "$root", and reads back by the group's name.
// A token name may not hold "{", "}" or "." nor start with "$": the writer puts "_" for
// each. An unnamed color is "color"; a name taken already in its group gets "-2", "-3". The palette's
// title is the file's top-level "$description". Tokens come back in the order of their
// groups: a group gathers its colors where its first one stood.
//
// Reading: groups nest, "$type" is inherited from the nearest enclosing group, and a
// token whose value is an alias ("{brand.primary}") takes the value (and, untyped, the
// type) of the token it names, through chains of aliases. An alias to no token, or a
// circle of aliases, refuses the file with a message naming the token (a palette that
// silently lost colors would look complete). Colors come in any of the format's spaces
// (srgb, srgb-linear, hsl, hwb, lab, lch, oklab, oklch, display-p3, a98-rgb,
// prophoto-rgb, rec2020, xyz-d65, xyz-d50); "none" is 0; a color outside sRGB becomes
// the sRGB color CSS's gamut mapping gives. A space the program does not know falls back
// to the value's "hex". A value may also be a string in a CSS notation ("#1e90ff", the
// older form). Tokens of other types are skipped; a token's "$description" is not kept
// (a palette entry has no room for it); alpha is dropped (palette colors are opaque).

#include <string>
#include <string_view>

#include "core/Palette.h"

// The colors of a tokens file. Raises EConvertError saying what is wrong (bad JSON with
// its line and column, a bad alias or color with the token's path).
TPackedPalette ReadDesignTokens(std::string_view Text);

// The palette as a tokens file, UTF-8, members in palette order.
std::string FormatDesignTokens(const TPalette& Palette);

// One token or group name made valid: "{", "}" and "." become "_", a leading "$" "_",
// blanks at either end go; empty stays empty.
std::string DesignTokenName(std::string_view Name);
