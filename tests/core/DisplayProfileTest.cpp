// Screen pixels through a display's profile: profiles made here with LittleCMS as a
// color manager would announce them, checked against colorjs.io's conversions
// (tests/reference/display_profile.mjs).

#include "core/DisplayProfile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/PickText.h"
#include "support/DisplayProfileFixtures.h"

namespace {

// One pixel as sent to the display and what it must become. Display is the key by which
// CheckAgainstReference picks its rows, and R, G and B are the raw bytes before any profile is
// applied.
struct TReferenceRow {
  const char* Display;
  int R, G, B;
  // Not clamped, so channels may leave 0..1: green on the a98 display has -0.4237084 in red.
  double P3[3];
  // The colour mapped into sRGB rather than cut off channel by channel, which is why full P3 red
  // reads #ff0b0c and not #ff0000.
  const char* Hex;
  // Refers to sRGB, not to P3: full P3 red has channels 1, 0, 0 in P3 and is still marked.
  bool Outside;
  // Lightness from 0 to 1, chroma, and hue in degrees, all for the colour before it is mapped into
  // sRGB. Rows without chroma carry a hue of 0 that is not compared.
  double OkLch[3];
};
// node display_profile.mjs
const TReferenceRow kReference[] = {
      {"p3", 255, 0, 0, {1.0000000, 0.0000000, 0.0000000}, "#ff0b0c", true, {0.6485741, 0.2994853, 28.9581327}},
      {"p3", 0, 255, 0, {0.0000000, 1.0000000, 0.0000000}, "#00fb29", true, {0.8488293, 0.3685278, 145.6449556}},
      {"p3", 0, 0, 255, {0.0000000, 0.0000000, 1.0000000}, "#0000ff", true, {0.4663605, 0.3231557, 264.0520226}},
      {"p3", 255, 255, 255, {1.0000000, 1.0000000, 1.0000000}, "#ffffff", false, {1.0000000, 0.0000000, 0.0000000}},
      {"p3", 0, 0, 0, {0.0000000, 0.0000000, 0.0000000}, "#000000", false, {0.0000000, 0.0000000, 0.0000000}},
      {"p3", 128, 64, 200, {0.5019608, 0.2509804, 0.7843137}, "#8a3bcf", false, {0.5338557, 0.2161300, 304.0374968}},
      {"p3", 30, 200, 100, {0.1176471, 0.7843137, 0.3921569}, "#00c763", true, {0.7177248, 0.2400534, 154.2776373}},
      {"p3", 250, 250, 10, {0.9803922, 0.9803922, 0.0392157}, "#f9fa00", true, {0.9505052, 0.2401086, 110.2127260}},
      {"p3", 10, 10, 10, {0.0392157, 0.0392157, 0.0392157}, "#0a0a0a", false, {0.1447880, 0.0000000, 0.0000000}},
      {"p3", 200, 120, 90, {0.7843137, 0.4705882, 0.3529412}, "#d57353", false, {0.6599311, 0.1314312, 38.8105487}},
      {"a98", 255, 0, 0, {1.0632994, 0.2385637, 0.1675825}, "#ff5a48", true, {0.7022116, 0.2881546, 29.2338803}},
      {"a98", 0, 255, 0, {-0.4237084, 0.9793125, 0.1774364}, "#00ec68", true, {0.8148715, 0.3947326, 151.5690474}},
      {"a98", 0, 0, 255, {0.0000000, 0.0000000, 0.9775138}, "#0000ff", true, {0.4583915, 0.3176337, 264.0520226}},
      {"a98", 255, 255, 255, {1.0000000, 1.0000000, 1.0000000}, "#ffffff", false, {1.0000000, 0.0000000, 0.0000000}},
      {"a98", 0, 0, 0, {0.0000000, 0.0000000, 0.0000000}, "#000000", false, {0.0000000, 0.0000000, 0.0000000}},
      {"a98", 128, 64, 200, {0.5325604, 0.2619745, 0.7754592}, "#923ecd", false, {0.5447935, 0.2128723, 307.7583679}},
      {"a98", 30, 200, 100, {-0.3086107, 0.7731409, 0.4057610}, "#00bd74", true, {0.6928090, 0.2702249, 160.2743701}},
      {"a98", 250, 250, 10, {0.9810287, 0.9810287, 0.2452902}, "#fafa00", true, {0.9526754, 0.2217504, 109.9612630}},
      {"a98", 10, 10, 10, {0.0104225, 0.0104225, 0.0104225}, "#030303", false, {0.0930901, 0.0000000, 0.0000000}},
      {"a98", 200, 120, 90, {0.8240791, 0.4944428, 0.3737024}, "#e07958", false, {0.6844709, 0.1365001, 38.4158837}},
      {"rec2020g22", 255, 0, 0, {1.1381509, -0.2834225, 0.0364575}, "#ff494f", true, {0.6870890, 0.3647483, 24.1861374}},
      {"rec2020g22", 0, 255, 0, {-0.5677372, 1.0326068, -0.1499645}, "#00f272", true, {0.8297772, 0.4683327, 152.5950553}},
      {"rec2020g22", 0, 0, 255, {-0.2748515, -0.1029733, 1.0073390}, "#005193", true, {0.4234483, 0.3828106, 245.0667523}},
      {"rec2020g22", 255, 255, 255, {1.0000000, 1.0000000, 1.0000000}, "#ffffff", false, {1.0000000, 0.0000000, 0.0000000}},
      {"rec2020g22", 0, 0, 0, {0.0000000, 0.0000000, 0.0000000}, "#000000", false, {0.0000000, 0.0000000, 0.0000000}},
      {"rec2020g22", 128, 64, 200, {0.5326172, 0.1928326, 0.7950592}, "#9329d2", false, {0.5310594, 0.2399880, 308.4790195}},
      {"rec2020g22", 30, 200, 100, {-0.4379799, 0.8143612, 0.3783704}, "#00c079", true, {0.7031867, 0.3276929, 161.0639182}},
      {"rec2020g22", 250, 250, 10, {1.0070449, 0.9855329, -0.1295877}, "#fffb00", true, {0.9585934, 0.2470865, 108.5663529}},
      {"rec2020g22", 10, 10, 10, {0.0103962, 0.0103962, 0.0103962}, "#030303", false, {0.0930116, 0.0000000, 0.0000000}},
      {"rec2020g22", 200, 120, 90, {0.8689415, 0.4436922, 0.3504719}, "#ee6952", false, {0.6800589, 0.1689116, 31.9922241}},
};

std::shared_ptr<const TDisplayProfile> Read(const std::vector<std::uint8_t>& Bytes) {
  std::string error;
  auto p = TDisplayProfile::Read(Bytes.data(), Bytes.size(), error);
  // An ASSERT needs a function returning void, so a failure is recorded here and the null pointer
  // is still returned. Callers therefore assert on the result before they use it.
  EXPECT_TRUE(p) << error;
  return p;
}

// Hue is meaningless without chroma.
void ExpectOkLch(const TColorValue& Value, const double (&Expected)[3], double Tolerance, const std::string& Where) {
  // Converts the value itself and not its mapped sRGB colour, so chroma beyond sRGB is checked
  // too.
  const TColorValue oklch = ColorValueIn(Value, TValueSpace::OkLch);
  EXPECT_NEAR(oklch.C[0], Expected[0], Tolerance) << Where;
  EXPECT_NEAR(oklch.C[1], Expected[1], Tolerance) << Where;
  // Hue is in degrees while the other two are near 0..1, hence a tolerance 100 times as wide: 2e-6
  // becomes 2e-4 degrees. The plain difference is enough because the compared hues lie between 24
  // and 309; a row near 0 or 360 would need the wrap-around handled.
  if (Expected[1] > 0.01) {
    EXPECT_NEAR(oklch.C[2], Expected[2], 100 * Tolerance) << Where;
  }
}

// Runs the rows of one display through the profile and compares the P3 channels, the hex text, the
// sRGB flag and the OkLch values. The tolerance covers the floating-point results; hex text and
// flag must match exactly even for the looser profiles.
void CheckAgainstReference(const TDisplayProfile& Profile, const std::string& Display, double Tolerance) {
  int rows = 0;
  for (const TReferenceRow& row : kReference) {
    if (Display != row.Display) continue;
    ++rows;
    const std::string where = Profile.Description() + " pixel " + std::to_string(row.R) + "," +
                              std::to_string(row.G) + "," + std::to_string(row.B);
    const TColorValue value = Profile.ValueOf(RGB(row.R, row.G, row.B));
    const TColorValue p3 = ColorValueIn(value, TValueSpace::DisplayP3);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(p3.C[i], row.P3[i], Tolerance) << where;
    EXPECT_EQ(PickText("hex", value), row.Hex) << where;
    EXPECT_EQ(value.OutsideSrgb, row.Outside) << where;
    ExpectOkLch(value, row.OkLch, Tolerance, where);
  }
  // A mistyped display key would match no row and pass without testing anything.
  EXPECT_GT(rows, 0);
}

}  // namespace

TEST(DisplayProfile, MatrixProfilesOfCssSpacesGiveThePixelsOwnChannelsInThatSpace) {
  const struct {
    const char* Name;
    std::vector<std::uint8_t> Bytes;
    // The CSS space the profile must be recognised as; its values are then expressed in that
    // space.
    TValueSpace Space;
    const char* Reference;
  } cases[] = {
      {"P3", fixtures::DisplayP3Profile(), TValueSpace::DisplayP3, "p3"},
      {"Adobe RGB", fixtures::AdobeRgbProfile(), TValueSpace::A98Rgb, "a98"},
  };
  for (const auto& c : cases) {
    const auto profile = Read(c.Bytes);
    ASSERT_TRUE(profile) << c.Name;
    EXPECT_TRUE(profile->IsKnownSpace()) << c.Name;
    EXPECT_EQ(profile->KnownSpace(), c.Space) << c.Name;
    // The reference table is printed with seven decimals, so this leaves little room beyond its
    // own rounding.
    CheckAgainstReference(*profile, c.Reference, 2e-6);
    // The pixel's bytes exactly, not LittleCMS's rounding of them.
    const TColorValue red = profile->ValueOf(RGB(255, 0, 0));
    EXPECT_EQ(red.Space, c.Space);
    // Exact comparison is intended: 255 / 255 is exactly 1.0 when the byte is used directly, while
    // a trip through a colour transform could come back slightly off.
    EXPECT_EQ(red.C[0], 1.0);
    EXPECT_EQ(red.C[1], 0.0);
    EXPECT_EQ(red.C[2], 0.0);
  }
}

TEST(DisplayProfile, APickOnAP3DisplayPrintsItsP3ValueAndTheMappedSrgbColor) {
  const auto profile = Read(fixtures::DisplayP3Profile());
  ASSERT_TRUE(profile);
  EXPECT_EQ(profile->Description(), "Test Display P3");
  const TColorValue red = profile->ValueOf(RGB(255, 0, 0));
  // The P3 text shows the pixel's own channels, while the hex text below has to fit sRGB, so one
  // pick gives two different-looking colours.
  EXPECT_EQ(PickText("p3", red), "color(display-p3 1 0 0)");
  EXPECT_EQ(PickText("hex", red), "#ff0b0c");
  EXPECT_TRUE(red.OutsideSrgb);
  // Without a profile the pixel is its own sRGB color.
  EXPECT_EQ(PickText("hex", DisplayPixelValue(nullptr, RGB(255, 0, 0))), "#ff0000");
}

TEST(DisplayProfile, AnSrgbProfileChangesNothing) {
  const auto profile = Read(fixtures::SrgbProfile());
  ASSERT_TRUE(profile);
  EXPECT_EQ(profile->KnownSpace(), TValueSpace::Srgb);
  for (TColor c : {RGB(255, 0, 0), RGB(12, 200, 99), RGB(255, 255, 255), RGB(0, 0, 0)}) {
    const TColorValue v = profile->ValueOf(c);
    EXPECT_EQ(v.Color, c);
    // The result must be an ordinary sRGB colour with nothing extra attached, the same as on a
    // display without a profile.
    EXPECT_TRUE(IsPlainColorValue(v));
  }
}

TEST(DisplayProfile, OtherProfilesGoThroughLittleCms) {
  const struct {
    std::vector<std::uint8_t> Bytes;
    const char* Reference;
    // LittleCMS adapts colorants to its own D50 white, a hair from CSS's: 1e-3 of a
    // channel for a profile's primaries.
    double Tolerance;
  } cases[] = {
      {fixtures::Rec2020Gamma22Profile(), "rec2020g22", 2e-4},
      {fixtures::DisplayP3LutProfile(), "p3", 1e-3},
  };
  for (const auto& c : cases) {
    const auto profile = Read(c.Bytes);
    ASSERT_TRUE(profile) << c.Reference;
    // The second case stands for Display P3 as well, but is built with look-up tables, so it is
    // not recognised as a known space. It is still held to the same p3 rows as the matrix profile.
    EXPECT_FALSE(profile->IsKnownSpace()) << profile->Description();
    CheckAgainstReference(*profile, c.Reference, c.Tolerance);
    // The display's white stays exactly white.
    const TColorValue white = profile->ValueOf(RGB(255, 255, 255));
    // The tolerance must not hide a tinted white: an error of one step in a channel would already
    // show in the picked colour.
    EXPECT_EQ(white.Color, RGB(255, 255, 255));
    EXPECT_FALSE(white.OutsideSrgb);
  }
}

// Most cases start from a valid profile and spoil one thing, so that the refusal comes from the
// check that is meant. The huge one holds just zeros and has no signature either; being told about
// its size shows that the size is checked before the signature.
TEST(DisplayProfile, ProfilesThatCannotBeUsedAreRefusedWithTheReason) {
  const std::vector<std::uint8_t> p3 = fixtures::DisplayP3Profile();
  std::vector<std::uint8_t> badMagic = p3;
  // An ICC header carries the signature 'acsp' at offset 36; changing its first letter is enough
  // to make the data unrecognisable.
  badMagic[36] = 'x';
  std::vector<std::uint8_t> damagedTags = p3;
  // Every entry of the tag table points past the end.
  const std::size_t tags = damagedTags[131];
  // A tag entry takes 12 bytes: signature, offset and size, 4 bytes apiece. Byte 4 is the top byte
  // of the offset, so 0x7f there moves the tag beyond two thousand million bytes, while header and
  // length stay intact.
  for (std::size_t i = 0; i < tags; ++i) damagedTags[132 + 12 * i + 4] = 0x7f;
  const struct {
    const char* Name;
    std::vector<std::uint8_t> Bytes;
    const char* Reason;
  } cases[] = {
      {"empty", {}, "it is empty"},
      {"a few bytes", {1, 2, 3}, "it is no ICC profile"},
      {"no signature", badMagic, "it is no ICC profile"},
      {"cut short", std::vector<std::uint8_t>(p3.begin(), p3.begin() + static_cast<long>(p3.size() / 2)),
       "it is cut short"},
      {"a printer's", fixtures::PrinterClassProfile(), "it describes a printer, not a display"},
      {"grey", fixtures::GreyProfile(), "its colors are not RGB"},
      {"huge", std::vector<std::uint8_t>(kMaxDisplayProfileSize + 1, 0), "larger than a display profile can be"},
      {"damaged tags", damagedTags, "it is damaged"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(TDisplayProfile::Read(c.Bytes.data(), c.Bytes.size(), error)) << c.Name;
    // Looks for the reason inside the message, so the words around it may change without breaking
    // the test.
    EXPECT_NE(error.find(c.Reason), std::string::npos) << c.Name << ": " << error;
  }
}

TEST(DisplayProfile, TheSameBytesAreReadOnceAndTheirFailureReportedOnce) {
  const std::vector<std::uint8_t> p3 = fixtures::DisplayP3Profile();
  const TDisplayProfileLookup first = LookUpDisplayProfile(p3);
  const TDisplayProfileLookup again = LookUpDisplayProfile(p3);
  // Has to hold before the comparison below, since two null pointers would also be equal.
  ASSERT_TRUE(first.Profile);
  // Compares the pointers and not their contents: the second lookup must hand out the very same
  // profile.
  EXPECT_EQ(first.Profile, again.Profile);
  // 200 bytes keep the 128-byte header whole, so the data still passes as an ICC profile and fails
  // for being cut short.
  const std::vector<std::uint8_t> broken(p3.begin(), p3.begin() + 200);
  const TDisplayProfileLookup bad = LookUpDisplayProfile(broken);
  const TDisplayProfileLookup badAgain = LookUpDisplayProfile(broken);
  EXPECT_FALSE(bad.Profile);
  // Fresh marks the first failure for these bytes, which lets a caller report it once. The check
  // relies on nothing having looked up the same 200 bytes earlier in the process.
  EXPECT_TRUE(bad.Fresh);
  EXPECT_FALSE(badAgain.Fresh);
  // The reason is kept with the failure, so a repeated lookup can still say why there is no
  // profile.
  EXPECT_EQ(badAgain.Error, bad.Error);
  // Position 0 means the message starts with this text; more may follow.
  EXPECT_EQ(DisplayProfileErrorText(bad.Error).find("the display's color profile cannot be used: it is cut short"), 0u);
}
