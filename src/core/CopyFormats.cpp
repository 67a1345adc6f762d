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

// A form of the sRGB color.
TCopyFormatItem Form(const char* Name, const char* Caption, std::string (*Text)(TColor Color, int Opacity)) {
  return {Name, Caption, true, [Text](const TColorValue& v, int o) { return Text(v.Color, o); }};
}

// A form of CSS Color 4, written from the value. A plain color's high byte may mark
// it; the form takes its three low bytes.
TCopyFormatItem Css(const char* Name, const char* Caption, TValueSpace Notation) {
  return {Name, Caption, true, [Notation](const TColorValue& v, int o) {
            return CssValueText(IsPlainColorValue(v) ? ColorValueOf(Plain(v.Color)) : v, Notation, o);
          }};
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
      // Full opacity here as always: the menus offer the color's own alpha elsewhere.
      {"oklch", "oklch(L% C h)", true, [](const TColorValue& v, int) { return CssValueText(v, TValueSpace::OkLch); }},
      Css("lab", "lab(L a b)", TValueSpace::Lab),
      Css("lch", "lch(L C h)", TValueSpace::Lch),
      Css("oklab", "oklab(L a b)", TValueSpace::OkLab),
      Css("hwb", "hwb(h w% b%)", TValueSpace::Hwb),
      Css("hsl-exact", "hsl(h s% l%)", TValueSpace::Hsl),
      Css("p3", "color(display-p3 r g b)", TValueSpace::DisplayP3),
  };
  return forms;
}

std::string ColorCopyText(TCopyFormat Format, const TColorValue& Value, int Opacity) {
  return BuiltInCopyFormats()[static_cast<std::size_t>(Format)].Text(Value, Opacity);
}

std::string ColorCopyText(TCopyFormat Format, TColor Color, int Opacity) {
  return ColorCopyText(Format, ColorValueOf(Color), Opacity);
}

const TCopyFormatItem* FindBuiltInCopyFormat(const std::string& Name) {
  if (Name.empty()) return nullptr;
  for (const TCopyFormatItem& form : BuiltInCopyFormats())
    if (form.Name == Name) return &form;
  return nullptr;
}
