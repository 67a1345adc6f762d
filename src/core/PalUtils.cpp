/*
 * Converts palette cells between text and color values, matching the two marker cells first and
 * leaving the rest to the general conversions.
 */
#include "core/PalUtils.h"

#include "core/ColorNames.h"
#include "core/sStrUtils.h"

TColor TextToColor(const std::string& S) {
  if (SameTextAscii(S, "clCustom")) return clCustom;
  if (SameTextAscii(S, "clTransparent")) return clTransparent;
  return StringToColor(S);
}

std::string ColorToText(TColor C) {
  if (C == clCustom) return "clCustom";
  if (C == clTransparent) return "clTransparent";
  return ColorToString(C);
}
