// Palettes written from colors with their values (the history): CSS writes each value
// in its own notation, .ase from the value (RGB inside sRGB, LAB beyond it); plain
// colors and the other formats stay as they were.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/AseFile.h"
#include "core/ColorText.h"
#include "core/CssPalette.h"

namespace {

TColorValue Typed(const char* Text) {
  const TColorText t = ParseColorText(Text);
  EXPECT_TRUE(t.Ok) << Text;
  return t.Value;
}

// The three big-endian floats that follow the I-th color's model tag.
std::vector<float> AseComponents(const std::string& Bytes, int I, std::string& Model) {
  std::size_t at = 0;
  for (int n = 0; n <= I; ++n) {
    const std::size_t rgb = Bytes.find("RGB ", at), lab = Bytes.find("LAB ", at);
    at = std::min(rgb, lab);
    if (at == std::string::npos) return {};
    at += 4;
  }
  Model = Bytes.substr(at - 4, 4);
  std::vector<float> out;
  for (int k = 0; k < 3; ++k) {
    std::uint32_t u = 0;
    for (int b = 0; b < 4; ++b) u = u << 8 | static_cast<unsigned char>(Bytes[at + 4 * k + b]);
    float f;
    std::memcpy(&f, &u, 4);
    out.push_back(f);
  }
  return out;
}

}  // namespace

TEST(PaletteValues, CssWritesEachValueInItsOwnNotation) {
  const TColorValue green = Typed("color(display-p3 0.2 0.9 0.3)");
  const TColorValue ok = Typed("oklch(70% 0.1 150)");
  TPalette palette;
  palette.Colors = {{"green", green.Color}, {"ok", ok.Color}, {"plain", RGB(1, 2, 3)}, {"moved", RGB(9, 9, 9)}};
  // The last value's color is not its entry's: the entry's own color is written.
  const std::vector<TColorValue> values{green, ok, ColorValueOf(RGB(1, 2, 3)), ok};
  EXPECT_EQ(FormatCssPalette(palette, values),
            ":root {\n"
            "  --green: color(display-p3 0.2 0.9 0.3);\n"
            "  --ok: oklch(70% 0.1 150);\n"
            "  --plain: #010203;\n"
            "  --moved: #090909;\n"
            "}\n");
  EXPECT_EQ(FormatCssPalette(palette, {}), FormatCssPalette(palette));
}

TEST(PaletteValues, AseWritesTheValueNotItsBytes) {
  const TColorValue green = Typed("color(display-p3 0.2 0.9 0.3)");
  const TColorValue ok = Typed("oklch(70% 0.1 150)");
  ASSERT_TRUE(green.OutsideSrgb);
  ASSERT_FALSE(ok.OutsideSrgb);
  TPalette palette;
  palette.Title = "history";
  palette.Colors = {{"#green", green.Color}, {"#ok", ok.Color}, {"#plain", RGB(1, 2, 3)}};
  const std::string bytes = FormatAse(palette, {green, ok, ColorValueOf(RGB(1, 2, 3))});
  std::string model;
  // Beyond sRGB: Lab on D50, L on 0..1.
  const TColorValue lab = ColorValueIn(green, TValueSpace::Lab);
  std::vector<float> c = AseComponents(bytes, 0, model);
  EXPECT_EQ(model, "LAB ");
  ASSERT_EQ(c.size(), 3u);
  EXPECT_EQ(c[0], float(lab.C[0] / 100));
  EXPECT_EQ(c[1], float(lab.C[1]));
  EXPECT_EQ(c[2], float(lab.C[2]));
  // Inside: the value's own sRGB channels, not its bytes over 255.
  const TColorValue rgb = ColorValueIn(ok, TValueSpace::Srgb);
  c = AseComponents(bytes, 1, model);
  EXPECT_EQ(model, "RGB ");
  for (int k = 0; k < 3; ++k) EXPECT_EQ(c[k], float(rgb.C[k]));
  EXPECT_NE(c[0], float(GetRValue(ok.Color) / 255.0));
  c = AseComponents(bytes, 2, model);
  EXPECT_EQ(c[0], float(1 / 255.0));
  // Read back, each is a color again: the plain one exactly, the values near their own.
  const TPalette back = ParseAse(bytes.data(), bytes.size());
  ASSERT_EQ(back.Colors.size(), 3u);
  EXPECT_EQ(back.Colors[1].Value, ok.Color);
  EXPECT_EQ(back.Colors[2].Value, RGB(1, 2, 3));
  EXPECT_EQ(FormatAse(palette, {}), FormatAse(palette));
}
