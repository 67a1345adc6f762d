#pragma once
// OKLCh colors turned into screen pixels fast enough for pictures rebuilt while the
// user drags: the same steps as GamutMapToSrgb and MaxSrgbChroma (OkLab.h), worked in
// linear light with fused matrices, so no transfer curve is evaluated inside a search
// and the final byte comes from a table. The bytes agree with GamutMapToColor.

#include <cstdint>

#include "core/OkLab.h"

// Where a color lies: inside sRGB, inside Display P3 only, or beyond both.
enum TOkGamut : std::uint8_t { ogSrgb = 0, ogP3 = 1, ogBeyond = 2 };

// 0x00RRGGBB of a linear-light sRGB color, each channel clamped to 0..1 and encoded
// to the byte SrgbToColor gives (rounded half up).
std::uint32_t LinearSrgbToPixel(double R, double G, double B);

// GamutMapToColor(Lch) as a pixel; Gamut (when given) tells where Lch itself lies.
std::uint32_t GamutMapToPixel(const TOkLch& Lch, TOkGamut* Gamut = nullptr);

// Count colors along a straight line in OKLCh, Start + i * Step (hue taken modulo
// 360), each gamut-mapped as above; Gamuts may be null.
void OkLchLineToPixels(const TOkLch& Start, const TOkLch& Step, int Count, std::uint32_t* Pixels,
                       std::uint8_t* Gamuts);

// One row of a chroma x lightness plane: lightness L, hue H, chroma C0 + i * DC with
// DC >= 0. Beyond the chroma where the mapping stops being a plain clip, every color
// of the row maps to nearly the same one (the search ends at the same chroma
// whatever it starts from), so the row searches once and reuses the result: each
// pixel within one level per channel of GamutMapToPixel.
void OkLchChromaRow(double L, double H, double C0, double DC, int Count, std::uint32_t* Pixels,
                    std::uint8_t* Gamuts);

// The largest chroma at lightness L (0..1) and hue H still inside sRGB / Display P3,
// to 1e-6 (the bisection of MaxSrgbChroma / MaxP3Chroma without trigonometry or
// transfer curves in the loop). 0 at L <= 0 or L >= 1.
double SrgbChromaLimit(double L, double H);
double P3ChromaLimit(double L, double H);
