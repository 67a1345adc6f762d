/*
 * Builds the file in one string, writing the list twice through the same swatch helper, so both
 * blocks hold the same colors in the same order.
 */
#include "core/AcoWriter.h"

#include <cstdint>

#include "core/BigEndian.h"
#include "core/Exceptions.h"
#include "core/UnicodeText.h"

namespace {

void PutSwatch(std::string& Out, TColor c) {
  PutU16BE(Out, 0);  // RGB
  // Times 257 repeats the byte in both halves: 0x80 becomes 0x8080, and 255 reaches exactly 65535.
  PutU16BE(Out, (c & 0xFF) * 257u);
  PutU16BE(Out, ((c >> 8) & 0xFF) * 257u);
  PutU16BE(Out, ((c >> 16) & 0xFF) * 257u);
  // RGB leaves the fourth component unused, but every swatch has room for four.
  PutU16BE(Out, 0);
}

}  // namespace

std::string FormatAco(const TPalette& Palette) {
  const std::size_t n = Palette.Colors.size();
  if (n > 0xFFFF)
    throw EConvertError("a swatch file holds at most 65535 colors, this list has " + std::to_string(n));
  std::string out;
  out.reserve(8 + n * 40);
  PutU16BE(out, 1);
  PutU16BE(out, static_cast<std::uint32_t>(n));
  for (const TColorListEntry& e : Palette.Colors) PutSwatch(out, e.Value);

  PutU16BE(out, 2);
  PutU16BE(out, static_cast<std::uint32_t>(n));
  for (const TColorListEntry& e : Palette.Colors) {
    PutSwatch(out, e.Value);
    // The name's length is a 32-bit field whose high half readers skip.
    PutU16BE(out, 0);
    PutNameBE(out, Utf8ToUtf16(e.Name));
  }
  return out;
}
