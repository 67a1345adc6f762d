/*
 * Checks how an image's color profile is found in the file's bytes and how a profile is then
 * recognized as a CSS color space. The two halves share no data: the matching tests describe a
 * profile as a function from RGB to XYZ on D50, and the finding tests build small PNG, JPEG and
 * WebP byte strings around a dummy payload. No real ICC profile is parsed here. Refusals matter as
 * much as matches, so each half also feeds in input that must be turned down.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/EmbeddedProfile.h"
#include "core/ProfileSpace.h"

namespace {

// Acts as a profile for a CSS space. The result is adapted from D65 to D50 because ICC profiles
// connect through D50; Space is captured by value, so the function may outlive this call.
TProfileToXyzD50 CssSpace(TCssRgbSpace Space) {
  return [Space](const TRgbF& c) { return XyzD65ToD50(CssSpaceToXyz(Space, c)); };
}

std::string Be32(std::size_t v) {
  return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

// The length counts the body alone, not the type or the CRC. Four filler bytes take the CRC's
// place, so a finder that verified checksums would refuse these chunks.
std::string PngChunk(const char* type, const std::string& body) {
  return Be32(body.size()) + type + body + "CRC!";
}

// A JPEG length includes its own two bytes: "JFIF" gives 6, written 00 06. A body over 65533 bytes
// would overflow the field.
std::string JpegSegment(unsigned char marker, const std::string& body) {
  const std::size_t len = body.size() + 2;
  return std::string{char(0xFF), char(marker), char(len >> 8), char(len & 0xFF)} + body;
}

// The length of 12 keeps the zero byte that ends the identifier. Sequence numbers start at 1.
std::string IccSegment(int seq, int count, const std::string& part) {
  return JpegSegment(0xE2, std::string("ICC_PROFILE", 12) + char(seq) + char(count) + part);
}

bool Find(const std::string& data, TEmbeddedProfile& p) {
  return FindEmbeddedProfile(reinterpret_cast<const unsigned char*>(data.data()), data.size(), p);
}

}  // namespace

TEST(ProfileSpace, EachCssSpaceIsKnownByWhatItDoes) {
  const struct {
    TCssRgbSpace css;
    TValueSpace value;
  } cases[] = {{TCssRgbSpace::Srgb, TValueSpace::Srgb},
               {TCssRgbSpace::DisplayP3, TValueSpace::DisplayP3},
               {TCssRgbSpace::A98Rgb, TValueSpace::A98Rgb},
               {TCssRgbSpace::Rec2020, TValueSpace::Rec2020},
               {TCssRgbSpace::ProPhotoRgb, TValueSpace::ProPhotoRgb}};
  for (const auto& c : cases) {
    // Starts as a space that no row expects, so a match that forgets to set it fails.
    TValueSpace found = TValueSpace::OkLch;
    EXPECT_TRUE(MatchProfileSpace(CssSpace(c.css), found));
    EXPECT_EQ(found, c.value);
    // A profile that writes its primaries in 16.16 fixed point still matches.
    found = TValueSpace::OkLch;
    EXPECT_TRUE(MatchProfileSpace(
        [&](const TRgbF& rgb) {
          const TXyz x = CssSpace(c.css)(rgb);
          // Rounds to the nearest 1/65536, an error of up to about 0.000008, which the match has
          // to tolerate.
          auto q = [](double v) { return std::round(v * 65536) / 65536; };
          return TXyz{q(x.X), q(x.Y), q(x.Z)};
        },
        found));
    EXPECT_EQ(found, c.value);
  }
}

TEST(ProfileSpace, OtherCurvesOrPrimariesAreNoCssSpace) {
  // Display P3's primaries with a plain 2.2 gamma: close, but not color(display-p3).
  auto srgbEncode = [](double v) { return v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055; };
  // Encoding cancels the sRGB curve that the conversion decodes, leaving a pure 2.2 gamma: 0.5
  // becomes 0.2176 in linear light, passed on as about 0.504.
  auto gamma22 = [&](double v) { return srgbEncode(std::pow(v, 2.2)); };
  const TProfileToXyzD50 p3Gamma22 = [&](const TRgbF& c) {
    return XyzD65ToD50(CssSpaceToXyz(TCssRgbSpace::DisplayP3, {gamma22(c.R), gamma22(c.G), gamma22(c.B)}));
  };
  // sRGB's curve with the red and green primaries swapped.
  const TProfileToXyzD50 swapped = [](const TRgbF& c) {
    return XyzD65ToD50(CssSpaceToXyz(TCssRgbSpace::Srgb, {c.G, c.R, c.B}));
  };
  // Comparisons with NaN are false, so a check that only looks for too large an error would let
  // this one through.
  const TProfileToXyzD50 broken = [](const TRgbF&) { return TXyz{NAN, 0, 0}; };
  for (const TProfileToXyzD50& f : {p3Gamma22, swapped, broken, TProfileToXyzD50()}) {
    TValueSpace found = TValueSpace::OkLch;
    EXPECT_FALSE(MatchProfileSpace(f, found));
    // A refusal leaves the caller's value untouched.
    EXPECT_EQ(found, TValueSpace::OkLch);
  }
}

TEST(ProfileSpace, OtherProfilesArePickedAsDisplayP3Unclamped) {
  // Rec. 2020's green lies beyond Display P3: its P3 numbers leave 0..1 and stay.
  const TXyz green = XyzD65ToD50(CssSpaceToXyz(TCssRgbSpace::Rec2020, {0, 1, 0}));
  TColorValue v;
  ASSERT_TRUE(ProfileColorValue(green, v));
  EXPECT_EQ(v.Space, TValueSpace::DisplayP3);
  EXPECT_LT(v.C[0], -0.1);
  EXPECT_GT(v.C[1], 1.0);
  EXPECT_TRUE(v.OutsideSrgb);
  // Returning to the same luminance shows that nothing was clipped on the way into P3.
  const TXyz back = XyzD65ToD50(ColorValueToXyz(v));
  EXPECT_NEAR(back.Y, green.Y, 1e-9);
  EXPECT_FALSE(ProfileColorValue({NAN, 0, 0}, v));
}

TEST(EmbeddedProfile, PngIccpChunkBeforeThePixels) {
  const std::string sig("\x89PNG\r\n\x1a\n", 8);
  const std::string ihdr = PngChunk("IHDR", std::string(13, '\0'));
  // The profile's name, its ending zero, then compression method 0; the explicit length keeps both
  // zeros in the string.
  const std::string iccp = PngChunk("iCCP", std::string("P3\0\0", 4) + "zlib-stream");
  TEmbeddedProfile p;
  ASSERT_TRUE(Find(sig + ihdr + iccp + PngChunk("IDAT", "x"), p));
  EXPECT_TRUE(p.Compressed);
  // The payload comes back still compressed, and the flag tells the caller to inflate it.
  EXPECT_EQ(p.Bytes, "zlib-stream");

  const struct {
    const char* name;
    std::string data;
  } none[] = {
      {"after the pixels", sig + ihdr + PngChunk("IDAT", "x") + iccp},
      {"no profile", sig + ihdr + PngChunk("IEND", "")},
      {"chunk longer than the file", sig + ihdr + iccp.substr(0, iccp.size() - 6)},
      {"name without its end", sig + PngChunk("iCCP", std::string(90, 'n'))},
      {"unknown compression", sig + PngChunk("iCCP", std::string("P3\0\1", 4) + "zz")},
      {"name only", sig + PngChunk("iCCP", std::string("P3\0", 3))},
  };
  for (const auto& c : none) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(Find(c.data, p));
  }
}

TEST(EmbeddedProfile, JpegSegmentsJoinInTheirOrder) {
  const std::string soi("\xFF\xD8", 2), sos("\xFF\xDA\x00\x02", 4);
  const std::string app0 = JpegSegment(0xE0, "JFIF");
  TEmbeddedProfile p;
  // Part 2 stands first in the file, so joining in file order would give "-tailhead".
  ASSERT_TRUE(Find(soi + app0 + IccSegment(2, 2, "-tail") + IccSegment(1, 2, "head") + sos, p));
  EXPECT_FALSE(p.Compressed);
  EXPECT_EQ(p.Bytes, "head-tail");

  // A profile is all or nothing: each number from 1 to the count must occur once, with all parts
  // agreeing on the count. The 14 bytes of "cut short" end inside the identifier.
  const struct {
    const char* name;
    std::string data;
  } none[] = {
      {"a part missing", soi + IccSegment(1, 2, "head") + sos},
      {"a part twice", soi + IccSegment(1, 2, "a") + IccSegment(1, 2, "b") + IccSegment(2, 2, "c") + sos},
      {"counts disagree", soi + IccSegment(1, 2, "a") + IccSegment(2, 3, "b") + sos},
      {"sequence 0", soi + IccSegment(0, 1, "a") + sos},
      {"cut short", (soi + IccSegment(1, 1, "abcdef")).substr(0, 14)},
      {"after the scan", soi + sos + IccSegment(1, 1, "a")},
      {"not a jpeg", "\xFF\xD9" + IccSegment(1, 1, "a")},
  };
  for (const auto& c : none) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(Find(c.data, p));
  }
}

TEST(EmbeddedProfile, WebpIccpChunk) {
  auto le32 = [](std::size_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  const std::string vp8x = std::string("VP8X") + le32(10) + std::string(10, '\0');
  // The size says 3 and leaves out the padding byte, which must not end up in the profile.
  const std::string iccp = std::string("ICCP") + le32(3) + "abc" + '\0';  // padded to even
  TEmbeddedProfile p;
  // The RIFF size is 0 here, yet the chunks after it must still be found.
  ASSERT_TRUE(Find("RIFF" + le32(0) + "WEBP" + vp8x + iccp, p));
  EXPECT_EQ(p.Bytes, "abc");
  // The chunk claims 99 bytes where 3 remain.
  EXPECT_FALSE(Find("RIFF" + le32(0) + "WEBP" + vp8x + "ICCP" + le32(99) + "abc", p));
}
