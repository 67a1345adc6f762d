#pragma once
// Geometry of the HSV color disc shared by the hue ring and the HSV wheel.
//
// The disc is inscribed in the square (0, 0)-(D, D) of a control, D = Min(Width,
// Height), and centred on the pixel (r, r) with r = D div 2. Hue runs around the
// centre counter-clockwise on the screen in degrees (east 360 or 0, north 90, west
// 180, south 270); saturation 0..255 grows from the centre to the rim.
//
// A point of the disc maps to its hue and saturation in two slightly different
// ways, both kept exactly: the picture rounds the polar coordinates of each pixel
// (hue 1..360, saturation rounded from distance * 255 / r), while a selection
// rounds the distance first and then scales it with MulDiv.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/Geometry.h"

// True when P lies inside the disc of a D x D square: r*r >= (X - r)^2 + (Y - r)^2.
bool InsideDisc(TPoint P, int D);

// Hue 1..360 of the picture pixel at offset (dx, dy) from the centre (east 360).
int DiscPixelHue(int dx, int dy);
// Saturation 0..255 of the picture pixel at offset (dx, dy); 0 when r = 0.
int DiscPixelSaturation(int dx, int dy, int r);
// The same formulas at any point, for device pixels between the logical ones (offsets
// in logical pixels); whole offsets give the values above. The saturation is not capped.
int DiscPixelHue(long double dx, long double dy);
int DiscPixelSaturation(long double dx, long double dy, int r);

// Hue 1..360 selected by a click at (X, Y) of a disc with radius r (the centre and
// east give 360, north 90).
int HueAtPoint(int X, int Y, int r);
// Saturation selected by a click at (X, Y): the rounded distance scaled to 0..255,
// 255 from the rim outwards.
int SaturationAtPoint(int X, int Y, int r);

// A hue moved past either end of 0..360 by at most one turn, brought back into it.
int WrapHue(int H);

// The rim point in the direction of Hue (degrees), where the hue line ends.
TPoint HueLineEnd(int Hue, int r);
// The point for Hue and Saturation: distance MulDiv(r, Saturation, 255) from the
// centre in the direction of the hue.
TPoint HueSaturationPoint(int Hue, int Saturation, int r);

// The pixels of a row covered by the ellipse inscribed in the rectangle (Left, Top)
// - (Right, Bottom) (exclusive right and bottom, corners in any order): a pixel
// belongs to it when its centre lies inside or on the ellipse. Left > Right (no
// pixel) when the row misses it. Used as the clipping shape of the disc and of the
// ring's hole.
struct TSpan {
  int Left = 0;   // first column inside
  int Right = 0;  // one past the last column inside
  bool Empty() const { return Right <= Left; }
};
TSpan EllipseRowSpan(int Left, int Top, int Right, int Bottom, int Y);

// Row Y of a ring: the ellipse in (0, 0, D, D) less the hole, the ellipse in
// (Band, Band, D - Band, D - Band). The band is Min(Band, D - Band) pixels thick;
// Band 0 leaves nothing, Band D div 2 (almost) no hole. At most two spans, left
// first; unused ones are empty.
struct TRingRow {
  TSpan Spans[2];
};
TRingRow RingRowSpans(int D, int Band, int Y);

// The hue and saturation of every pixel of a D x D disc picture, computed once per
// size so that a new value only has to look them up: a rebuild of the picture
// costs one table pass, not one arc tangent and square root per pixel.
//
// At a device pixel ratio Scale other than 1 the picture has PixelSize() = ceil(D *
// Scale) device pixels a side; device pixel (X, Y) takes the formulas at its centre in
// logical pixels, x = (X + 0.5) / Scale - 0.5 (so Scale 1 gives the pixels above). Its
// disc reaches one logical pixel beyond the rim, saturation capped at 255 there, so an
// antialiased edge drawn over it has a color under every pixel it touches.
class TDiscGeometry {
 public:
  TDiscGeometry() = default;
  explicit TDiscGeometry(int D, double Scale = 1.0);

  int Size() const { return size_; }
  int Radius() const { return size_ / 2; }
  double Scale() const { return scale_; }
  // Device pixels a side.
  int PixelSize() const { return pixelSize_; }

  // The disc pixels of row Y are the columns RowStart(Y) .. RowEnd(Y) - 1 (empty
  // when equal). Y in 0..PixelSize() - 1.
  int RowStart(int Y) const { return rows_[Y].Left; }
  int RowEnd(int Y) const { return rows_[Y].Right; }

  // Hue 1..360 and saturation 0..255 of the disc pixel (X, Y); X must lie in the
  // row's span.
  int Hue(int X, int Y) const { return keys_[offsets_[Y] + (X - rows_[Y].Left)] & 0x1FF; }
  int Saturation(int X, int Y) const { return keys_[offsets_[Y] + (X - rows_[Y].Left)] >> 9; }

  // Writes the disc pixels of a picture in HSV at the fixed Value (0..255) as
  // 0x00RRGGBB; pixels outside the disc are left as they are. Rows start Stride
  // pixels apart; the picture must be at least PixelSize() x PixelSize().
  void Paint(int Value, std::uint32_t* Pixels, std::ptrdiff_t Stride) const;

 private:
  void BuildScaled(int r);

  int size_ = 0;
  double scale_ = 1.0;
  int pixelSize_ = 0;
  std::vector<TSpan> rows_;
  std::vector<std::size_t> offsets_;  // index of each row's first disc pixel in keys_
  std::vector<std::uint32_t> keys_;   // saturation << 9 | hue, disc pixels row by row
};
