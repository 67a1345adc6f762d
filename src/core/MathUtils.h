#pragma once
// Integer rounding shared by all color models.

#include <cmath>
#include <cstdint>
#include <limits>

// Nearest integer, halves to the even neighbour (0.5 -> 0, 1.5 -> 2, 2.5 -> 2,
// -0.5 -> 0). Written out rather than left to the floating-point environment so a
// changed rounding mode cannot move a color by one step. NaN gives 0; values
// beyond the 64-bit range saturate.
inline std::int64_t Round(double x) {
  if (std::isnan(x)) return 0;
  if (x >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
  if (x <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
  double whole = std::floor(x);
  const double frac = x - whole;  // exact: x and floor(x) share the exponent range
  if (frac > 0.5 || (frac == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
  return static_cast<std::int64_t>(whole);
}

// Round for positions worked out in extended precision: the extended value itself
// is rounded, since a trip through double can move a value that lies just off a
// half onto it (and then to the even neighbour).
inline std::int64_t RoundExt(long double x) {
  if (std::isnan(x)) return 0;
  if (x >= 9223372036854775807.0L) return std::numeric_limits<std::int64_t>::max();
  if (x <= -9223372036854775808.0L) return std::numeric_limits<std::int64_t>::min();
  long double whole = std::floor(x);
  const long double frac = x - whole;
  if (frac > 0.5L || (frac == 0.5L && std::fmod(whole, 2.0L) != 0.0L)) whole += 1.0L;
  return static_cast<std::int64_t>(whole);
}

// a * b / c with a 64-bit intermediate, rounded to nearest with halves away from
// zero. A zero divisor, or a quotient outside the int range, gives -1.
inline int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  const std::int64_t n = static_cast<std::int64_t>(a) * b;
  std::int64_t q = n / c;
  const std::int64_t r = n % c;
  const std::int64_t absR = r < 0 ? -r : r;
  const std::int64_t absC = c < 0 ? -static_cast<std::int64_t>(c) : c;
  if (2 * absR >= absC) q += ((n < 0) != (c < 0)) ? -1 : 1;
  if (q > std::numeric_limits<int>::max() || q < std::numeric_limits<int>::min()) return -1;
  return static_cast<int>(q);
}
