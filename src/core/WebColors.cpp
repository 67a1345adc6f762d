/*
 * Builds the web-safe colors by running three nested loops over one descending table of channel
 * levels.
 */
#include "core/WebColors.h"

namespace {
constexpr int kLevels[6] = {255, 204, 153, 102, 51, 0};
}  // namespace

std::array<TColor, WebColorCount> WebColors() {
  std::array<TColor, WebColorCount> colors{};
  int k = 0;
  for (int g : kLevels)
    for (int r : kLevels)
      for (int b : kLevels) colors[k++] = RGB(r, g, b);
  return colors;
}
