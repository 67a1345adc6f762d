/*
 * Chooses a screen for a window and shifts the window onto it. The largest overlap decides, then
 * the smallest gap, and Fit finally corrects each axis on its own.
 */
#include "core/WindowPlacement.h"

#include <algorithm>
#include <cstdint>

namespace {

std::int64_t OverlapArea(const TRect& a, const TRect& b) {
  const TRect i = a.Intersected(b);
  return i.IsEmpty() ? 0 : std::int64_t(i.Width()) * i.Height();
}

// Squared distance between two rectangles; 0 when they touch or overlap.
std::int64_t GapSquared(const TRect& a, const TRect& b) {
  // At most one of the two differences is positive; when neither is, the rectangles share this
  // axis and the distance is 0.
  const std::int64_t dx = std::max<std::int64_t>({std::int64_t(b.Left) - a.Right, std::int64_t(a.Left) - b.Right, 0});
  const std::int64_t dy = std::max<std::int64_t>({std::int64_t(b.Top) - a.Bottom, std::int64_t(a.Top) - b.Bottom, 0});
  return dx * dx + dy * dy;
}

int Fit(std::int64_t Wanted, int Length, int Low, int High) {
  // Low is applied last and so wins for an oversized window: wanted 1800, length 400 on 0 to 1920
  // gives 1520, length 2000 gives 0.
  return int(std::max<std::int64_t>(Low, std::min<std::int64_t>(Wanted, std::int64_t(High) - Length)));
}

}  // namespace

TPoint PlaceOnScreen(TPoint Wanted, int Width, int Height, const std::vector<TRect>& Screens) {
  if (Screens.empty()) return Wanted;
  // A saved place may be any number: the window's far edges are computed wide.
  const std::int64_t right = std::int64_t(Wanted.X) + std::max(Width, 1);
  const std::int64_t bottom = std::int64_t(Wanted.Y) + std::max(Height, 1);
  const auto clampInt = [](std::int64_t v) {
    // Half the range keeps the difference of two edges within an int.
    return int(std::clamp<std::int64_t>(v, INT32_MIN / 2, INT32_MAX / 2));
  };
  const TRect window{clampInt(Wanted.X), clampInt(Wanted.Y), clampInt(right), clampInt(bottom)};
  const TRect* target = &Screens.front();
  std::int64_t bestArea = -1, bestGap = -1;
  for (const TRect& s : Screens) {
    const std::int64_t area = OverlapArea(window, s);
    const std::int64_t gap = GapSquared(window, s);
    // The gap counts only while no screen overlaps the window; on a tie the earlier screen stays.
    if (area > bestArea || (area == 0 && bestArea == 0 && gap < bestGap)) {
      target = &s;
      bestArea = area;
      bestGap = gap;
    }
  }
  return TPoint{Fit(Wanted.X, Width, target->Left, target->Right), Fit(Wanted.Y, Height, target->Top, target->Bottom)};
}
