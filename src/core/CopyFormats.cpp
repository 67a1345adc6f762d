#include "core/CopyFormats.h"

#include <cstdio>

#include "core/CssColorFormats.h"

namespace {

std::string Printed(const char* Format, int R, int G, int B, int A = 0) {
  char text[64];
  std::snprintf(text, sizeof text, Format, R, G, B, A);
  return text;
}

std::string Hex(TColor Color, const char* Digits) {
  return Printed(Digits, GetRValue(Color), GetGValue(Color), GetBValue(Color));
}

std::string Triple(TColor Color, const char* Format, int Opacity = 0) {
  return Printed(Format, GetRValue(Color), GetGValue(Color), GetBValue(Color), Opacity);
}

// The CSS Color 4 forms take the color's three low bytes, whatever marks the high one.
TColor Plain(TColor Color) { return Color & 0xFFFFFF; }

TCopyFormatItem Form(const char* Name, const char* Caption, std::string (*Text)(TColor Color, int Opacity)) {
  return {Name, Caption, true, Text};
}

}  // namespace

const TCopyFormatItems& BuiltInCopyFormats() {
  // In TCopyFormat's order.
  static const TCopyFormatItems forms = {
      Form("HEX", "#RRGGBB", [](TColor c, int) { return Hex(c, "#%.2X%.2X%.2X"); }),
      Form("hex", "#rrggbb", [](TColor c, int) { return Hex(c, "#%.2x%.2x%.2x"); }),
      Form("", "RGB(r, g, b)", [](TColor c, int) { return Triple(c, "RGB(%d, %d, %d)"); }),
      Form("rgb", "rgb(r, g, b)", [](TColor c, int) { return Triple(c, "rgb(%d, %d, %d)"); }),
      Form("", "r, g, b", [](TColor c, int) { return Triple(c, "%d, %d, %d"); }),
      Form("", "r, g, b, a", [](TColor c, int o) { return Triple(c, "%d, %d, %d, %d", o); }),
      Form("", "#RRGGBBAA", [](TColor c, int o) { return CssHexAlpha(c, o); }),
      Form("", "rgba(r, g, b, a)", [](TColor c, int o) { return CssRGBA(c, o); }),
      Form("hsl", "hsl(h, s%, l%)", [](TColor c, int) { return CssHSL(c); }),
      Form("", "hsla(h, s%, l%, a)", [](TColor c, int o) { return CssHSLA(c, o); }),
      Form("oklch", "oklch(L% C h)", [](TColor c, int) { return CssOKLCH(c); }),
      Form("lab", "lab(L a b)", [](TColor c, int o) { return CssLab(Plain(c), o); }),
      Form("lch", "lch(L C h)", [](TColor c, int o) { return CssLch(Plain(c), o); }),
      Form("oklab", "oklab(L a b)", [](TColor c, int o) { return CssOklab(Plain(c), o); }),
      Form("hwb", "hwb(h w% b%)", [](TColor c, int o) { return CssHwb(Plain(c), o); }),
      Form("hsl-exact", "hsl(h s% l%)", [](TColor c, int o) { return CssHslExact(Plain(c), o); }),
      Form("p3", "color(display-p3 r g b)", [](TColor c, int o) { return CssDisplayP3(Plain(c), o); }),
  };
  return forms;
}

std::string ColorCopyText(TCopyFormat Format, TColor Color, int Opacity) {
  return BuiltInCopyFormats()[static_cast<std::size_t>(Format)].Text(Color, Opacity);
}

const TCopyFormatItem* FindBuiltInCopyFormat(const std::string& Name) {
  if (Name.empty()) return nullptr;
  for (const TCopyFormatItem& form : BuiltInCopyFormats())
    if (form.Name == Name) return &form;
  return nullptr;
}
