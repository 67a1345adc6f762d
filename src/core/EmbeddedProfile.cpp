/*
 * Digs the ICC profile out of a picture by walking its chunks or segments. FindEmbeddedProfile
 * offers the data to a PNG, a JPEG and a WebP finder in turn; their signatures exclude each other,
 * so at most one gets past its first test. The walks share one rule: the position must not exceed
 * the size when a loop condition is tested, since the unsigned n - at would wrap to a huge number.
 */
#include "core/EmbeddedProfile.h"

#include <cstring>
#include <vector>

namespace {

std::size_t Be32(const unsigned char* p) {
  return (std::size_t(p[0]) << 24) | (std::size_t(p[1]) << 16) | (std::size_t(p[2]) << 8) | std::size_t(p[3]);
}
std::size_t Le32(const unsigned char* p) {
  return (std::size_t(p[3]) << 24) | (std::size_t(p[2]) << 16) | (std::size_t(p[1]) << 8) | std::size_t(p[0]);
}

bool FindPng(const unsigned char* d, std::size_t n, TEmbeddedProfile& out) {
  static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (n < 8 || std::memcmp(d, sig, 8) != 0) return false;
  std::size_t at = 8;
  // Each chunk: length, type, data, CRC. The profile comes before the first IDAT.
  while (n - at >= 12) {
    const std::size_t len = Be32(d + at);
    const unsigned char* type = d + at + 4;
    // Compared by subtraction because at + len + 12 could overflow where size_t has 32 bits; the
    // loop condition already ensures that 12 bytes are left.
    if (len > n - at - 12) return false;
    const unsigned char* body = d + at + 8;
    if (std::memcmp(type, "iCCP", 4) == 0) {
      // name (1..79 bytes), NUL, compression method 0, zlib stream
      const void* nul = std::memchr(body, 0, len < 80 ? len : 80);
      if (!nul) return false;
      // Skips the name, its NUL and the method byte: for a 3-byte name the NUL is at 3, skip is 5,
      // body[4] is the method and the stream starts at body[5].
      const std::size_t skip = static_cast<std::size_t>(static_cast<const unsigned char*>(nul) - body) + 2;
      if (skip > len || body[skip - 1] != 0) return false;
      out.Bytes.assign(reinterpret_cast<const char*>(body + skip), len - skip);
      out.Compressed = true;
      return true;
    }
    if (std::memcmp(type, "IDAT", 4) == 0 || std::memcmp(type, "IEND", 4) == 0) return false;
    at += len + 12;
  }
  return false;
}

bool FindJpeg(const unsigned char* d, std::size_t n, TEmbeddedProfile& out) {
  if (n < 4 || d[0] != 0xFF || d[1] != 0xD8) return false;
  static const char tag[12] = {'I', 'C', 'C', '_', 'P', 'R', 'O', 'F', 'I', 'L', 'E', 0};
  std::vector<std::string> parts;  // by sequence number - 1
  std::size_t at = 2;
  while (n - at >= 4) {
    if (d[at] != 0xFF) return false;
    const unsigned char marker = d[at + 1];
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    // These markers stand alone, with no length field to read.
    if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
      at += 2;
      continue;
    }
    if (marker == 0xDA || marker == 0xD9) break;  // the scan starts: no more headers
    // The length counts its own two bytes but not the marker, so 2 means an empty body and less is
    // malformed.
    const std::size_t len = (std::size_t(d[at + 2]) << 8) | d[at + 3];
    if (len < 2 || len > n - at - 2) return false;
    const unsigned char* body = d + at + 4;
    const std::size_t bodyLen = len - 2;
    if (marker == 0xE2 && bodyLen >= 14 && std::memcmp(body, tag, 12) == 0) {
      const std::size_t seq = body[12], count = body[13];
      if (seq == 0 || count == 0 || seq > count) return false;
      if (parts.empty()) parts.resize(count);
      // The first segment fixes the count and later ones must agree. An empty string means not yet
      // seen, which is why an empty payload is refused below.
      if (parts.size() != count || !parts[seq - 1].empty()) return false;
      parts[seq - 1].assign(reinterpret_cast<const char*>(body + 14), bodyLen - 14);
      if (parts[seq - 1].empty()) return false;
    }
    at += len + 2;
  }
  if (parts.empty()) return false;
  out.Bytes.clear();
  for (const std::string& p : parts) {
    // A gap in the sequence. Earlier parts may already be in out, so its bytes count only after a
    // true result.
    if (p.empty()) return false;
    out.Bytes += p;
  }
  out.Compressed = false;
  return true;
}

bool FindWebp(const unsigned char* d, std::size_t n, TEmbeddedProfile& out) {
  if (n < 12 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WEBP", 4) != 0) return false;
  std::size_t at = 12;
  while (n - at >= 8) {
    const std::size_t len = Le32(d + at + 4);
    if (len > n - at - 8) return false;
    if (std::memcmp(d + at, "ICCP", 4) == 0) {
      if (len == 0) return false;
      out.Bytes.assign(reinterpret_cast<const char*>(d + at + 8), len);
      out.Compressed = false;
      return true;
    }
    at += 8 + len + (len & 1);  // chunks are padded to an even length
    // A last chunk of odd length without its padding byte puts the position one past the end.
    if (at > n) return false;
  }
  return false;
}

}  // namespace

bool FindEmbeddedProfile(const unsigned char* Data, std::size_t Size, TEmbeddedProfile& Profile) {
  if (!Data) return false;
  return FindPng(Data, Size, Profile) || FindJpeg(Data, Size, Profile) || FindWebp(Data, Size, Profile);
}
