/*
 * Builds pixel records from channel values and converts them to and from TColor, naming each
 * channel so the differing byte orders never mix.
 */
#include "core/Scanlines.h"

TRGBTriple RGBToTriple(int R, int G, int B) {
  TRGBTriple t;
  t.rgbtRed = static_cast<std::uint8_t>(R);
  t.rgbtGreen = static_cast<std::uint8_t>(G);
  t.rgbtBlue = static_cast<std::uint8_t>(B);
  return t;
}

TRGBQuad RGBToQuad(int R, int G, int B) {
  TRGBQuad q;
  q.rgbRed = static_cast<std::uint8_t>(R);
  q.rgbGreen = static_cast<std::uint8_t>(G);
  q.rgbBlue = static_cast<std::uint8_t>(B);
  // Keeps the top byte of AsInteger clear, as in ColorToPixel.
  q.rgbReserved = 0;
  return q;
}

TRGBQuad ColorToQuad(TColor Color) { return RGBToQuad(GetRValue(Color), GetGValue(Color), GetBValue(Color)); }

TColor TripleToColor(const TRGBTriple& Triple) { return RGB(Triple.rgbtRed, Triple.rgbtGreen, Triple.rgbtBlue); }
