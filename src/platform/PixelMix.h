#pragma once
// Mixing two 0x00RRGGBB pixels by a coverage, for antialiased edges at device pixels.

#include <cstdint>

// Channel by channel From * (255 - Weight) / 255 + To * Weight / 255, rounded; the
// result is opaque (0xFF in the top byte). Weight 0..255.
inline std::uint32_t MixPixels(std::uint32_t From, std::uint32_t To, unsigned Weight) {
  if (Weight >= 255) return 0xFF000000u | To;
  std::uint32_t out = 0xFF000000u;
  for (int shift = 0; shift <= 16; shift += 8) {
    const unsigned a = (From >> shift) & 0xFF, b = (To >> shift) & 0xFF;
    out |= ((a * (255 - Weight) + b * Weight + 127) / 255) << shift;
  }
  return out;
}
