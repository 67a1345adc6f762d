#pragma once
// Colors as CSS custom properties, for style sheets and a browser's developer tools:
//
//   :root {
//     --sky-blue: #87ceeb;
//   }

#include <string>
#include <string_view>
#include <vector>

#include "core/ColorValue.h"
#include "core/Palette.h"

// A custom property name (without the leading "--") made from a color's name: ASCII
// letters lower-cased, digits, "-", "_" and non-ASCII letters kept, every other run of
// characters one "-", none at either end. A name with nothing left gives "color".
std::string CssPropertyName(std::string_view Name);

// One declaration per color, in order, with lower-case #rrggbb values. A name that
// comes out equal to an earlier one gets "-2", "-3", ... appended.
std::string FormatCssPalette(const TPalette& Palette);
// The same for colors that come with their values (the history): Values[i] belongs to
// the i-th color; a value that says more than its color is written in its own
// notation at full precision ("oklch(0.7 0.1 150)", "color(display-p3 0.2 0.9 0.3)"),
// the others (and a value whose color is not the entry's) as #rrggbb.
std::string FormatCssPalette(const TPalette& Palette, const std::vector<TColorValue>& Values);
