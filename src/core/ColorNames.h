#pragma once
// Color values as text: the constant names (clRed, clBtnFace, clNone, ...) or a
// number. This is how palette cells and color lists keep their colors.

#include <string>

#include "core/Color.h"

// The constant name of a color value, if it has one (the first name in the table
// for values with several, e.g. clSilver rather than clLtGray).
bool ColorToIdent(TColor Color, std::string& Ident);
// The value of a constant name; letter case does not matter.
bool IdentToColor(const std::string& Ident, TColor& Color);
// The constant name when the value has one, else "$" and eight upper-case
// hexadecimal digits ("$00336699").
std::string ColorToString(TColor Color);
// A constant name, or an integer as StrToInt reads it (decimal, "$" or "0x" hex).
// Raises EConvertError for anything else.
TColor StringToColor(const std::string& S);
