#pragma once
// The 148 color keywords of CSS (aliceblue ... yellowgreen, with both spellings of
// gray/grey), as plain RGB colors.

#include <string>

#include "core/Color.h"

// The color of a keyword given in lower case; false when it is none.
bool CssNamedColor(const std::string& LowerName, TColor& Color);
// For the tests: how many keywords the table holds, and whether it is in order.
int CssNamedColorCount();
bool CssNamedColorsSorted();
