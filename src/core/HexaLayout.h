#pragma once
// Geometry and colors of the hexagon picker: a honeycomb of 127 hexagonal cells whose
// center darkens with the intensity, and a row of 17 cells from white through 15 grays
// to black beneath it. Everything follows from the honeycomb radius and the intensity,
// so it is computed and tested without a window; the control only draws it.
//
// Cell indices: honeycomb cell 0 is the center, then six sectors of 21 cells (sector s
// runs from corner s towards corner s + 1; its row j holds j cells), so sector s is
// 1 + 21s .. 21 + 21s. Corners: 0 magenta (right), 1 red (lower right), 2 yellow (lower
// left), 3 green (left), 4 cyan (upper left), 5 blue (upper right). Gray cell 0 is white,
// 1..15 are the levels 225, 210, .., 15 alternating between an upper and a lower line,
// 16 is black; cells 0 and 16 are drawn and hit-tested twice as large.

#include <array>
#include <vector>

#include "core/Color.h"
#include "core/Geometry.h"

struct CombCell {
  int X = 0;  // center relative to the group's origin, pixels
  int Y = 0;
  TColor Color = 0;  // always a plain RGB value
  // Keyboard order: honeycomb 1..127 in reading order (center 64); grays 0 (white),
  // -1..-8 upper line, -9..-15 lower line, 64 (black).
  int NavNumber = 0;
};
using TCombArray = std::vector<CombCell>;

// A color with channels in 0..1, kept as 32-bit floats: the cell colors are stepped in
// single precision and their rounding is part of what the user sees.
struct TFloatRGB {
  float Red = 0;
  float Green = 0;
  float Blue = 0;
};

class THexaLayout {
 public:
  static constexpr int EdgeCells = 7;
  static constexpr int HoneyCellCount = 127;
  static constexpr int GrayCellCount = 17;
  // The honeycomb keeps this much of the slider's width free besides the bar itself.
  static constexpr int SliderMargin = 10;

  // Radius R of the honeycomb in pixels; CalcLayout must follow a change.
  int HoneyRadius() const { return radius_; }
  void SetHoneyRadius(int Value) { radius_ = Value; }
  // Vertex-to-vertex height of a normal cell, Round(R / 6 + 1); set by CalcLayout.
  int CellSize() const { return cellSize_; }

  // 0..1 (clamped); the center's color is white times this. BuildCells must follow.
  float IntensityLevel() const { return intensity_; }
  void SetIntensityLevel(float Value);
  TFloatRGB MidColor() const { return mid_; }

  // Rectangles from the radius; SliderRect is (-1, -1, -1, -1) without the slider.
  // HoneyRect starts above the control (R div 8 pixels) so the honeycomb sits high.
  void CalcLayout(bool SliderVisible, int SliderWidth);
  const TRect& HoneyRect() const { return honeyRect_; }
  const TRect& GrayRect() const { return grayRect_; }
  const TRect& SliderRect() const { return sliderRect_; }
  // Client point of the honeycomb's center cell, and of the gray row's (0, 0).
  TPoint HoneyOrigin() const { return TPoint{radius_ + honeyRect_.Left, radius_ + honeyRect_.Top}; }
  TPoint GrayOrigin() const { return TPoint{grayRect_.Left, grayRect_.Top}; }

  // Both cell groups for the current radius and intensity, with navigation numbers.
  void BuildCells();
  // Emptying the honeycomb marks the cells as needing a rebuild.
  void ClearCells();
  bool CellsBuilt() const { return !honey_.empty(); }
  void AssignNavNumbers();
  const TCombArray& HoneyCells() const { return honey_; }
  const TCombArray& GrayCells() const { return gray_; }

  // Cell under a client point (first in index order within reach of its center), -1 for none.
  int CellAt(int X, int Y) const;
  int GrayCellAt(int X, int Y) const;
  // Drawn size of gray cell E: twice CellSize for the white and black ends.
  int GrayCellSize(int E) const;

  // Index of the first cell holding Color: grays searched first, then the honeycomb.
  // Returns the selection code i + 1 for honeycomb cell i, -(e + 1) for gray cell e, 0 for none.
  int FindColor(TColor Color) const;

  // The six vertices of a cell of height Size centered on (X, Y), pointed at top and bottom.
  static std::array<TPoint, 6> CellPolygon(int X, int Y, int Size);

  // Keyboard stepping over the navigation numbers: 1..127, then -1..-15, then 1 again.
  static int NextNumber(int A);
  static int PrevNumber(int A);

 private:
  int radius_ = 90;
  int cellSize_ = 0;
  float intensity_ = 1.0f;
  TFloatRGB mid_{1.0f, 1.0f, 1.0f};
  TRect honeyRect_, grayRect_, sliderRect_;
  TCombArray honey_, gray_;
};
