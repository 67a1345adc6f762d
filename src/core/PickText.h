#pragma once
// The text a color picked from the command line is printed and copied as.

#include <string>
#include <vector>

#include "core/Color.h"
#include "core/CopyTemplates.h"

// Format is the name of one of the built-in forms (CopyFormats.h), written as the
// copy menu writes it at full opacity:
//   hex  "#1e90ff"   HEX  "#1E90FF"   rgb  "rgb(30, 144, 255)"   hsl  "hsl(210, 100%, 56%)"
//   oklch "oklch(65.20% 0.1901 253.21)"  lab, lch, oklab, hwb  as CSS writes them
//   hsl-exact "hsl(209.6 100% 55.8824%)"   p3   "color(display-p3 ...)"
// (hsl: CSS's conversion and ranges, whole numbers), the name of one of the user's
// copy formats (User), or else a template
// whose placeholders (%r, %hex, %cieL, ...) are expanded as the pickers' tooltips
// expand theirs, on the tooltips' HSL scales (hue 0..360, saturation and lightness 0..255).
std::string PickText(const std::string& Format, TColor Color, const TCopyTemplates& User = {});
// The same for a color at full precision: the forms of CSS Color 4 write its value
// (a pick through the display's profile gives its P3 value, not its sRGB color's).
std::string PickText(const std::string& Format, const TColorValue& Value, const TCopyTemplates& User = {});

// Whether Format names one of the built-in forms.
bool IsNamedPickFormat(const std::string& Format);

// The built-in forms' names, in the order the help and the error list them: the
// default first, then the copy menu's order.
const std::vector<std::string>& PickFormatNames();

// Whether Format is a template: expanding it replaces at least one placeholder. A
// word without one ("rbg", a typo) would only print itself.
bool IsPickTemplate(const std::string& Format);

// Empty when a pick can write Format (a named form or a template); otherwise what to
// say on standard error, without the program's name:
//   unknown format "rbg"; known: hex, HEX, rgb, hsl, ..., p3, the user's names, or a
//   template with placeholders (%r %g %b, %hex, ...)
std::string PickFormatError(const std::string& Format, const TCopyTemplates& User = {});
