#include "core/RGBCMYKUtils.h"

#include <algorithm>
#include <array>

namespace {

// 255 - (Ink + K) in wrapping arithmetic, so out-of-range inputs wrap instead of overflowing.
int Channel(int Ink, int K) { return static_cast<int>((255u - (unsigned(Ink) + unsigned(K))) & 0xFFu); }

}  // namespace

void ColorToCMYK(TColor Color, int& C, int& M, int& Y, int& K) {
  C = 255 - GetRValue(Color);
  M = 255 - GetGValue(Color);
  Y = 255 - GetBValue(Color);
  K = std::min({C, M, Y});
  C -= K;
  M -= K;
  Y -= K;
}

TColor CMYKToColor(int C, int M, int Y, int K) { return RGB(Channel(C, K), Channel(M, K), Channel(Y, K)); }

namespace {

// The four inks of a color, for the routines that give one of them.
std::array<int, 4> CMYKOf(TColor Color) {
  std::array<int, 4> v;
  ColorToCMYK(Color, v[0], v[1], v[2], v[3]);
  return v;
}

}  // namespace

int GetCMYKCyan(TColor Color) { return CMYKOf(Color)[0]; }
int GetCMYKMagenta(TColor Color) { return CMYKOf(Color)[1]; }
int GetCMYKYellow(TColor Color) { return CMYKOf(Color)[2]; }
int GetCMYKBlack(TColor Color) { return CMYKOf(Color)[3]; }

TColor CMYKInksToColor(int C, int M, int Y, int K) {
  const int room = 255 - K;
  return CMYKToColor(std::min(C, room), std::min(M, room), std::min(Y, room), K);
}
