/*
 * Draws each marker by setting the canvas's pen and brush and then outlining or filling shapes
 * around the given point. The inverting markers share one helper, while the others paint in chosen
 * colors. Each leaves the brush solid, but pen and brush colors set here are not put back.
 */
#include "pickers/SelPropUtils.h"

#include "core/Contrast.h"

namespace {

constexpr int kRadius = 5;

// Inverting outline mode; the canvas goes back to its normal state afterwards.
template <class Draw>
void Inverted(TCanvas& Canvas, Draw&& draw) {
  // The clear brush limits the inversion to the outline. The closing lines set fixed values, not
  // whatever the caller had before.
  Canvas.Brush.Style = bsClear;
  Canvas.Pen.Mode = pmNot;
  draw();
  Canvas.Pen.Mode = pmCopy;
  Canvas.Brush.Style = bsSolid;
}

}  // namespace

void DrawMarkerCircle(int X, int Y, TCanvas& Canvas) {
  Inverted(Canvas, [&] { Canvas.Ellipse(X - kRadius, Y - kRadius, X + kRadius, Y + kRadius); });
}

void DrawMarkerSquare(int X, int Y, TCanvas& Canvas) {
  Inverted(Canvas, [&] { Canvas.Rectangle(X - kRadius, Y - kRadius, X + kRadius, Y + kRadius); });
}

void DrawMarkerCross(int X, int Y, TCanvas& Canvas, TColor Color) {
  // Setting a color makes a clear brush solid, so the arms always show.
  Canvas.Brush.Color = Color;
  Canvas.Brush.Style = bsSolid;
  // Spans 19 pixels, as 5 + 9 + 5. For X = 100 the side arms cover columns 90..94 and 104..108,
  // and the upright arms 98..100.
  const TRect f{X - 10, Y - 10, X + 9, Y + 9};
  Canvas.FillRect(TRect{f.Left, f.Top + 8, f.Left + 5, f.Top + 11});       // left arm
  Canvas.FillRect(TRect{f.Left + 8, f.Top, f.Left + 11, f.Top + 5});       // top arm
  Canvas.FillRect(TRect{f.Right - 5, f.Top + 8, f.Right, f.Top + 11});     // right arm
  Canvas.FillRect(TRect{f.Left + 8, f.Bottom - 5, f.Left + 11, f.Bottom}); // bottom arm
}

void DrawMarkerCrossCircle(int X, int Y, TCanvas& Canvas, TColor Color) {
  // The gaps must be cut out before the rings are drawn, since clipping affects only later output.
  Canvas.ExcludeClipRect(TRect{X - 6, Y - 1, X + 6, Y + 1});
  Canvas.ExcludeClipRect(TRect{X - 1, Y - 6, X + 1, Y + 6});
  Canvas.Pen.Color = Color;
  Canvas.Brush.Style = bsClear;
  TRect r{X - 6, Y - 6, X + 6, Y + 6};
  r = r.Inset(1);
  Canvas.Ellipse(r);
  r = r.Inset(1);
  Canvas.Ellipse(r);
  Canvas.Brush.Style = bsSolid;
}

void DrawMarkerTwoToneCircle(int X, int Y, TCanvas& Canvas, TColor Under) {
  // Keeps just the three color bytes for the contrast comparison.
  const TColor under = Under & 0xFFFFFF;
  // A tie selects black for the outer ring.
  const bool dark = ContrastRatio(clBlack, under) >= ContrastRatio(clWhite, under);
  Canvas.Brush.Style = bsClear;
  Canvas.Pen.Mode = pmCopy;
  Canvas.Pen.Color = dark ? clBlack : clWhite;
  Canvas.Ellipse(X - kRadius, Y - kRadius, X + kRadius, Y + kRadius);
  Canvas.Pen.Color = dark ? clWhite : clBlack;
  Canvas.Ellipse(X - kRadius + 1, Y - kRadius + 1, X + kRadius - 1, Y + kRadius - 1);
  Canvas.Brush.Style = bsSolid;
}
