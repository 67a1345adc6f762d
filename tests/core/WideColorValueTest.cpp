// Colors kept at full precision in the notation they were written in: their
// conversions agree with colorjs.io (tests/reference/color_value.mjs), a text read
// gives the same text back in its own notation, and a wide-gamut value is never
// replaced by its sRGB color where a notation can hold it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/ColorText.h"
#include "core/ColorValue.h"
#include "core/CssColorFormats.h"
#include "core/PickText.h"

namespace {

TColorValue Read(const std::string& Text) {
  const TColorText t = ParseColorText(Text);
  EXPECT_TRUE(t.Ok) << Text << ": " << t.Error;
  return t.Value;
}

void ExpectChannels(const TColorValue& V, const double (&Expected)[3], const char* Space) {
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(V.C[k], Expected[k], 2e-6) << Space << " channel " << k;
}

}  // namespace

TEST(WideColorValue, ConversionsAgreeWithTheReference) {
  const struct {
    const char* text;
    double p3[3], a98[3], oklch[3], lab[3];
  } rows[] = {
      // node tests/reference/color_value.mjs
      {"oklch(70% 0.1 150)", {0.494003787164, 0.68402233112, 0.507837296329}, {0.520674114306, 0.684671026348, 0.497105702988}, {0.7, 0.1, 150}, {66.4913547146, -29.8877624427, 19.3783495795}},
      {"oklch(0.9 0.25 140)", {0.60677932014, 1.00534197341, 0.422068368752}, {0.673873934468, 1.01845355648, 0.377177444306}, {0.9, 0.25, 140}, {91.2040311182, -63.8636221522, 69.3633623348}},
      {"oklch(0.63 0.26 29)", {0.923381140002, 0.195807940919, 0.140111491272}, {0.864134136639, -0.0584977310354, 0.0180122738616}, {0.63, 0.26, 29}, {54.4967534782, 81.6209897859, 70.0158636704}},
      {"oklch(0.5 0.4 270)", {0.188764055099, -0.284017642177, 1.20662003569}, {0.155769776839, -0.297626661773, 1.24498479515}, {0.5, 0.4, 270}, {30.410844566, 113.387249742, -146.701477218}},
      {"color(display-p3 1 0 0)", {1, 0, 0}, {0.935693328893, -0.23672794338, -0.17097144397}, {0.648574075144, 0.299485286338, 28.9581327308}, {56.2077729169, 94.464418467, 98.8921195438}},
      {"color(display-p3 0 1 0)", {0, 1, 0}, {0.4036516012, 1.01890893151, -0.210562170299}, {0.848829292853, 0.368527797681, 145.644955587}, {86.6139884551, -106.538936896, 102.87098102}},
      {"color(display-p3 0.2 0.9 0.3)", {0.2, 0.9, 0.3}, {0.403235457089, 0.91327678683, 0.258070338994}, {0.792944137862, 0.297265426004, 148.101193932}, {79.4956043743, -89.2272867682, 68.9535510025}},
      {"color(display-p3 0.458 0.985 0.298)", {0.458, 0.985, 0.298}, {0.564640240704, 0.999726739899, 0.234095901358}, {0.866229835245, 0.294849419803, 142.499589997}, {87.7944676868, -79.2842120074, 80.9995349475}},
      {"color(a98-rgb 1 0 0)", {1.06329937666, 0.238563733351, 0.167582476112}, {1, 0, 0}, {0.702211597805, 0.288154564622, 29.2338802796}, {62.6024552479, 90.3601768232, 78.1556283488}},
      {"color(a98-rgb 0.2 0.7 0.4)", {-0.206347724892, 0.691909713842, 0.40915663471}, {0.2, 0.7, 0.4}, {0.646663453126, 0.222928857226, 161.91330185}, {61.9123181224, -78.6061864057, 26.9714702682}},
      {"color(rec2020 0.3 0.6 0.2)", {-0.0958814966876, 0.594235476622, 0.132218972255}, {0.215750125156, 0.600171282261, 0.102423657273}, {0.574392004738, 0.241020155442, 148.665702793}, {53.4557917259, -73.6698506164, 57.0386921948}},
      {"color(prophoto-rgb 0.4 0.5 0.6)", {0.355666127211, 0.584119697553, 0.667866291993}, {0.396294022462, 0.585890041264, 0.668988200332}, {0.633910258788, 0.085454401668, 218.259977913}, {58.0198697756, -20.8155440544, -19.5839194332}},
      {"lab(60 90 -60)", {0.899319153027, 0.232973465491, 0.961900237615}, {0.842059715089, 0.139425648607, 0.975302673759}, {0.698734207471, 0.31167144831, 327.442563081}, {60, 90, -60}},
      {"lch(80 130 200)", {-0.722610053538, 0.942349969702, 1.07141777214}, {-0.575458762727, 0.967921837239, 1.09210646474}, {0.795395789132, 0.394859942532, 198.202428415}, {80, -122.160040702, -44.4626186323}},
      {"color(srgb 0.25 0.5 0.75)", {0.313004913127, 0.494104637591, 0.730150503988}, {0.346740710803, 0.496103698449, 0.736142571087}, {0.585550432917, 0.118266391179, 250.53237718}, {51.43207595, -5.2282558376, -40.1437939715}},
      {"color(xyz-d65 0.2 0.3 0.4)", {0.267579663423, 0.644009089784, 0.639861823678}, {0.352457958212, 0.648328283961, 0.638830177937}, {0.655537472337, 0.117645704656, 192.830107888}, {61.3272492804, -39.1301306978, -9.96431751641}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.text);
    const TColorValue v = Read(r.text);
    ExpectChannels(ColorValueIn(v, TValueSpace::DisplayP3), r.p3, "p3");
    ExpectChannels(ColorValueIn(v, TValueSpace::A98Rgb), r.a98, "a98-rgb");
    ExpectChannels(ColorValueIn(v, TValueSpace::OkLch), r.oklch, "oklch");
    ExpectChannels(ColorValueIn(v, TValueSpace::Lab), r.lab, "lab");
    // The color shown is the one the text has always been drawn as.
    EXPECT_EQ(v.Color, ParseColorText(r.text).Color);
  }
}

TEST(WideColorValue, ATextReadGivesTheSameTextBackInItsOwnNotation) {
  const char* texts[] = {
      "oklch(70% 0.1 150)", "color(display-p3 0.2 0.9 0.3)", "color(display-p3 0.458 0.985 0.298)",
      "color(a98-rgb 1 0 0)", "color(rec2020 0.3 0.6 0.2)", "color(srgb 0.25 0.5 0.75)",
      "color(srgb-linear 0.5 0.2 0.1)", "color(xyz-d50 0.2 0.3 0.4)", "lab(60 90 -60)", "lch(80 130 200)",
      "oklab(0.5 0.1 -0.1)", "hsl(210 100% 50%)", "hwb(30 10% 20%)", "oklch(62.8% 0.2577 29.23)",
  };
  for (const char* text : texts) {
    const TColorValue v = Read(text);
    EXPECT_EQ(CssValueText(v, v.Space), text);
    EXPECT_FALSE(IsPlainColorValue(v)) << text;
  }
  // An opacity is written after the numbers, as CSS writes it.
  EXPECT_EQ(CssValueText(Read("oklch(70% 0.1 150 / 0.5)"), TValueSpace::OkLch, 50), "oklch(70% 0.1 150 / 0.5)");
}

TEST(WideColorValue, AWideColorKeepsItsValueWhereANotationCanHoldIt) {
  // The green picked at the edge of P3: its sRGB color is #00ff00-ish, its P3 copy is itself.
  const TColorValue green = Read("color(display-p3 0.458 0.985 0.298)");
  EXPECT_TRUE(green.OutsideSrgb);
  EXPECT_EQ(CssValueText(green, TValueSpace::DisplayP3), "color(display-p3 0.458 0.985 0.298)");
  EXPECT_NE(CssDisplayP3(green.Color), "color(display-p3 0.458 0.985 0.298)");
  EXPECT_EQ(CssValueText(green, TValueSpace::OkLch), "oklch(86.623% 0.294849 142.5)");
  // The copy and pick forms write the value; those of sRGB its sRGB color.
  EXPECT_EQ(PickText("p3", green), "color(display-p3 0.458 0.985 0.298)");
  EXPECT_EQ(PickText("oklch", Read("oklch(70% 0.1 150)")), "oklch(70% 0.1 150)");
  EXPECT_EQ(PickText("hex", green), PickText("hex", green.Color));
  EXPECT_EQ(ColorCopyText(cfCssLab, Read("lab(60 90 -60)"), 50), "lab(60 90 -60 / 0.5)");
  // HSL and HWB are shapes of sRGB: they write the sRGB color shown.
  EXPECT_EQ(CssValueText(green, TValueSpace::Hsl), CssHslExact(green.Color));
  EXPECT_EQ(CssValueText(green, TValueSpace::Hwb), CssHwb(green.Color));

  // A plain color is a plain value, and writes as it always has.
  for (const char* text : {"#00ff00", "rgb(30, 144, 255)", "rebeccapurple", "hsl(0 100% 50%)"}) {
    const TColorValue v = Read(text);
    EXPECT_EQ(v.Color, ParseColorText(text).Color);
    EXPECT_EQ(CssValueText(v, TValueSpace::OkLch), CssOKLCH(v.Color)) << text;
  }
  EXPECT_TRUE(IsPlainColorValue(Read("#1e90ff")));
  EXPECT_TRUE(IsPlainColorValue(ColorValueOf(0x123456)));
}

TEST(WideColorValue, ChannelsNoConversionCarriesAreRefused) {
  TColorValue v;
  EXPECT_FALSE(MakeColorValue(TValueSpace::OkLch, 0.5, std::numeric_limits<double>::infinity(), 0, v));
  EXPECT_FALSE(MakeColorValue(TValueSpace::DisplayP3, std::nan(""), 0, 0, v));
  ASSERT_TRUE(MakeColorValue(TValueSpace::OkLch, 1, 0.3, 30, v));
  EXPECT_EQ(v.Color, 0xFFFFFF);  // lightness 1 is white, as CSS maps it
}
