#include "core/PalUtils.h"

#include "core/ColorNames.h"

namespace {

bool SameTextAscii(const std::string& a, const char* b) {
  std::size_t i = 0;
  for (; i < a.size() && b[i] != '\0'; ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
    if (x != y) return false;
  }
  return i == a.size() && b[i] == '\0';
}

}  // namespace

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
