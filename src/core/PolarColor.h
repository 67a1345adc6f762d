#pragma once
// The polar form of the opponent axes a and b that Lab and OKLab share: chroma and hue
// in degrees [0, 360), the hue 0 when the chroma is 0. Back again, a negative chroma
// counts as 0.

#include <algorithm>
#include <cmath>

inline void ToPolar(double A, double B, double& Chroma, double& Hue) {
  Chroma = std::hypot(A, B);
  Hue = 0;
  if (Chroma > 0) {
    Hue = std::atan2(B, A) * 180.0 / 3.14159265358979323846;
    if (Hue < 0) Hue += 360.0;
    if (Hue >= 360.0) Hue -= 360.0;
  }
}

inline void FromPolar(double Chroma, double Hue, double& A, double& B) {
  const double h = Hue * 3.14159265358979323846 / 180.0;
  const double c = std::max(0.0, Chroma);
  A = c * std::cos(h);
  B = c * std::sin(h);
}

// A record with L, A and B to its polar record with L, C and H (OKLab to OKLCh, Lab to
// LCh), and back.
template <typename TPolar, typename TLab>
TPolar LabToPolar(const TLab& Lab) {
  TPolar polar{Lab.L, 0, 0};
  ToPolar(Lab.A, Lab.B, polar.C, polar.H);
  return polar;
}

template <typename TLab, typename TPolar>
TLab PolarToLab(const TPolar& Polar) {
  TLab lab{Polar.L, 0, 0};
  FromPolar(Polar.C, Polar.H, lab.A, lab.B);
  return lab;
}
