#pragma once
// Palettes as style sheet source, written only:
//
//   Tailwind CSS 4 theme (".tailwind.css"):    SCSS variables (".scss"):
//     @theme {                                    $sky-blue: #87ceeb;
//       --color-sky-blue: #87ceeb;
//     }
//
// Names are kebab-case: ASCII letters lower-cased with a "-" where a lower-case letter or
// digit meets an upper-case one ("SkyBlue" -> "sky-blue"), digits and non-ASCII letters
// kept, every other run of characters (blanks, "_", "/", punctuation) one "-", none at
// either end. An empty result is "color". A name repeating an earlier one gets "-2", "-3".
// The palette's title goes first as a comment.

#include <string>
#include <string_view>

#include "core/Palette.h"

// A color's name as a kebab-case identifier, as described above (without uniqueness).
std::string KebabColorName(std::string_view Name);

std::string FormatTailwindTheme(const TPalette& Palette);

// A Sass variable may not start with a digit: such a name gets "color-" before it.
std::string FormatScssVariables(const TPalette& Palette);
