#pragma once
// 3-D edges and bevel frames in the colors of the application's palette: a raised
// edge is light on the top and left and dark on the bottom and right, a sunken edge
// the other way round. Each edge is two one-pixel rings: the outer ring on the
// rectangle's border, the inner ring one pixel inside it.

#include "core/Geometry.h"
#include "platform/Canvas.h"

// Edge bits of DrawEdge.
constexpr unsigned BDR_RAISEDOUTER = 0x0001;
constexpr unsigned BDR_SUNKENOUTER = 0x0002;
constexpr unsigned BDR_RAISEDINNER = 0x0004;
constexpr unsigned BDR_SUNKENINNER = 0x0008;
constexpr unsigned BDR_OUTER = BDR_RAISEDOUTER | BDR_SUNKENOUTER;
constexpr unsigned BDR_INNER = BDR_RAISEDINNER | BDR_SUNKENINNER;
constexpr unsigned EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER;
constexpr unsigned EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER;
constexpr unsigned EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER;
constexpr unsigned EDGE_BUMP = BDR_RAISEDOUTER | BDR_SUNKENINNER;

// Side bits of DrawEdge.
constexpr unsigned BF_LEFT = 0x0001;
constexpr unsigned BF_TOP = 0x0002;
constexpr unsigned BF_RIGHT = 0x0004;
constexpr unsigned BF_BOTTOM = 0x0008;
constexpr unsigned BF_RECT = BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM;

// Bevel frame settings of panels and sliders.
enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
using TBevelWidth = int;  // pixels, 1 and up
enum TBorderStyle { bsNone, bsSingle };

// Draws the rings Edge asks for on the sides Flags names, inside R. A ring whose
// raised and sunken bits are both set is drawn flat in the button face color.
// Nothing is drawn for an empty R.
void DrawEdge(TCanvas& Canvas, const TRect& R, unsigned Edge, unsigned Flags);

// The edge bits of a bevel frame: inner cut, outer cut.
unsigned BevelEdges(TBevelCut Inner, TBevelCut Outer);
