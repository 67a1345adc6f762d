#pragma once
// CMYK by plain complement with full undercolor removal: black takes the common
// part of the three complements. All four components are 0..255.

#include "core/Color.h"

// K = 255 - largest channel; at least one of C, M, Y is 0.
void ColorToCMYK(TColor Color, int& C, int& M, int& Y, int& K);

// Exact inverse of ColorToCMYK. Not clamped: each channel is the low byte of
// 255 - (ink + K), so C + K above 255 wraps (300 gives red 211).
TColor CMYKToColor(int C, int M, int Y, int K);

// CMYKToColor for inks read from files, where C + K may exceed 255: each ink is first
// limited to what black leaves over (255 - K), so a full channel gives 0 rather than
// wrapping to a light color. All four on 0..255.
TColor CMYKInksToColor(int C, int M, int Y, int K);

int GetCMYKCyan(TColor Color);
int GetCMYKMagenta(TColor Color);
int GetCMYKYellow(TColor Color);
int GetCMYKBlack(TColor Color);
