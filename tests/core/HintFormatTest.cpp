/*
 * Checks how percent placeholders in a hint template become colour values, and how the result is
 * split into lines. FormatHint is held against fixed texts and then against ReferenceHint, a plain
 * chain of replacements, on 3000 generated formats. The steps work on text that already contains
 * earlier results, so their order is part of the outcome. HSL numbers follow scales kept outside
 * the call; tests that expect 360, 255 and 255 set them with a THSLScaleGuard first. HintLines
 * takes the expanded text and evens out its line breaks.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "core/CssColorFormats.h"
#include "core/CssColorSpaces.h"
#include "core/HTMLColors.h"
#include "core/HintFormat.h"
#include "core/MathUtils.h"
#include "core/RGBCIEUtils.h"
#include "core/RGBCMYKUtils.h"
#include "core/RGBHSLUtils.h"
#include "core/RGBHSVUtils.h"
#include "core/sStrUtils.h"

namespace {

// The expansion written out step by step with the general routines: FormatHint
// skips absent steps and replaces in blocks, and must give the same text.
std::string ReferenceHint(std::string t, TColor c) {
  auto n = [](std::int64_t v) { return std::to_string(v); };
  // Drops the high byte, so clNone becomes white for the CSS routines; the older routines below
  // get the colour as it came.
  const TColor low = c & 0xFFFFFF;
  const TCieLab lab = ColorToCieLab(low);
  const TCieLch lch = ColorToCieLch(low);
  const TOkLab ok = SrgbToOkLab(ColorToSrgb(low));
  const TOkLch okLch = ColorToOkLch(low);
  double hwbH, hwbW, hwbB;
  SrgbToHwb(ColorToSrgb(low), hwbH, hwbW, hwbB);
  const TRgbF p3 = XyzToCssSpace(TCssRgbSpace::DisplayP3, CssSpaceToXyz(TCssRgbSpace::Srgb, ColorToSrgb(low)));
  const auto x = CssNumberText;
  // A name with a channel letter has to go before its bare form. With %oklab first, %oklabL would
  // turn into the whole CSS notation followed by a stray L. The same holds for the groups below.
  t = ReplaceAllNoCase(t, "%oklabL", x(ok.L));
  t = ReplaceAllNoCase(t, "%oklabA", x(ok.A));
  t = ReplaceAllNoCase(t, "%oklabB", x(ok.B));
  t = ReplaceAllNoCase(t, "%oklab", CssOklab(low));
  t = ReplaceAllNoCase(t, "%oklchL", x(okLch.L));
  t = ReplaceAllNoCase(t, "%oklchC", x(okLch.C));
  t = ReplaceAllNoCase(t, "%oklchH", CssHueText(okLch.H));
  t = ReplaceAllNoCase(t, "%oklch", CssOKLCH(low));
  // The percent sign is part of the name, so this group cannot match inside %oklab or %oklch.
  t = ReplaceAllNoCase(t, "%labL", x(lab.L));
  t = ReplaceAllNoCase(t, "%labA", x(lab.A));
  t = ReplaceAllNoCase(t, "%labB", x(lab.B));
  t = ReplaceAllNoCase(t, "%lab", CssLab(low));
  t = ReplaceAllNoCase(t, "%lchL", x(lch.L));
  t = ReplaceAllNoCase(t, "%lchC", x(lch.C));
  t = ReplaceAllNoCase(t, "%lchH", CssHueText(lch.H));
  t = ReplaceAllNoCase(t, "%lch", CssLch(low));
  t = ReplaceAllNoCase(t, "%hwbH", CssHueText(hwbH));
  // Whiteness and blackness come as fractions of 1 and are shown as percentages without the sign.
  t = ReplaceAllNoCase(t, "%hwbW", x(hwbW * 100));
  t = ReplaceAllNoCase(t, "%hwbB", x(hwbB * 100));
  t = ReplaceAllNoCase(t, "%hwb", CssHwb(low));
  t = ReplaceAllNoCase(t, "%p3R", x(p3.R));
  t = ReplaceAllNoCase(t, "%p3G", x(p3.G));
  t = ReplaceAllNoCase(t, "%p3B", x(p3.B));
  t = ReplaceAllNoCase(t, "%p3", CssDisplayP3(low));
  // The digits can form a new placeholder with a percent sign in front of them. For RGB(0xBC, 0,
  // 0) "%%hex" becomes "%BC0000", and the later %b step makes that "0C0000".
  t = ReplaceAllNoCase(t, "%hex", ColorToHex(c));
  // The older CIE values are rounded to whole numbers, unlike the CSS values above.
  t = ReplaceAllNoCase(t, "%cieL", n(Round(GetCIEL(c))));
  t = ReplaceAllNoCase(t, "%cieA", n(Round(GetCIEA(c))));
  t = ReplaceAllNoCase(t, "%cieB", n(Round(GetCIEB(c))));
  t = ReplaceAllNoCase(t, "%cieX", n(Round(GetCIEX(c))));
  t = ReplaceAllNoCase(t, "%cieY", n(Round(GetCIEY(c))));
  t = ReplaceAllNoCase(t, "%cieZ", n(Round(GetCIEZ(c))));
  t = ReplaceAllNoCase(t, "%cieC", n(Round(GetCIEC(c))));
  t = ReplaceAllNoCase(t, "%cieH", n(Round(GetCIEH(c))));
  t = ReplaceAllNoCase(t, "%hslH", n(GetHSLHue(c)));
  t = ReplaceAllNoCase(t, "%hslS", n(GetHSLSat(c)));
  t = ReplaceAllNoCase(t, "%hslL", n(GetHSLLum(c)));
  t = ReplaceAllNoCase(t, "%hsvH", n(GetHSVHue(c)));
  t = ReplaceAllNoCase(t, "%hsvS", n(GetHSVSat(c)));
  t = ReplaceAllNoCase(t, "%hsvV", n(GetHSVVal(c)));
  // Single letters come last, since %h, %c and %l would otherwise eat the start of %hex, %cieL or
  // %lab. A half-known word is still cut: "%hsvX" on blue leaves "240svX".
  t = ReplaceAllNoCase(t, "%r", n(GetRValue(c)));
  t = ReplaceAllNoCase(t, "%g", n(GetGValue(c)));
  t = ReplaceAllNoCase(t, "%b", n(GetBValue(c)));
  t = ReplaceAllNoCase(t, "%c", n(GetCMYKCyan(c)));
  t = ReplaceAllNoCase(t, "%m", n(GetCMYKMagenta(c)));
  t = ReplaceAllNoCase(t, "%y", n(GetCMYKYellow(c)));
  t = ReplaceAllNoCase(t, "%k", n(GetCMYKBlack(c)));
  t = ReplaceAllNoCase(t, "%h", n(GetHSLHue(c)));
  t = ReplaceAllNoCase(t, "%s", n(GetHSLSat(c)));
  t = ReplaceAllNoCase(t, "%l", n(GetHSLLum(c)));
  // The short %h, %s and %l mean HSL, while %v is taken from HSV.
  t = ReplaceAllNoCase(t, "%v", n(GetHSVVal(c)));
  return t;
}

}  // namespace

TEST(FormatHint, WorkedFormatsOnRunningScales) {
  // Without these scales the short and long HSL placeholders would run to 240, as
  // FollowsTheHSLScalesInForce shows.
  THSLScaleGuard guard(360, 255, 255);
  struct Case {
    const char* name;
    // In the CMYK case black is 255 - 204 = 51, and the inks are what the other channels lack
    // against 204: 204 - 51 = 153, 204 - 102 = 102 and 0.
    std::string format;
    TColor color;
    std::string expected;
  } cases[] = {
      {"rgb and hex", "RGB(%r, %g, %b)\rHex: %hex", RGB(255, 0, 0), "RGB(255, 0, 0)\rHex: FF0000"},
      {"short HSL and HSV value: red", "%h/%l/%v", RGB(255, 0, 0), "0/128/255"},
      {"short HSL and HSV value: white", "%h/%l/%v", RGB(255, 255, 255), "0/255/255"},
      {"negative CIE values", "%cieA,%cieB", RGB(255, 255, 255), "-2,-19"},
      {"hue of black", "%cieH", RGB(0, 0, 0), "360"},
      {"upper-case placeholder", "%HEX", 0x00102030, "302010"},
      {"mixed case everywhere", "%CIEl %Hsls %R", RGB(255, 0, 0), "53 255 255"},
      {"square hint: white", "S: %s L: %l", RGB(255, 255, 255), "S: 0 L: 255"},
      {"square hint: red", "S: %s L: %l", RGB(255, 0, 0), "S: 255 L: 128"},
      {"cmyk", "%c %m %y %k", RGB(51, 102, 204), "153 102 0 51"},
      {"no placeholder word is cut by a short step", "%hsvX", RGB(0, 0, 255), "240svX"},
      {"hsl and hsv hue differ for 255,0,1", "%hslH %hsvH", RGB(255, 0, 1), "360 360"},
      {"all long forms", "%cieL %cieX %cieY %cieZ %cieC %hsvS %hsvV %hslL", RGB(0, 0, 255),
       "32 18 7 95 148 255 255 128"},
      {"lone percent and unknown letters survive", "100% %q %", RGB(1, 2, 3), "100% %q %"},
      {"hex digits after a percent meet a later step", "%%hex", RGB(0xBC, 0, 0), "0C0000"},
      {"empty", "", RGB(1, 2, 3), ""},
      {"clNone reads as white", "%hex %r", clNone, "FFFFFF 255"},
      {"CSS values", "%labL %labA %labB|%lchC %lchH|%oklchL %oklchC %oklchH", RGB(255, 0, 0),
       "54.2905 80.8049 69.891|106.837 40.8577|0.627955 0.257683 29.2339"},
      {"CSS notations", "%lab; %oklch; %hwb; %p3", RGB(255, 0, 0),
       "lab(54.2905 80.8049 69.891); oklch(62.7955% 0.257683 29.2339); hwb(0 0% 0%); "
       "color(display-p3 0.917488 0.200287 0.138561)"},
      {"HWB and P3 channels, upper case", "%HWBH %hwbW %hwbB %P3R %p3g %p3B", RGB(51, 102, 153),
       "210 20 40 0.249851 0.39524 0.584034"},
      {"a CSS name is taken before the short forms", "%lab%l", RGB(0, 0, 0), "lab(0 0 0)0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FormatHint(c.format, c.color), c.expected);
  }
}

TEST(FormatHint, DefaultTemplate) {
  THSLScaleGuard guard(360, 255, 255);
  // A different length means that the template itself was changed, not the way it is expanded.
  EXPECT_EQ(std::strlen(DefaultHintFormat), 155u);
  EXPECT_EQ(FormatHint(DefaultHintFormat, RGB(255, 0, 0)),
            "Hex #FF0000\n\r"
            "RGB[255, 0, 0]\n\r"
            "HSL[0, 255, 128]\n\r"
            "HSV[0, 255, 255]\n\r"
            "CMYK[0, 255, 255, 0]\n\r"
            "L*a*b*[53, 78, 62]\n\r"
            "XYZ[41, 21, 2]");
}

TEST(FormatHint, FollowsTheHSLScalesInForce) {
  // Runs without a guard on purpose, so the scales that normally apply show up: full saturation is
  // 240, and the lightness of red is half of that.
  EXPECT_EQ(FormatHint("%h %s %l", RGB(255, 0, 0)), "0 240 120");
  EXPECT_EQ(FormatHint("%h %s %l", RGB(255, 255, 255)), "0 0 240");
}

TEST(FormatHint, MatchesTheStepByStepExpansionOnOddFormats) {
  THSLScaleGuard guard(360, 255, 255);
  // Fragments that make placeholders meet across steps: a '%' before hex digits
  // (B, C, E start later placeholders), "%ci" before "EA", half placeholders.
  const char* fragments[] = {"%", "%hex", "%HeX", "%cie", "%ci", "l", "A", "b", "X", "H", "%hsl", "%hsv", "s",
                             "v", "%r", "%G", "%b", "%c", "%M", "%y", "%k", "%h", "%S", "%l", "%V", "E",
                             "C", "B", "%%", " ", "\r", "\n", "100", "%lab", "%lch", "%oklab", "%oklch",
                             "%hwb", "%p3", "w", "r", "g", "%ok", "%p"};
  // The colours are picked for their hex digits. With RGB(0xEA, 0xEB, 0xEC), "%ci%hex" becomes
  // "%ciEAEBEC", in which the later %cieA step finds a match.
  const TColor colors[] = {RGB(0xBC, 0xEA, 0x10), RGB(0xCE, 0xB0, 0xE0), RGB(0xEA, 0xEB, 0xEC), RGB(255, 0, 1),
                           RGB(0, 0, 0), clNone};
  // A fixed seed gives the same formats on every run, so a failure can be repeated.
  std::uint32_t seed = 12345;
  // Unsigned arithmetic wraps at 32 bits by definition. The low 8 bits are dropped because they
  // repeat with a short period in this kind of generator, and the modulo below would pick them up.
  auto next = [&seed] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
  for (int i = 0; i < 3000; ++i) {
    std::string format;
    const int parts = 1 + static_cast<int>(next() % 8);
    for (int p = 0; p < parts; ++p) format += fragments[next() % (sizeof fragments / sizeof *fragments)];
    const TColor color = colors[next() % (sizeof colors / sizeof *colors)];
    // Stops at the first difference and prints the format that caused it.
    ASSERT_EQ(FormatHint(format, color), ReferenceHint(format, color)) << "format " << format;
  }
  EXPECT_EQ(FormatHint(DefaultHintFormat, RGB(0x12, 0x9A, 0xFE)), ReferenceHint(DefaultHintFormat, RGB(0x12, 0x9A, 0xFE)));
}

TEST(HintLines, EveryLineEndBecomesOneBreakAndLinesStartWithoutBlanks) {
  struct Case {
    const char* name;
    // Two different characters in a row, CR LF or LF CR, are one break, while the same character
    // twice is two. Blanks are removed at the start of a line and kept inside it.
    const char* text;
    const char* lines;
  } cases[] = {
      {"carriage return", "S: 1 L: 2\rHex: 00FF00", "S: 1 L: 2\nHex: 00FF00"},
      {"line feed", "a\nb", "a\nb"},
      {"CR LF", "a\r\nb", "a\nb"},
      {"LF CR, the wheel's separator", "Hex #FF0000\n\rRGB[255, 0, 0]", "Hex #FF0000\nRGB[255, 0, 0]"},
      {"blank after the break", "a\n\r  b\r\tc", "a\nb\nc"},
      {"two breaks keep an empty line", "a\r\rb", "a\n\nb"},
      {"LF LF is two breaks", "a\n\nb", "a\n\nb"},
      {"blanks inside a line stay", "R: 1  G: 2", "R: 1  G: 2"},
      {"blank first line", "  a", "a"},
      {"break at the end", "a\r", "a\n"},
      {"empty", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(HintLines(c.text), c.lines);
  }
}

TEST(HintLines, TheDefaultTemplateShowsSevenLines) {
  THSLScaleGuard guard(360, 255, 255);
  // The template separates its lines with LF CR, so counting the two characters singly would put
  // an empty line between neighbours.
  const std::string lines = HintLines(FormatHint(DefaultHintFormat, RGB(255, 0, 0)));
  EXPECT_EQ(lines,
            "Hex #FF0000\nRGB[255, 0, 0]\nHSL[0, 255, 128]\nHSV[0, 255, 255]\nCMYK[0, 255, 255, 0]\n"
            "L*a*b*[53, 78, 62]\nXYZ[41, 21, 2]");
}
