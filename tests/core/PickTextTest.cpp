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
  const TCase cases[] = {
      {"hex", dodger, "#1e90ff"},
      {"HEX", dodger, "#1E90FF"},
      {"rgb", dodger, "rgb(30, 144, 255)"},
      {"hsl", dodger, "hsl(210, 100%, 56%)"},
      {"hsl", RGB(128, 128, 128), "hsl(0, 0%, 50%)"},
      {"hex", RGB(0, 0, 0), "#000000"},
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
  const TFormat formats[] = {
      {"hex", true},   {"HEX", true},        {"rgb", true},           {"hsl", true},
      {"%r", true},    {"rgb(%r, %g, %b)", true}, {"%HEX", true},      {"100%%hslS", true},
      {"%hsvX", true},  // a short placeholder still cuts a longer word
      {"rbg", false},  {"oklch", false},     {"Hex", false},          {"hex ", false},
      {"", false},     {"100%", false},      {"%", false},            {"% r", false},
      {"%z%q", false}, {"--no-copy", false},
  };
  for (const TFormat& f : formats) {
    SCOPED_TRACE(f.Format);
    EXPECT_EQ(PickFormatError(f.Format).empty(), f.Accepted) << PickFormatError(f.Format);
  }
  EXPECT_EQ(PickFormatError("rbg"),
            "unknown format \"rbg\"; known: hex, HEX, rgb, hsl, or a template with placeholders (%r %g %b, "
            "%hex, %hslH, ...)");
}

TEST(PickText, TemplatesUseTheWindowsHslScalesWhateverTheProcessSet) {
  const THSLScaleGuard startScales(239, 240, 240);
  EXPECT_EQ(PickText("%hslH %hslS %hslL", RGB(0, 0, 255)), "240 255 128");
  EXPECT_EQ(HueRange, 239);  // and leaves the process's scales as they were
}

}  // namespace
