/*
 * Parses in one pass: spaces, sign, prefix, then digits to the end of the text. TryStrToInt writes
 * Value only on success; StrToInt wraps it and turns failure into an exception.
 */
#include "core/IntText.h"

#include <cstdint>

#include "core/Exceptions.h"
#include "core/MessageQuote.h"

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool TryStrToInt(const std::string& S, int& Value) {
  std::size_t i = 0;
  const std::size_t n = S.size();
  while (i < n && S[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (S[i] == '+' || S[i] == '-')) negative = S[i++] == '-';

  bool hex = false;
  if (i < n && S[i] == '$') {
    hex = true;
    ++i;
  } else if (i + 1 < n && S[i] == '0' && (S[i + 1] == 'x' || S[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  if (i == n) return false;

  // Accumulate in 64 bits and stop as soon as the 32-bit range is left, so any
  // length of digits is safe.
  std::uint64_t magnitude = 0;
  // A negative decimal may reach one further, so "-2147483648" is read and "2147483648" is not;
  // hexadecimal has the same limit with either sign.
  const std::uint64_t limit = hex ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
  for (; i < n; ++i) {
    const int d = hex ? HexDigit(S[i]) : (S[i] >= '0' && S[i] <= '9' ? S[i] - '0' : -1);
    if (d < 0) return false;
    magnitude = magnitude * (hex ? 16 : 10) + std::uint64_t(d);
    if (magnitude > limit) return false;
  }
  const std::uint32_t bits = static_cast<std::uint32_t>(magnitude);
  // Negating as unsigned avoids signed overflow: "-2147483648" gives the bits 0x80000000, whose
  // negation is itself and converts to the lowest int.
  Value = static_cast<int>(negative ? (0u - bits) : bits);
  return true;
}

int StrToInt(const std::string& S) {
  int value = 0;
  if (!TryStrToInt(S, value)) throw EConvertError("'" + QuoteStart(S) + "' is not a valid integer value");
  return value;
}
