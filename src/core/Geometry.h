/*
 * Plain value types for points and rectangles, usable in constant expressions. A rectangle stores
 * its four edges and derives size, hit tests and overlap from them; nothing puts the edges in
 * order, so a result can be inverted, and IsEmpty is how to detect that.
 */
#pragma once
// Integer points and rectangles in client pixels. A rectangle covers columns
// Left..Right-1 and rows Top..Bottom-1 (right and bottom edges are exclusive).

struct TPoint {
  int X = 0;
  int Y = 0;
  friend constexpr bool operator==(const TPoint& a, const TPoint& b) { return a.X == b.X && a.Y == b.Y; }
  friend constexpr bool operator!=(const TPoint& a, const TPoint& b) { return !(a == b); }
};

struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  constexpr int Width() const { return Right - Left; }
  constexpr int Height() const { return Bottom - Top; }
  constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  // With Left 0 and Right 10, X = 9 is inside and X = 10 is not; an empty rectangle contains no
  // point.
  constexpr bool Contains(int X, int Y) const { return X >= Left && X < Right && Y >= Top && Y < Bottom; }
  constexpr bool Contains(const TPoint& p) const { return Contains(p.X, p.Y); }
  // Every edge moved k pixels inward (outward for negative k).
  constexpr TRect Inset(int k) const { return TRect{Left + k, Top + k, Right - k, Bottom - k}; }
  // Rectangles that do not meet give an inverted result: columns 0..4 and 8..9 give Left 8 and
  // Right 5, a width of -3, and IsEmpty is true.
  constexpr TRect Intersected(const TRect& o) const {
    return TRect{Left > o.Left ? Left : o.Left, Top > o.Top ? Top : o.Top, Right < o.Right ? Right : o.Right,
                 Bottom < o.Bottom ? Bottom : o.Bottom};
  }
  friend constexpr bool operator==(const TRect& a, const TRect& b) {
    return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
  }
  friend constexpr bool operator!=(const TRect& a, const TRect& b) { return !(a == b); }
};

constexpr TPoint Point(int X, int Y) { return TPoint{X, Y}; }
constexpr TRect Rect(int Left, int Top, int Right, int Bottom) { return TRect{Left, Top, Right, Bottom}; }
constexpr TRect Bounds(int Left, int Top, int Width, int Height) { return TRect{Left, Top, Left + Width, Top + Height}; }
