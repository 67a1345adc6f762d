#pragma once
// Colors as CSS custom properties, for style sheets and a browser's developer tools:
//
//   :root {
//     --sky-blue: #87ceeb;
//   }

#include <string>
#include <string_view>

#include "core/Palette.h"

// A custom property name (without the leading "--") made from a color's name: ASCII
// letters lower-cased, digits, "-", "_" and non-ASCII letters kept, every other run of
// characters one "-", none at either end. A name with nothing left gives "color".
std::string CssPropertyName(std::string_view Name);

// One declaration per color, in order, with lower-case #rrggbb values. A name that
// comes out equal to an earlier one gets "-2", "-3", ... appended.
std::string FormatCssPalette(const TPalette& Palette);
