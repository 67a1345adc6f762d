#pragma once
// Big-endian fields of Adobe's binary palette formats.

#include <cstdint>
#include <algorithm>
#include <string>

inline std::uint16_t GetU16BE(const std::uint8_t* p) { return std::uint16_t((p[0] << 8) | p[1]); }
inline std::uint32_t GetU32BE(const std::uint8_t* p) {
  return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

// Appends the low 16 (32) bits of v.
inline void PutU16BE(std::string& Out, std::uint32_t v) {
  Out += static_cast<char>((v >> 8) & 0xFF);
  Out += static_cast<char>(v & 0xFF);
}
inline void PutU32BE(std::string& Out, std::uint32_t v) {
  PutU16BE(Out, v >> 16);
  PutU16BE(Out, v & 0xFFFF);
}

// A UTF-16 name field: the count of code units including the terminating zero, the
// units, the zero. A name longer than the count can say is cut.
inline void PutNameBE(std::string& Out, const std::u16string& Name) {
  const std::size_t units = std::min<std::size_t>(Name.size(), 0xFFFE);
  PutU16BE(Out, static_cast<std::uint32_t>(units + 1));
  for (std::size_t i = 0; i < units; ++i) PutU16BE(Out, Name[i]);
  PutU16BE(Out, 0);
}
