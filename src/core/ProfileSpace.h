#pragma once
// Which CSS color space an RGB color profile describes, judged by what the profile
// does rather than by its name: a profile whose channels map to the same colors as
// color(display-p3 ...) does is Display P3, whichever maker wrote it and whether its
// curves are formulas or tables. A picture in such a space is picked as that space's
// own numbers, exactly.

#include <functional>

#include "core/ColorValue.h"

// A profile's mapping from its gamma-encoded channels (0..1) to the ICC connection
// space: CIE XYZ relative to a D50 white (media-relative colorimetric), Y 1 = white.
using TProfileToXyzD50 = std::function<TXyz(const TRgbF& Channels)>;

// The space among sRGB, Display P3, Adobe 98 RGB, Rec. 2020 and ProPhoto RGB whose
// channels ToXyz maps like CSS does, within what a profile's fixed-point numbers and
// sampled curves leave (about a thousandth of white's Y); false for any other.
bool MatchProfileSpace(const TProfileToXyzD50& ToXyz, TValueSpace& Space);

// The value of a picture's pixel in a profile of another space, given as XYZ (D50)
// from the profile: kept in Display P3, unclamped, so a color beyond P3 stays what it
// is. False for a color no conversion carries (not finite).
bool ProfileColorValue(const TXyz& XyzD50, TColorValue& Value);
