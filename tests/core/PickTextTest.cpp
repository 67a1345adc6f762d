// The texts a picked color is printed as: the named forms and templates.
#include <gtest/gtest.h>

#include "core/PickText.h"
#include "core/RGBHSLUtils.h"

namespace {

struct TCase {
  const char* Format;
  TColor Color;
  const char* Text;
};

TEST(PickText, NamedFormsAndTemplates) {
  const TColor dodger = RGB(30, 144, 255);
  // Dodger's exact hue is 209.6 and its lightness 55.8824%, so "hsl" rounds to 210 and 56% while
  // "hsl-exact" keeps the decimals. Lightness reads as a percentage in the named oklch form,
  // 62.7955%, but as the fraction 0.627955 from %oklchL.
  const TCase cases[] = {
      {"hex", dodger, "#1e90ff"},
      {"HEX", dodger, "#1E90FF"},
      {"rgb", dodger, "rgb(30, 144, 255)"},
      {"hsl", dodger, "hsl(210, 100%, 56%)"},
      {"hsl", RGB(128, 128, 128), "hsl(0, 0%, 50%)"},
      {"hsl-exact", dodger, "hsl(209.6 100% 55.8824%)"},
      {"hsl-exact", RGB(128, 128, 128), "hsl(0 0% 50.1961%)"},
      {"hex", RGB(0, 0, 0), "#000000"},
      {"oklch", RGB(255, 0, 0), "oklch(62.7955% 0.257683 29.2339)"},
      {"lab", RGB(255, 0, 0), "lab(54.2905 80.8049 69.891)"},
      {"lch", RGB(255, 0, 0), "lch(54.2905 106.837 40.8577)"},
      {"oklab", RGB(255, 0, 0), "oklab(0.627955 0.224863 0.125846)"},
      {"hwb", dodger, "hwb(209.6 11.7647% 0%)"},
      {"p3", RGB(255, 0, 0), "color(display-p3 0.917488 0.200287 0.138561)"},
      {"%oklchL/%oklchC/%oklchH", RGB(255, 0, 0), "0.627955/0.257683/29.2339"},
      // Anything else is a template, expanded as the tooltips expand theirs.
      {"rgb(%r, %g, %b)", dodger, "rgb(30, 144, 255)"},
      {"%hex", dodger, "1E90FF"},
      {"%cieL %cieA %cieB", RGB(0, 0, 0), "0 0 0"},
      {"%hslH/%hslS/%hslL", RGB(255, 0, 0), "0/255/128"},
      {"Hex", dodger, "Hex"},  // a named form matches exactly, letter case included
      {"", dodger, ""},
  };
  for (const TCase& c : cases) EXPECT_EQ(PickText(c.Format, c.Color), c.Text) << c.Format;
}

TEST(PickText, AWordThatIsNeitherANameNorATemplateIsRefused) {
  struct TFormat {
    const char* Format;
    bool Accepted;
  };
  // One known placeholder is enough: "100%%hslS" passes through its %hslS, while "100%" and "% r"
  // hold none. Names must match whole, so the trailing space in "hex " gets it refused.
  const TFormat formats[] = {
      {"hex", true},   {"HEX", true},        {"rgb", true},           {"hsl", true},
      {"%r", true},    {"rgb(%r, %g, %b)", true}, {"%HEX", true},      {"100%%hslS", true},
      {"%hsvX", true},  // a short placeholder still cuts a longer word
      {"rbg", false},  {"oklch", true},  {"p3", true}, {"P3", false},     {"Hex", false},          {"hex ", false},
      {"", false},     {"100%", false},      {"%", false},            {"% r", false},
      {"%z%q", false}, {"--no-copy", false},
  };
  for (const TFormat& f : formats) {
    SCOPED_TRACE(f.Format);
    // The message is itself the verdict: empty means accepted. It is printed again when a row
    // fails, to show what was objected to.
    EXPECT_EQ(PickFormatError(f.Format).empty(), f.Accepted) << PickFormatError(f.Format);
  }
  EXPECT_EQ(PickFormatError("rbg"),
            "unknown format \"rbg\"; known: hex, HEX, rgb, hsl, oklch, lab, lch, oklab, hwb, hsl-exact, p3, or a template "
            "with placeholders (%r %g %b, %hex, %hslH, ...)");
}

TEST(PickText, TheUsersOwnFormatsByName) {
  // A user's name is looked up first and its template then expanded, so "plain" becomes "%r %g %b"
  // and prints 1 2 3.
  const TCopyTemplates user = {{"tw", "oklch(%oklchL %oklchC %oklchH)"}, {"plain", "%r %g %b"}};
  EXPECT_EQ(PickText("tw", RGB(255, 0, 0), user), "oklch(0.627955 0.257683 29.2339)");
  EXPECT_EQ(PickText("plain", RGB(1, 2, 3), user), "1 2 3");
  EXPECT_EQ(PickText("hex", RGB(1, 2, 3), user), "#010203");
  EXPECT_TRUE(PickFormatError("tw", user).empty());
  // Without the user's list, "tw" is only a word with no placeholder in it.
  EXPECT_FALSE(PickFormatError("tw").empty());
  // The user's names follow the built-in ones in the message, in list order.
  EXPECT_NE(PickFormatError("twx", user).find("p3, tw, plain, or a template"), std::string::npos);
}

TEST(PickText, TemplatesUseTheWindowsHslScalesWhateverTheProcessSet) {
  // On these scales blue would come out near 159 240 120, so the expected 240 255 128 can't be
  // reached by reading the process's scales.
  const THSLScaleGuard startScales(239, 240, 240);
  EXPECT_EQ(PickText("%hslH %hslS %hslL", RGB(0, 0, 255)), "240 255 128");
  EXPECT_EQ(HueRange, 239);  // and leaves the process's scales as they were
}

}  // namespace
