#include "core/RGBCMYKUtils.h"

#include <algorithm>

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

int GetCMYKCyan(TColor Color) {
  int C, M, Y, K;
  ColorToCMYK(Color, C, M, Y, K);
  return C;
}

int GetCMYKMagenta(TColor Color) {
  int C, M, Y, K;
  ColorToCMYK(Color, C, M, Y, K);
  return M;
}

int GetCMYKYellow(TColor Color) {
  int C, M, Y, K;
  ColorToCMYK(Color, C, M, Y, K);
  return Y;
}

int GetCMYKBlack(TColor Color) {
  int C, M, Y, K;
  ColorToCMYK(Color, C, M, Y, K);
  return K;
}

TColor CMYKInksToColor(int C, int M, int Y, int K) {
  const int room = 255 - K;
  return CMYKToColor(std::min(C, room), std::min(M, room), std::min(Y, room), K);
}
