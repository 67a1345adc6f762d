/*
 * Turns a square block of screen colors into a finished pixel buffer. LoupeMeasures first fixes
 * the lengths in whole device pixels; DrawLoupe sizes the image from them and paints in layers,
 * each over the one before: squares or hatch, grid lines, centre ring, frame, text. A caller that
 * asks for the measures with the same zoom, scale and note lines gets the ones the picture was
 * drawn with.
 */
#include "xgrab/LoupeImage.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/HTMLColors.h"
#include "core/LoupeLayout.h"

namespace {

// The colors of a light desktop's window: its face and its text.
constexpr TColor kFace = RGB(0xef, 0xef, 0xef);
constexpr TColor kText = RGB(0, 0, 0);

// 5 x 7 dots, one row per byte, the leftmost dot in bit 4.
struct TGlyph {
  char Char;
  std::uint8_t Rows[7];
};
constexpr TGlyph kGlyphs[] = {
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}}, {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}}, {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}}, {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}}, {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}}, {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}}, {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}}, {'D', {0x1C, 0x12, 0x11, 0x11, 0x11, 0x12, 0x1C}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}}, {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'#', {0x0A, 0x0A, 0x1F, 0x0A, 0x1F, 0x0A, 0x0A}}, {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}},
};
constexpr int kGlyphW = 5, kGlyphH = 7, kGlyphAdvance = 6;
// The widest text: "#" and six digits.
constexpr int kLongestText = 7;

// Null for a character without a glyph; DrawLoupe then leaves its place blank.
const TGlyph* GlyphOf(char C) {
  for (const TGlyph& g : kGlyphs)
    if (g.Char == C) return &g;
  return nullptr;
}

int Round(double V) { return static_cast<int>(std::lround(V)); }

// Draws into an image it does not own, so the image has to outlive it and have its size and pixels
// set before drawing. Fill and Blend cut their rectangles to the image, and Ring does so through
// Fill; Set checks nothing and needs a point inside.
class TCanvas {
 public:
  explicit TCanvas(TLoupeImage& Image) : img_(Image) {}
  void Fill(int X, int Y, int W, int H, TColor C) {
    const int left = std::max(X, 0), right = std::min(X + W, img_.Width);
    // A rectangle wholly beside the image would give std::fill a reversed range.
    if (left >= right) return;
    for (int y = std::max(Y, 0); y < std::min(Y + H, img_.Height); ++y) {
      TColor* row = &img_.Pixels[static_cast<std::size_t>(y) * img_.Width];
      std::fill(row + left, row + right, C);
    }
  }
  // Covers the rectangle with Color at Alpha (0..255) over what is there.
  void Blend(int X, int Y, int W, int H, TColor C, int Alpha) {
    for (int y = std::max(Y, 0); y < std::min(Y + H, img_.Height); ++y)
      for (int x = std::max(X, 0); x < std::min(X + W, img_.Width); ++x) {
        const TColor under = img_.At(x, y);
        // Adding 127 rounds to the nearest: white at alpha 128 over black gives (255 * 128 + 127)
        // / 255 = 128, and alpha 0 or 255 returns one of the colors exactly.
        const auto mix = [Alpha](int Over, int Under) { return (Over * Alpha + Under * (255 - Alpha) + 127) / 255; };
        Set(x, y, RGB(mix(GetRValue(C), GetRValue(under)), mix(GetGValue(C), GetGValue(under)),
                      mix(GetBValue(C), GetBValue(under))));
      }
  }
  // A band Width wide just outside the rectangle.
  void Ring(int X, int Y, int W, int H, int Width, TColor C) {
    Fill(X - Width, Y - Width, W + 2 * Width, Width, C);
    Fill(X - Width, Y + H, W + 2 * Width, Width, C);
    Fill(X - Width, Y, Width, H, C);
    Fill(X + W, Y, Width, H, C);
  }
  void Set(int X, int Y, TColor C) { img_.Pixels[static_cast<std::size_t>(Y) * img_.Width + X] = C; }

 private:
  TLoupeImage& img_;
};

}  // namespace

TLoupeMeasures LoupeMeasures(int Zoom, double Scale, int NoteLines) {
  // Written this way round, the test also catches NaN.
  if (!(Scale > 0)) Scale = 1;
  TLoupeMeasures m;
  // The minimum of 1 keeps thin parts visible at small scales, and DrawLoupe takes a remainder by
  // a multiple of Frame. At Zoom 8 and Scale 1.5 the sizes are Cell 12, Frame 2 and Dot 3.
  m.Cell = std::max(1, Round(Zoom * Scale));
  m.Frame = std::max(1, Round(Scale));
  m.Dot = std::max(1, Round(2 * Scale));
  const int grid = kLoupeSpan * m.Cell;
  // Seven characters take 7 * 6 - 1 = 41 dots, as the last needs no gap after it, and 4 more make
  // a margin of 2 on each side.
  const int text = (kLongestText * kGlyphAdvance - 1 + 4) * m.Dot;
  m.Width = std::max(grid, text) + 2 * m.Frame;
  m.Height = grid + 2 * m.Frame + (kGlyphH + 4) * m.Dot;
  // Taken before the note lines are added, so it is where the text band ends; two lines then add 2
  // * 13 + 2 = 28 pixels.
  m.NoteTop = m.Height - m.Frame;
  if (NoteLines > 0) m.Height += NoteLines * kLoupeNoteLineHeight + 2;
  m.GridLeft = (m.Width - grid) / 2;
  m.GridTop = m.Frame;
  return m;
}

TLoupeImage DrawLoupe(const std::vector<TColor>& Pixels, int Zoom, double Scale, const TLoupeText& Text) {
  const TLoupeMeasures m = LoupeMeasures(Zoom, Scale, Text.NoteLines);
  TLoupeImage img;
  img.Width = m.Width;
  img.Height = m.Height;
  img.Pixels.assign(static_cast<std::size_t>(m.Width) * m.Height, kFace);
  TCanvas canvas(img);
  const auto pixel = [&Pixels](int Col, int Row) {
    // An index past the end counts as off the screen, so a short or empty vector yields hatch and
    // not a read out of bounds.
    const std::size_t i = static_cast<std::size_t>(Row) * kLoupeSpan + Col;
    return i < Pixels.size() ? Pixels[i] : CLR_INVALID;
  };
  for (int row = 0; row < kLoupeSpan; ++row)
    for (int col = 0; col < kLoupeSpan; ++col) {
      const int x = m.GridLeft + col * m.Cell, y = m.GridTop + row * m.Cell;
      const TColor c = pixel(col, row);
      if (c != CLR_INVALID) {
        canvas.Fill(x, y, m.Cell, m.Cell, c);
        continue;
      }
      // Off the screen: nothing to show but a hatch.
      canvas.Fill(x, y, m.Cell, m.Cell, kLoupeOffScreenColor);
      // The sum uses image coordinates, so the diagonals run on from one square to the next; with
      // Frame 2, 2 of every 16 are drawn.
      for (int dy = 0; dy < m.Cell; ++dy)
        for (int dx = 0; dx < m.Cell; ++dx)
          if ((x + dx + y + dy) % (8 * m.Frame) < m.Frame) canvas.Set(x + dx, y + dy, kLoupeHatchColor);
    }
  const int grid = kLoupeSpan * m.Cell;
  if (Zoom >= kLoupeGridFromZoom) {
    // The grid: the first line of every square but the first, half covered.
    for (int i = 1; i < kLoupeSpan; ++i) {
      canvas.Blend(m.GridLeft + i * m.Cell, m.GridTop, m.Frame, grid, kLoupeGridColor, kLoupeGridAlpha);
      canvas.Blend(m.GridLeft, m.GridTop + i * m.Cell, grid, m.Frame, kLoupeGridColor, kLoupeGridAlpha);
    }
  }
  // The centre: ringed just outside its square, over the neighbours' first lines.
  const TColor centre = pixel(kLoupeSpan / 2, kLoupeSpan / 2);
  const TColor ring = LoupeRingColor(centre);
  canvas.Ring(m.GridLeft + (kLoupeSpan / 2) * m.Cell, m.GridTop + (kLoupeSpan / 2) * m.Cell, m.Cell, m.Cell,
              (Zoom >= kLoupeGridFromZoom ? 2 : 1) * m.Frame, ring);
  // The frame, then the text centred in the band below the squares.
  canvas.Ring(m.Frame, m.Frame, m.Width - 2 * m.Frame, m.Height - 2 * m.Frame, m.Frame, kText);
  const TColor shown = Text.Shown == clNone ? centre : Text.Shown;
  const std::string text = shown == CLR_INVALID ? "-" : "#" + ColorToHex(shown);
  const int textW = (static_cast<int>(text.size()) * kGlyphAdvance - 1) * m.Dot;
  const int textX = (m.Width - textW) / 2;
  // Two dots of space above the glyphs leave two below, from the 4 in the measures.
  const int textY = m.GridTop + grid + 2 * m.Dot;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const TGlyph* g = GlyphOf(text[i]);
    if (!g) continue;
    const int gx = textX + static_cast<int>(i) * kGlyphAdvance * m.Dot;
    for (int row = 0; row < kGlyphH; ++row)
      for (int col = 0; col < kGlyphW; ++col)
        if (g->Rows[row] & (0x10 >> col)) canvas.Fill(gx + col * m.Dot, textY + row * m.Dot, m.Dot, m.Dot, kText);
  }
  return img;
}
