#pragma once
// The text a color picked from the command line is printed and copied as.

#include <string>

#include "core/Color.h"

// Format is one of the named forms
//   hex  "#1e90ff"   HEX  "#1E90FF"   rgb  "rgb(30, 144, 255)"   hsl  "hsl(210, 100%, 56%)"
// (hsl: CSS's conversion and ranges, whole numbers), or else a template whose
// placeholders (%r, %hex, %cieL, ...) are expanded as the pickers' tooltips expand
// theirs, on the tooltips' HSL scales (hue 0..360, saturation and lightness 0..255).
std::string PickText(const std::string& Format, TColor Color);

// Whether Format is one of the named forms (anything else is a template).
bool IsNamedPickFormat(const std::string& Format);
