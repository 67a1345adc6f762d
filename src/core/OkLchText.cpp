/*
 * Writes OKLCh values as text with a fixed number of decimals, alone or inside a hint template.
 */
#include "core/OkLchText.h"

#include <cstdio>

#include "core/HintFormat.h"
#include "core/sStrUtils.h"

namespace {

std::string Fixed(double Value, int Decimals) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.*f", Decimals, Value);
  std::string s = buf;
  // With two decimals -0.004 prints as "-0.00" and loses its sign; "-0.50" keeps it because the 5
  // is found.
  if (s.rfind("-0", 0) == 0 && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);  // no "-0.00"
  return s;
}

}  // namespace

std::string OkLchText(const TOkLch& Lch) {
  return "oklch(" + Fixed(Lch.L * 100, 2) + "% " + Fixed(Lch.C, 3) + " " + Fixed(Lch.H, 1) + ")";
}

std::string FormatOkLchHint(const std::string& Format, const TOkLch& Lch, TColor Color) {
  std::string s = ReplaceAllNoCase(Format, "%okL", Fixed(Lch.L * 100, 2) + "%");
  s = ReplaceAllNoCase(s, "%okC", Fixed(Lch.C, 3));
  s = ReplaceAllNoCase(s, "%okH", Fixed(Lch.H, 1));
  return FormatHint(s, Color);
}
