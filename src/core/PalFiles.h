#pragma once
// Readers of palette files made by other programs:
//  - ".pal": text, one "red green blue" line per color (JASC-PAL and the like);
//  - ".aco": swatches, big-endian 16-bit fields, versions 0, 1 and 2;
//  - ".act": a color table of 256 red, green, blue byte triples.
// Each format has a reader over the file's bytes in memory (what the fuzz targets
// drive) and a thin wrapper that loads the file first. Readers never read past the
// end of their data and size nothing from a count the data has not shown to hold:
// a short or damaged file raises EInOutError and yields nothing.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Color.h"
#include "core/UserFile.h"

// What a swatch file holds, in file order.
struct AcoColors {
  std::vector<TColor> Colors;
  std::vector<std::u16string> Names;  // one per color when HasNames, else empty
  bool HasNames = false;              // versions 0 and 2 carry names
};

// One swatch's color. Space 0 RGB (w, x, y on 0..65535); 1 HSB (hue 0..65535 for
// 0..360 degrees, saturation and brightness 0..65535); 2 CMYK (0..65535 each, 65535
// meaning no ink); 7 Lab (L* = w / 100, a* and b* signed, / 100); 8 grayscale (w on
// 0..10000, black to white); 9 wide CMYK (0..10000 each, 10000 meaning full ink).
// Any other space is read as RGB.
TColor AcoColorToColor(std::uint16_t Space, std::uint16_t W, std::uint16_t X, std::uint16_t Y, std::uint16_t Z);

// The text of the colors: one ColorToString line per color, each ended by "\r\n".
// Lines without exactly three words are skipped (headers); three words that are
// not all integers raise EConvertError. Components are taken as their low byte.
std::string ReadPalData(const void* Data, std::size_t Size);
// Raises Exception "The file you are trying to load is not (yet) supported..."
// for version 3 and above, EInOutError for a short or damaged file. Colors is
// only written when the whole file was read.
void ReadAcoData(const void* Data, std::size_t Size, AcoColors& Colors);
// The same colors as values, in file order.
std::vector<TColor> ReadPalColors(const void* Data, std::size_t Size);
std::vector<TColor> ReadActColors(const void* Data, std::size_t Size);
// 256 ColorToString lines from the first 768 bytes; anything after is ignored.
// Fewer than 768 bytes raise EInOutError.
std::string ReadActData(const void* Data, std::size_t Size);

// The same from a file. A missing file raises Exception "File not found" before
// anything is read; a file that cannot be read raises EInOutError.
std::string ReadPalFile(const std::string& FileName);
void ReadAcoFile(const std::string& FileName, AcoColors& Colors);
std::string ReadActFile(const std::string& FileName);

// A file's bytes (see UserFile.h). Raises Exception kFileNotFound for a missing file
// and EInOutError (naming the file) for one that cannot be read, is no regular file
// or is larger than MaxBytes.
std::vector<std::uint8_t> LoadFileBytes(const std::string& FileName, std::int64_t MaxBytes = kMaxUserFileSize);

// Messages the readers raise, for callers and tests that need to recognise them.
extern const char* const kAcoVersionNotSupported;
extern const char* const kFileNotFound;
