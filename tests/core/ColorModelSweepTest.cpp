// Invariants checked over dense samples of the 24-bit cube. The strides are
// coprime to 256, so every value of every channel is visited; the full cube
// would take too long in the sanitizer build.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "core/HTMLColors.h"
#include "core/HintFormat.h"
#include "core/RGBCMYKUtils.h"
#include "core/RGBHSLUtils.h"
#include "core/RGBHSVUtils.h"

namespace {

// 2 to the power 24: the colors whose three low bytes are red, green and blue.
constexpr int ColorCount = 1 << 24;

}  // namespace

TEST(ColorModelSweep, CMYKInvertsAndWebSafeSnapsToNearest) {
  for (int c = 0; c < ColorCount; c += 5) {
    const TColor color = c;
    int C, M, Y, K;
    ColorToCMYK(color, C, M, Y, K);
    // FAIL leaves the test at once, so a broken conversion reports its first color rather than
    // millions.
    if (CMYKToColor(C, M, Y, K) != color) FAIL() << "CMYK does not invert for " << c;
    const int max = std::max({GetRValue(color), GetGValue(color), GetBValue(color)});
    // Black takes the whole shared part of the inks: for 200, 100, 0 it is 255 - 200 = 55, and at
    // least one of the other inks is 0.
    if (K != 255 - max || std::min({C, M, Y}) != 0) FAIL() << "undercolor not fully removed for " << c;

    // Web-safe channels are multiples of 51, so the nearest is at most 25 away: 25 goes to 0, and
    // 26 to 51.
    const TColor snapped = SnapToWebSafe(color);
    const int in[3] = {GetRValue(color), GetGValue(color), GetBValue(color)};
    const int out[3] = {GetRValue(snapped), GetGValue(snapped), GetBValue(snapped)};
    for (int i = 0; i < 3; ++i)
      if (out[i] % 51 != 0 || std::abs(out[i] - in[i]) > 25) FAIL() << "bad web-safe snap of " << c;
  }
}

TEST(ColorModelSweep, HSLAndHSVStayOnTheirScales) {
  // The limits checked below hold for this scale, so it must be set before the first conversion.
  THSLScaleGuard guard(360, 255, 255);
  for (int c = 0; c < ColorCount; c += 11) {
    int h, s, l;
    ColorToHSL(c, h, s, l);
    if (h < 0 || h > 360 || s < 0 || s > 255 || l < 0 || l > 255) FAIL() << "HSL off scale for " << c;
    RGBToHSV(GetRValue(c), GetGValue(c), GetBValue(c), h, s, l);
    if (h < 0 || h > 360 || s < 0 || s > 255) FAIL() << "HSV off scale for " << c;
    TripleToHSV(RGBToTriple(GetRValue(c), GetGValue(c), GetBValue(c)), h, s, l);
    // The integer conversion has to stay below a full turn, while the two above may return 360.
    if (h < 0 || h > 359 || s < 0 || s > 255) FAIL() << "integer HSV off scale for " << c;
  }
}

TEST(ColorModelSweep, EmptyFormatGivesEmptyHint) {
  for (int c = 0; c < ColorCount; c += 4099)
    if (!FormatHint("", c).empty()) FAIL() << "non-empty hint for " << c;
}
