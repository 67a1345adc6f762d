/*
 * Appends names to the packed store and expands a packed palette into one string per color.
 */
#include "core/Palette.h"

#include <limits>

#include "core/Exceptions.h"

void TPaletteNames::push_back(std::string_view Name) {
  // Comparing with the room left avoids an overflowing sum; a refused name leaves the store as it
  // was.
  if (Name.size() > std::numeric_limits<std::uint32_t>::max() - bytes_.size())
    throw EConvertError("the palette's names take more than 4 GiB");
  bytes_.append(Name);
  ends_.push_back(static_cast<std::uint32_t>(bytes_.size()));
}

TPalette Unpacked(const TPackedPalette& Palette) {
  TPalette palette;
  palette.Title = Palette.Title;
  palette.Columns = Palette.Columns;
  palette.Colors.reserve(Palette.Colors.size());
  for (std::size_t i = 0; i < Palette.Colors.size(); ++i)
    palette.Colors.push_back(TColorListEntry{std::string(Palette.Name(i)), Palette.Colors[i]});
  return palette;
}
