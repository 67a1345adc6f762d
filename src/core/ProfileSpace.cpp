#include "core/ProfileSpace.h"

#include <cmath>
#include <vector>

namespace {

struct TCandidate {
  TValueSpace Value;
  TCssRgbSpace Css;
};

const TCandidate kCandidates[] = {
    {TValueSpace::Srgb, TCssRgbSpace::Srgb},
    {TValueSpace::DisplayP3, TCssRgbSpace::DisplayP3},
    {TValueSpace::A98Rgb, TCssRgbSpace::A98Rgb},
    {TValueSpace::Rec2020, TCssRgbSpace::Rec2020},
    {TValueSpace::ProPhotoRgb, TCssRgbSpace::ProPhotoRgb},
};

// A profile stores its primaries in 16.16 fixed point and may sample its curves at
// 1024 or 4096 points;
// primaries of the spaces here lie much further apart than this.
constexpr double kTolerance = 0.0025;

// Channel levels that tell the curves apart (dark, where the sRGB and Rec. 2020
// curves differ from a plain gamma, and the middle) and the primaries.
const double kLevels[] = {0.0, 0.02, 0.06, 0.2, 0.5, 0.8, 1.0};

bool Near(const TXyz& a, const TXyz& b) {
  return std::fabs(a.X - b.X) <= kTolerance && std::fabs(a.Y - b.Y) <= kTolerance &&
         std::fabs(a.Z - b.Z) <= kTolerance;
}

}  // namespace

bool MatchProfileSpace(const TProfileToXyzD50& ToXyz, TValueSpace& Space) {
  if (!ToXyz) return false;
  // The samples: each channel alone at every level, the grays, and a few mixes.
  std::vector<TRgbF> samples;
  for (double v : kLevels) {
    samples.push_back({v, 0, 0});
    samples.push_back({0, v, 0});
    samples.push_back({0, 0, v});
    samples.push_back({v, v, v});
  }
  samples.push_back({1, 0.5, 0.2});
  samples.push_back({0.1, 0.9, 0.6});
  std::vector<TXyz> measured;
  measured.reserve(samples.size());
  for (const TRgbF& s : samples) {
    const TXyz xyz = ToXyz(s);
    if (!std::isfinite(xyz.X) || !std::isfinite(xyz.Y) || !std::isfinite(xyz.Z)) return false;
    measured.push_back(xyz);
  }
  for (const TCandidate& c : kCandidates) {
    bool all = true;
    for (std::size_t i = 0; i < samples.size() && all; ++i)
      all = Near(measured[i], XyzD65ToD50(CssSpaceToXyz(c.Css, samples[i])));
    if (all) {
      Space = c.Value;
      return true;
    }
  }
  return false;
}

bool ProfileColorValue(const TXyz& XyzD50, TColorValue& Value) {
  const TRgbF p3 = XyzToCssSpace(TCssRgbSpace::DisplayP3, XyzD50ToD65(XyzD50));
  return MakeColorValue(TValueSpace::DisplayP3, p3.R, p3.G, p3.B, Value);
}
