/*
 * Turns a color into hex digits and back, and rounds its channels to web-safe values through a
 * 256-entry table worked out at compile time.
 */
#include "core/HTMLColors.h"

namespace {

constexpr std::array<std::uint8_t, 256> BuildSnapTable() {
  std::array<std::uint8_t, 256> t{};
  // Adding 25 before the integer division rounds to the nearest multiple: 76 gives 101 / 51 = 1,
  // so 51, and 77 gives 102 / 51 = 2, so 102.
  for (int i = 0; i < 256; ++i) t[i] = static_cast<std::uint8_t>(((i + 25) / 51) * 51);
  return t;
}

}  // namespace

// Constant-initialised: ready before any static constructor of another file could ask.
constexpr std::array<std::uint8_t, 256> WebSafeSnapTable = BuildSnapTable();

std::string ColorToHex(TColor Color) {
  static constexpr char Digits[] = "0123456789ABCDEF";
  const int bytes[3] = {GetRValue(Color), GetGValue(Color), GetBValue(Color)};
  std::string text(6, '0');
  for (int i = 0; i < 3; ++i) {
    text[2 * i] = Digits[bytes[i] >> 4];
    text[2 * i + 1] = Digits[bytes[i] & 0xF];
  }
  return text;
}

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool ParseHexColor(std::string_view Text, TColor& Color) {
  if (Text.size() != 7 || Text[0] != '#') return false;
  int v[6];
  for (std::size_t i = 0; i < 6; ++i)
    if ((v[i] = HexDigit(Text[i + 1])) < 0) return false;
  // Reached only with six valid digits, so Color is unchanged when the result is false.
  Color = RGB(v[0] * 16 + v[1], v[2] * 16 + v[3], v[4] * 16 + v[5]);
  return true;
}

TColor SnapToWebSafe(TColor Color) {
  return RGB(WebSafeSnapTable[GetRValue(Color)], WebSafeSnapTable[GetGValue(Color)],
             WebSafeSnapTable[GetBValue(Color)]);
}
