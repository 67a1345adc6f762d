#include "platform/Edges.h"

namespace {

// One ring: TopLeft on the top and left sides, BottomRight on the bottom and right.
void Ring(TCanvas& c, const TRect& r, TColor TopLeft, TColor BottomRight, unsigned Flags) {
  if (r.IsEmpty()) return;
  const TBrush saved = c.Brush;
  c.Brush.Style = bsSolid;
  // Bottom and right first so the top-left color owns the two shared corners, as a
  // lit bevel looks.
  c.Brush.Color = BottomRight;
  if (Flags & BF_BOTTOM) c.FillRect(TRect{r.Left, r.Bottom - 1, r.Right, r.Bottom});
  if (Flags & BF_RIGHT) c.FillRect(TRect{r.Right - 1, r.Top, r.Right, r.Bottom});
  c.Brush.Color = TopLeft;
  if (Flags & BF_TOP) c.FillRect(TRect{r.Left, r.Top, r.Right - 1, r.Top + 1});
  if (Flags & BF_LEFT) c.FillRect(TRect{r.Left, r.Top, r.Left + 1, r.Bottom - 1});
  c.Brush = saved;
}

void RingOf(TCanvas& c, const TRect& r, bool Raised, bool Sunken, TColor RaisedLight, TColor RaisedDark,
            unsigned Flags) {
  if (Raised && Sunken)
    Ring(c, r, clBtnFace, clBtnFace, Flags);
  else if (Raised)
    Ring(c, r, RaisedLight, RaisedDark, Flags);
  else if (Sunken)
    Ring(c, r, RaisedDark, RaisedLight, Flags);
}

}  // namespace

void DrawEdge(TCanvas& Canvas, const TRect& R, unsigned Edge, unsigned Flags) {
  if (R.IsEmpty()) return;
  // Outer ring: 3-D light against the darkest shadow; inner ring: highlight against
  // the button shadow.
  RingOf(Canvas, R, Edge & BDR_RAISEDOUTER, Edge & BDR_SUNKENOUTER, cl3DLight, cl3DDkShadow, Flags);
  RingOf(Canvas, R.Inset(1), Edge & BDR_RAISEDINNER, Edge & BDR_SUNKENINNER, clBtnHighlight, clBtnShadow, Flags);
}

unsigned BevelEdges(TBevelCut Inner, TBevelCut Outer) {
  unsigned e = 0;
  switch (Inner) {
    case bvLowered: e |= BDR_SUNKENINNER; break;
    case bvRaised: e |= BDR_RAISEDINNER; break;
    case bvSpace: e |= BDR_INNER; break;
    case bvNone: break;
  }
  switch (Outer) {
    case bvLowered: e |= BDR_SUNKENOUTER; break;
    case bvRaised: e |= BDR_RAISEDOUTER; break;
    case bvSpace: e |= BDR_OUTER; break;
    case bvNone: break;
  }
  return e;
}
