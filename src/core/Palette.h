#pragma once
// A palette as the writers take it (TPalette: named colors in file order) and as every
// reader gives it (TPackedPalette: the colors packed, their names in one store, so a
// palette of millions of colors costs no string object per color). Names are UTF-8
// and may be empty (formats without names, or a color the file left unnamed).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/ColorListFile.h"

struct TPalette {
  std::string Title;                    // the palette's own name, when the file has one
  int Columns = 0;                      // the columns its author suggests, 0 for none
  std::vector<TColorListEntry> Colors;  // plain RGB colors, 0x00BBGGRR
};

// Names one after the other in a single buffer. Holds up to 4 GiB of name bytes, far
// above the 64 MiB a palette file may have.
class TPaletteNames {
 public:
  std::size_t size() const { return ends_.size(); }
  bool empty() const { return ends_.empty(); }
  std::string_view operator[](std::size_t Index) const {
    const std::uint32_t start = Index == 0 ? 0 : ends_[Index - 1];
    return std::string_view(bytes_.data() + start, ends_[Index] - start);
  }
  // Room for Count names of Bytes bytes in all, so a long read copies nothing over.
  void reserve(std::size_t Count, std::size_t Bytes) {
    ends_.reserve(Count);
    bytes_.reserve(Bytes);
  }
  void push_back(std::string_view Name);
  void pop_back() {
    ends_.pop_back();
    bytes_.resize(ends_.empty() ? 0 : ends_.back());
  }
  // Empties the store and gives its memory back.
  void clear() {
    ends_ = std::vector<std::uint32_t>();
    bytes_ = std::string();
  }
  // Whether any name is not empty.
  bool AnyNamed() const { return !bytes_.empty(); }
  // The bytes of every name together.
  std::size_t Bytes() const { return bytes_.size(); }

 private:
  std::string bytes_;
  std::vector<std::uint32_t> ends_;
};

struct TPackedPalette {
  std::string Title;
  int Columns = 0;
  std::vector<TColor> Colors;  // plain RGB colors, 0x00BBGGRR
  TPaletteNames Names;         // one per color, or none at all for a format without names

  // The name of color Index, empty when the palette has no names.
  std::string_view Name(std::size_t Index) const { return Index < Names.size() ? Names[Index] : std::string_view(); }
};

TPalette Unpacked(const TPackedPalette& Palette);
