/*
 * Turns color values into text and back through one fixed table of names, searched from the top in
 * both directions. A value or name missing from the table falls back to a number, written as
 * hexadecimal and read by StrToInt. Table order therefore matters for writing, where the first
 * name of a value wins, but not for reading its aliases.
 */
#include "core/ColorNames.h"

#include <cstdio>

#include "core/IntText.h"
#include "core/sStrUtils.h"

namespace {

struct TColorIdent {
  TColor Value;
  const char* Name;
};

// Names a value is written with come first; aliases that only read follow later.
constexpr TColorIdent kColorIdents[] = {
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {0xC0DCC0, "clMoneyGreen"},
    {0xF0CAA6, "clSkyBlue"},
    {0xF0FBFF, "clCream"},
    {0xA4A0A0, "clMedGray"},
    {clActiveBorder, "clActiveBorder"},
    {clActiveCaption, "clActiveCaption"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clBackground, "clBackground"},
    {clBtnFace, "clBtnFace"},
    {clBtnHighlight, "clBtnHighlight"},
    {clBtnShadow, "clBtnShadow"},
    {clBtnText, "clBtnText"},
    {clCaptionText, "clCaptionText"},
    {0x20000000, "clDefault"},
    {SysColor(27), "clGradientActiveCaption"},
    {SysColor(28), "clGradientInactiveCaption"},
    {clGrayText, "clGrayText"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {SysColor(26), "clHotLight"},
    {clInactiveBorder, "clInactiveBorder"},
    {clInactiveCaption, "clInactiveCaption"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clInfoBk, "clInfoBk"},
    {clInfoText, "clInfoText"},
    {clMenu, "clMenu"},
    {SysColor(30), "clMenuBar"},
    {SysColor(29), "clMenuHighlight"},
    {clMenuText, "clMenuText"},
    {clNone, "clNone"},
    {clScrollBar, "clScrollBar"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clWindowText, "clWindowText"},
    // Read-only aliases.
    {clSilver, "clLtGray"},
    {clGray, "clDkGray"},
};

}  // namespace

// Stops at the first match, so the value shared by clSilver and clLtGray is written as "clSilver".
// Ident is left untouched when nothing matches.
bool ColorToIdent(TColor Color, std::string& Ident) {
  for (const TColorIdent& c : kColorIdents)
    if (c.Value == Color) {
      Ident = c.Name;
      return true;
    }
  return false;
}

bool IdentToColor(const std::string& Ident, TColor& Color) {
  for (const TColorIdent& c : kColorIdents)
    if (SameTextAscii(Ident, c.Name)) {
      Color = c.Value;
      return true;
    }
  return false;
}

std::string ColorToString(TColor Color) {
  std::string ident;
  if (ColorToIdent(Color, ident)) return ident;
  char buf[16];
  // The cast shows a negative value as its 32-bit pattern, so -2 would print as "$FFFFFFFE". That
  // is nine characters and a NUL, within buf.
  std::snprintf(buf, sizeof buf, "$%.8X", static_cast<unsigned>(Color));
  return buf;
}

TColor StringToColor(const std::string& S) {
  TColor color = 0;
  // Names are tried first; only text that matches none reaches StrToInt, and its EConvertError
  // passes on to the caller.
  if (IdentToColor(S, color)) return color;
  return static_cast<TColor>(StrToInt(S));
}
