/*
 * Sorts palettes by one channel of a color model. SortKey maps a color to a number, and the other
 * functions compare those numbers against a white or black start. PalSortOrder works out the order
 * as indices, and SortPalColors applies it to text entries. IndexOfMinKey and IndexOfMaxKey make a
 * single pick by the same rule, so the start colors and strict comparisons must stay the same in
 * both paths.
 */
#include <algorithm>
#include <numeric>

#include "core/PalUtils.h"
#include "core/RGBCIEUtils.h"
#include "core/RGBCMYKUtils.h"
#include "core/RGBHSLUtils.h"
#include "core/RGBHSVUtils.h"

namespace {

// The start a pick has to beat: white for the smallest key, black for the largest.
constexpr TColor kMinStart = 0xFFFFFF;
constexpr TColor kMaxStart = 0x000000;

template <typename Better>
int IndexOfBestKey(const std::vector<std::string>& Colors, TSortMode Mode, TColor Start, Better better) {
  if (Mode == smNone) return 0;
  double best = SortKey(Start, Mode);
  int j = 0;
  for (std::size_t i = 0; i < Colors.size(); ++i) {
    const double key = SortKey(TextToColor(Colors[i]), Mode);
    // The comparison is strict, so among equal keys the earliest entry wins, which is what makes
    // the full sort stable.
    if (better(key, best)) {
      best = key;
      j = static_cast<int>(i);
    }
  }
  return j;
}

}  // namespace

double SortKey(TColor Color, TSortMode Mode) {
  switch (Mode) {
    case smRed: return GetRValue(Color);
    case smGreen: return GetGValue(Color);
    case smBlue: return GetBValue(Color);
    case smHue: return GetHSLHue(Color);
    case smSaturation: return GetHSLSat(Color);
    case smLuminance: return GetHSLLum(Color);
    case smValue: return GetHSVVal(Color);
    case smNone: return 0;
    case smCyan: return GetCMYKCyan(Color);
    case smMagenta: return GetCMYKMagenta(Color);
    case smYellow: return GetCMYKYellow(Color);
    case smBlacK: return GetCMYKBlack(Color);
    case smCIEx: return GetCIEX(Color);
    case smCIEy: return GetCIEY(Color);
    case smCIEz: return GetCIEZ(Color);
    case smCIEl: return GetCIEL(Color);
    case smCIEa: return GetCIEA(Color);
    case smCIEb: return GetCIEB(Color);
  }
  return 0;
}

int IndexOfMinKey(const std::vector<std::string>& Colors, TSortMode Mode) {
  return IndexOfBestKey(Colors, Mode, kMinStart, [](double key, double best) { return key < best; });
}

int IndexOfMaxKey(const std::vector<std::string>& Colors, TSortMode Mode) {
  return IndexOfBestKey(Colors, Mode, kMaxStart, [](double key, double best) { return key > best; });
}

std::vector<std::size_t> PalSortOrder(const std::vector<TColor>& Colors, TSortMode Mode, TSortOrder Order) {
  std::vector<std::size_t> order(Colors.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  if (Mode == smNone) return order;  // nothing is ever picked over the first remaining entry
  const bool ascending = Order == soAscending;
  // Sorting reds 255, 10, 255, 3 ascending starts from 255: entries 3 and 1 beat it and come first
  // by key, then 0 and 2 follow unsorted, giving 3, 1, 0, 2.
  const double start = SortKey(ascending ? kMinStart : kMaxStart, Mode);

  std::vector<double> keys(Colors.size());
  for (std::size_t i = 0; i < Colors.size(); ++i) keys[i] = SortKey(Colors[i], Mode);

  // Picking the first strictly best entry each time is a stable sort of the entries
  // that beat the start. Once none is left, every pick is the first remaining entry,
  // so the rest keep their order.
  const auto beats = [&](std::size_t i) { return ascending ? keys[i] < start : keys[i] > start; };
  // The partition has to be stable, since the entries after tail are not sorted again.
  const auto tail = std::stable_partition(order.begin(), order.end(), beats);
  std::stable_sort(order.begin(), tail, [&](std::size_t a, std::size_t b) {
    return ascending ? keys[a] < keys[b] : keys[a] > keys[b];
  });
  return order;
}

void SortPalColors(std::vector<std::string>& Colors, TSortMode Mode, TSortOrder Order) {
  if (Mode == smNone) return;
  std::vector<TColor> values(Colors.size());
  // All texts are converted before any string is moved, so a bad entry raises while Colors is
  // still whole.
  for (std::size_t i = 0; i < Colors.size(); ++i) values[i] = TextToColor(Colors[i]);
  std::vector<std::string> sorted;
  sorted.reserve(Colors.size());
  // The order holds each index exactly once, so no string is moved from twice.
  for (std::size_t i : PalSortOrder(values, Mode, Order)) sorted.push_back(std::move(Colors[i]));
  Colors = std::move(sorted);
}
