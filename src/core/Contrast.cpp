/*
 * Rates text against a background by two separate measures, and blends translucent text into an
 * opaque color. Both measures look up each channel's linear value in a 256-entry table, weigh the
 * three into a luminance and compare two luminances; the WCAG ratio is symmetric, while the APCA
 * value changes with which color is the text. The opacity search joins the blend to the WCAG
 * ratio. The tables are filled on first use and only read afterwards.
 */
#include "core/Contrast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace {

// Linear value of each 8-bit sRGB channel, computed once.
const std::array<double, 256>& WCAGLinear() {
  static const std::array<double, 256> table = [] {
    std::array<double, 256> t{};
    for (int i = 0; i < 256; ++i) {
      const double v = i / 255.0;
      t[i] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    }
    return t;
  }();
  return table;
}

}  // namespace

// The mask keeps the index inside the 256 entries whatever integer is passed, so 256 reads entry
// 0.
double SRGBToLinear(int Channel) { return WCAGLinear()[static_cast<std::size_t>(Channel & 0xFF)]; }

namespace {

// APCA-W3 0.0.98G-4g.
constexpr double kMainTRC = 2.4;
constexpr double kRco = 0.2126729, kGco = 0.7151522, kBco = 0.0721750;
constexpr double kNormBG = 0.56, kNormTXT = 0.57, kRevTXT = 0.62, kRevBG = 0.65;
constexpr double kBlkThrs = 0.022, kBlkClmp = 1.414;
constexpr double kScaleBoW = 1.14, kScaleWoB = 1.14;
constexpr double kLoBoWOffset = 0.027, kLoWoBOffset = 0.027;
constexpr double kDeltaYMin = 0.0005, kLoClip = 0.1;

const std::array<double, 256>& APCALinear() {
  static const std::array<double, 256> table = [] {
    std::array<double, 256> t{};
    for (int i = 0; i < 256; ++i) t[i] = std::pow(i / 255.0, kMainTRC);
    return t;
  }();
  return table;
}

// Very dark colors are lifted softly: APCA's flare and black-level correction.
double SoftClampBlack(double Y) { return Y > kBlkThrs ? Y : Y + std::pow(kBlkThrs - Y, kBlkClmp); }

}  // namespace

double RelativeLuminance(TColor Color) {
  const std::array<double, 256>& lin = WCAGLinear();
  return 0.2126 * lin[GetRValue(Color)] + 0.7152 * lin[GetGValue(Color)] + 0.0722 * lin[GetBValue(Color)];
}

double LuminanceRatio(double Y1, double Y2) {
  return Y1 > Y2 ? (Y1 + 0.05) / (Y2 + 0.05) : (Y2 + 0.05) / (Y1 + 0.05);
}

double ContrastRatio(TColor A, TColor B) { return LuminanceRatio(RelativeLuminance(A), RelativeLuminance(B)); }

double WCAGThreshold(TWCAGLevel Level) {
  switch (Level) {
    case wlAANormal: return 4.5;
    case wlAALarge: return 3.0;
    case wlAAANormal: return 7.0;
    case wlAAALarge: return 4.5;
    case wlNonText: return 3.0;
  }
  return 0;
}

bool WCAGPasses(double Ratio, TWCAGLevel Level) { return Ratio >= WCAGThreshold(Level); }

std::string FormatRatio(double Ratio) {
  double shown = std::floor(Ratio * 100 + 0.5) / 100;
  // Rounding must not lift a failing ratio onto a threshold: 6.996 rounds to 7.00 but is below 7,
  // so it is cut to 6.99.
  for (const double t : {3.0, 4.5, 7.0})
    if (Ratio < t && shown >= t) shown = std::floor(Ratio * 100) / 100;
  char text[32];
  std::snprintf(text, sizeof text, "%.2f:1", shown);
  return text;
}

double APCALuminance(TColor Color) {
  const std::array<double, 256>& lin = APCALinear();
  return kRco * lin[GetRValue(Color)] + kGco * lin[GetGValue(Color)] + kBco * lin[GetBValue(Color)];
}

double APCAContrastY(double TextY, double BackgroundY) {
  // Written as a negated range test so that NaN, which fails every comparison, also returns 0
  // before it can reach pow.
  if (!(TextY >= 0 && TextY <= 1.1 && BackgroundY >= 0 && BackgroundY <= 1.1)) return 0;
  const double txt = SoftClampBlack(TextY);
  const double bg = SoftClampBlack(BackgroundY);
  if (std::fabs(bg - txt) < kDeltaYMin) return 0;
  double lc;
  if (bg > txt) {  // dark text on a light background
    // Black on white: txt is lifted from 0 to about 0.0045, sapc comes to about 1.087, and less
    // the offset that gives Lc 106.
    const double sapc = (std::pow(bg, kNormBG) - std::pow(txt, kNormTXT)) * kScaleBoW;
    // The clip is tested before the offset is taken off, so results jump from 0 to about 7.3 with
    // nothing between.
    lc = sapc < kLoClip ? 0 : sapc - kLoBoWOffset;
  } else {  // light text on a dark background
    const double sapc = (std::pow(bg, kRevBG) - std::pow(txt, kRevTXT)) * kScaleWoB;
    lc = sapc > -kLoClip ? 0 : sapc + kLoWoBOffset;
  }
  return lc * 100;
}

double APCAContrast(TColor Text, TColor Background) {
  return APCAContrastY(APCALuminance(Text), APCALuminance(Background));
}

const TAPCALevel* APCALevelOf(double Lc) {
  const double m = std::fabs(Lc);
  // Relies on APCALevels being sorted highest first: the first match is the highest level, so 74.9
  // gives the 60 entry. The pointer refers to that constant table, so callers do not own it.
  for (const TAPCALevel& l : APCALevels)
    if (m >= l.Lc) return &l;
  return nullptr;
}

TColor CompositeOver(TColor Text, TColor Background, int Opacity) {
  // Clamping keeps both weights non-negative with a sum of 100, so a mixed channel cannot leave
  // 0..255.
  const int a = std::clamp(Opacity, 0, 100);
  // Whole numbers: (a t + (100 - a) b + 50) / 100 rounds the mix to nearest.
  const auto mix = [a](int T, int B) { return (a * T + (100 - a) * B + 50) / 100; };
  return RGB(mix(GetRValue(Text), GetRValue(Background)), mix(GetGValue(Text), GetGValue(Background)),
             mix(GetBValue(Text), GetBValue(Background)));
}

int LowestPassingOpacity(TColor Text, TColor Background, double MinRatio) {
  const double back = RelativeLuminance(Background);
  int lowest = -1;
  // Walks down from opaque and stops at the first failure, because a lower opacity that passes
  // again beyond a gap must not count. At 0 the mix is the background itself, ratio 1.
  for (int a = 100; a >= 0; --a) {
    if (LuminanceRatio(RelativeLuminance(CompositeOver(Text, Background, a)), back) < MinRatio) break;
    lowest = a;
  }
  return lowest;
}
