/*
 * Works out where the cells of a hexagonal color comb and of a gray strip below it lie, what
 * colors they have and how they are numbered for stepping through them. CalcLayout turns the
 * radius into a cell size and rectangles; BuildCells needs that size and the center color from
 * SetIntensityLevel, fills both cell lists and then numbers them. Hit tests and FindColor search
 * those lists, so they find nothing while the lists are empty. The order of the comb cells
 * matters: AssignNavNumbers repeats BuildCells' loops to match them by index.
 */
#include "core/HexaLayout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/MathUtils.h"

namespace {

using Ext = long double;  // the positions are worked out in extended precision

int RoundI(Ext v) { return static_cast<int>(RoundExt(v)); }

const Ext kPi = 3.141592653589793238462643383279502884L;
const Ext kCos30 = std::cos(kPi / 6);
const Ext kSin30 = std::sin(kPi / 6);

struct UnitOffsets {
  // Angle 90 - 60 i degrees: vertex 0 at the bottom (y grows downward), 3 at the top.
  std::array<Ext, 6> X{}, Y{};
  UnitOffsets() {
    for (int i = 0; i < 6; ++i) {
      const Ext a = (90 - 60 * i) * kPi / 180;
      X[i] = std::cos(a) * 0.5L;
      Y[i] = std::sin(a) * 0.5L;
    }
  }
};
const UnitOffsets& Units() {
  static const UnitOffsets u;
  return u;
}

// Listed clockwise from the right; the corner positions and the lattice steps below use the same
// index, so their orders must agree.
const TFloatRGB kCorners[6] = {
    {1, 0, 1},  // magenta, right
    {1, 0, 0},  // red, lower right
    {1, 1, 0},  // yellow, lower left
    {0, 1, 0},  // green, left
    {0, 1, 1},  // cyan, upper left
    {0, 0, 1},  // blue, upper right
};

// Lattice row and column steps towards each corner, for the reading order.
constexpr int kRowStep[6] = {0, 1, 1, 0, -1, -1};
// A column is half a cell wide: neighbors in a row are 2 apart, and adjacent rows are shifted by
// 1.
constexpr int kColStep[6] = {2, 1, -1, -2, -1, 1};

int ChannelByte(float c) { return std::clamp(RoundI(Ext(255) * c), 0, 255); }

TColor ColorOf(const TFloatRGB& c) { return RGB(ChannelByte(c.Red), ChannelByte(c.Green), ChannelByte(c.Blue)); }

// (To - From) / Divisor in extended precision, stored per channel as 32-bit floats.
TFloatRGB FloatStep(const TFloatRGB& To, const TFloatRGB& From, int Divisor) {
  return TFloatRGB{static_cast<float>((Ext(To.Red) - From.Red) / Divisor),
                   static_cast<float>((Ext(To.Green) - From.Green) / Divisor),
                   static_cast<float>((Ext(To.Blue) - From.Blue) / Divisor)};
}

void AddTo(TFloatRGB& c, const TFloatRGB& d) {
  c.Red += d.Red;
  c.Green += d.Green;
  c.Blue += d.Blue;
}

struct ExtPoint {
  Ext X = 0, Y = 0;
};

bool Within(int dx, int dy, int r) { return dx * dx + dy * dy <= r * r; }

}  // namespace

void THexaLayout::SetIntensityLevel(float Value) {
  // NaN is taken as 0 rather than poisoning every cell color.
  intensity_ = Value >= 1.0f ? 1.0f : (Value > 0.0f ? Value : 0.0f);
  const float m = 1.0f * intensity_;
  mid_ = TFloatRGB{m, m, m};
}

void THexaLayout::CalcLayout(bool SliderVisible, int SliderWidth) {
  const int R = radius_;
  // A hexagon is cos 30 of its size wide and centers lie R cos 30 / (EdgeCells - 1) apart, so the
  // added 1 makes neighbors overlap by just under a pixel, before rounding, instead of leaving
  // gaps.
  cellSize_ = RoundI(Ext(R) / (EdgeCells - 1) + 1);
  const int S = cellSize_;
  honeyRect_ = TRect{0, -(R / 8), 2 * R, 2 * R - R / 8};
  grayRect_ = TRect{honeyRect_.Left, honeyRect_.Bottom - 4, RoundI(kCos30 * 17 * S / 2) + 6 * S,
                    2 * S + honeyRect_.Bottom};
  if (SliderVisible)
    sliderRect_ = TRect{honeyRect_.Right, S, honeyRect_.Right + SliderWidth + SliderMargin, honeyRect_.Bottom - S};
  else
    sliderRect_ = TRect{-1, -1, -1, -1};
}

void THexaLayout::ClearCells() {
  honey_.clear();
  gray_.clear();
}

void THexaLayout::BuildCells() {
  constexpr int n = EdgeCells;
  const int R = radius_;
  const int S = cellSize_;
  const auto& u = Units();

  honey_.clear();
  honey_.reserve(HoneyCellCount);
  honey_.push_back(CombCell{0, 0, ColorOf(mid_), 0});

  // Corner s lies at 60 s degrees clockwise from the x axis, R cos 30 from the center.
  const Ext big = 2 * R * kCos30;
  ExtPoint K[6];
  for (int s = 0; s < 6; ++s) K[s] = ExtPoint{big * u.Y[s], big * u.X[s]};

  // Each sector fills the triangle between corner s and the next. Ring j adds j cells starting on
  // spoke s and stops short of spoke t, which belongs to the next sector, so no cell is made
  // twice; with the center that is 1 + 3n(n - 1) cells.
  for (int s = 0; s < 6; ++s) {
    const int t = (s + 1) % 6;
    const ExtPoint dP1{K[s].X / (n - 1), K[s].Y / (n - 1)};
    const ExtPoint dP2{K[t].X / (n - 1), K[t].Y / (n - 1)};
    const TFloatRGB dC1 = FloatStep(kCorners[s], mid_, n - 1);
    const TFloatRGB dC2 = FloatStep(kCorners[t], mid_, n - 1);
    ExtPoint P1, P2;
    TFloatRGB C1 = mid_, C2 = mid_;
    for (int j = 0; j < n; ++j) {
      // Ring 0 is the center, already added, and the divisions by j need j > 0.
      if (j > 0) {
        const ExtPoint step{(P2.X - P1.X) / j, (P2.Y - P1.Y) / j};
        const TFloatRGB cstep = FloatStep(C2, C1, j);
        ExtPoint W = P1;
        TFloatRGB WC = C1;
        for (int k = 0; k < j; ++k) {
          honey_.push_back(CombCell{RoundI(W.X), RoundI(W.Y), ColorOf(WC), 0});
          W.X += step.X;
          W.Y += step.Y;
          AddTo(WC, cstep);
        }
      }
      P1.X += dP1.X;
      P1.Y += dP1.Y;
      P2.X += dP2.X;
      P2.Y += dP2.Y;
      AddTo(C1, dC1);
      AddTo(C2, dC2);
    }
  }

  const int dx = RoundI(kCos30 * S / 2);
  const int dy = RoundI((kSin30 + 1) * S / 2);
  const int U = 3 * (S / 4);
  gray_.clear();
  gray_.reserve(GrayCellCount);
  gray_.push_back(CombCell{S, S, clWhite, 0});
  for (int e = 1; e <= 15; ++e) {
    const int k = e - 1;
    const int level = 15 * (16 - e);
    // The grays zigzag: odd e in the upper row, even e in the lower.
    const int y = k % 2 == 0 ? U : RoundI(U + Ext(dy));
    gray_.push_back(CombCell{RoundI(Ext(k) * dx + 3 * S), y, RGB(level, level, level), 0});
  }
  gray_.push_back(CombCell{RoundI(Ext(16) * dx + 3 * S + S), S, clBlack, 0});

  AssignNavNumbers();
}

void THexaLayout::AssignNavNumbers() {
  if (honey_.size() == HoneyCellCount) {
    struct Lattice {
      int Row, Col, Index;
    };
    std::vector<Lattice> cells;
    cells.reserve(HoneyCellCount);
    cells.push_back(Lattice{0, 0, 0});
    for (int s = 0; s < 6; ++s) {
      const int t = (s + 1) % 6;
      // Same order as in BuildCells, so the running size is the index in honey_. For s = 0, j = 2,
      // k = 1 the place is row 1, column 4 - 1 = 3.
      for (int j = 1; j < EdgeCells; ++j)
        for (int k = 0; k < j; ++k)
          cells.push_back(Lattice{j * kRowStep[s] + k * (kRowStep[t] - kRowStep[s]),
                                  j * kColStep[s] + k * (kColStep[t] - kColStep[s]), int(cells.size())});
    }
    // Sorting by whole-number lattice places gives top to bottom, left to right, without depending
    // on rounded pixels.
    std::sort(cells.begin(), cells.end(), [](const Lattice& a, const Lattice& b) {
      return a.Row != b.Row ? a.Row < b.Row : a.Col < b.Col;
    });
    for (std::size_t i = 0; i < cells.size(); ++i) honey_[cells[i].Index].NavNumber = int(i) + 1;
  }
  if (gray_.size() == GrayCellCount) {
    gray_[0].NavNumber = 0;
    // The upper row gets -1 to -8 (e = 1, 3, ... 15) and the lower -9 to -15 (e = 2, 4, ... 14).
    for (int e = 1; e <= 15; ++e) gray_[e].NavNumber = e % 2 == 1 ? -(e + 1) / 2 : -(8 + e / 2);
    gray_[16].NavNumber = 64;
  }
}

// Cells are tested as circles through their vertices, which overlap those of their neighbors;
// where two cover a point, the first built wins.
int THexaLayout::CellAt(int X, int Y) const {
  const TPoint o = HoneyOrigin();
  const int r = cellSize_ / 2;
  for (std::size_t i = 0; i < honey_.size(); ++i)
    if (Within(X - o.X - honey_[i].X, Y - o.Y - honey_[i].Y, r)) return int(i);
  return -1;
}

int THexaLayout::GrayCellSize(int E) const { return E == 0 || E == GrayCellCount - 1 ? 2 * cellSize_ : cellSize_; }

int THexaLayout::GrayCellAt(int X, int Y) const {
  const TPoint o = GrayOrigin();
  for (std::size_t e = 0; e < gray_.size(); ++e)
    if (Within(X - o.X - gray_[e].X, Y - o.Y - gray_[e].Y, GrayCellSize(int(e)) / 2)) return int(e);
  return -1;
}

// Grays give -(index + 1), comb cells index + 1, and 0 means not found: white gives -1. These are
// list places, not NavNumber values. Grays are searched first, so a color in both lists is
// reported as a gray.
int THexaLayout::FindColor(TColor Color) const {
  for (std::size_t e = 0; e < gray_.size(); ++e)
    if (gray_[e].Color == Color) return -(int(e) + 1);
  for (std::size_t i = 0; i < honey_.size(); ++i)
    if (honey_[i].Color == Color) return int(i) + 1;
  return 0;
}

std::array<TPoint, 6> THexaLayout::CellPolygon(int X, int Y, int Size) {
  const auto& u = Units();
  std::array<TPoint, 6> p;
  for (int i = 0; i < 6; ++i) p[i] = TPoint{RoundI(Size * u.X[i] + X), RoundI(Size * u.Y[i] + Y)};
  return p;
}

// Steps round a cycle: 1 to HoneyCellCount, then -1 to -15, then 1 again. The white cell's 0 is
// outside it and leads to -1.
int THexaLayout::NextNumber(int A) {
  if (A == HoneyCellCount) return -1;
  if (A == -15) return 1;
  return A <= 0 ? A - 1 : A + 1;
}

// The reverse of NextNumber on that cycle; from 0 it leads to 1.
int THexaLayout::PrevNumber(int A) {
  if (A == 1) return -15;
  if (A == -1) return HoneyCellCount;
  return A <= 0 ? A + 1 : A - 1;
}
