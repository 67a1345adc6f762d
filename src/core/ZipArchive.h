#pragma once
// The little of ZIP that palette archives need (Krita's .kpl): reading named entries
// from an archive in memory, and writing a small archive.
//
// The reader trusts nothing in the file: it finds entries through the central
// directory, refuses archives it cannot read safely (split or ZIP64 archives, more
// than kMaxZipEntries entries, encrypted entries, methods other than stored and
// deflate), and unpacks an entry only up to the size the directory states and the
// caller's ceiling, checked while it inflates, so a small "zip bomb" stops at the
// ceiling instead of filling the memory. Every entry's CRC is checked. Entry names
// are only compared, never used as paths. Failures raise EConvertError.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t kMaxZipEntries = 4096;

struct TZipEntry {
  std::string Name;
  std::uint16_t Flags = 0;
  std::uint16_t Method = 0;  // 0 stored, 8 deflate
  std::uint32_t Crc = 0;
  std::uint32_t CompressedSize = 0;
  std::uint32_t Size = 0;  // unpacked, as the directory states it
  std::uint32_t LocalOffset = 0;
};

class TZipReader {
 public:
  // Reads the central directory; the bytes must outlive the reader.
  TZipReader(const void* Data, std::size_t Size);

  const std::vector<TZipEntry>& Entries() const { return entries_; }
  // The entry of exactly that name, or null.
  const TZipEntry* Find(std::string_view Name) const;
  // The entry's bytes; raises when it unpacks to more than MaxSize bytes or is damaged.
  std::string Extract(const TZipEntry& Entry, std::size_t MaxSize) const;

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::vector<TZipEntry> entries_;
};

// Whether the bytes start as a ZIP archive does (a local file header).
bool IsZipStart(const void* Data, std::size_t Size);

struct TZipFile {
  std::string Name;    // ASCII, as it goes into the archive
  std::string_view Bytes;
  bool Deflate = true;  // else stored
};

// An archive of the files in order, with a fixed time stamp (1980-01-01), so the
// same palette always gives the same bytes.
std::string WriteZip(const std::vector<TZipFile>& Files);
