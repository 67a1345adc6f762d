#pragma once
// Every palette format the program reads or writes, chosen by a file's extension and
// checked by its content.
//
// Read: color lists (.cls), GIMP palettes (.gpl, also Inkscape's and Krita's), Adobe
// swatch exchange (.ase), Photoshop swatches (.aco), color tables (.act) and text
// palettes (.pal), Krita palettes (.kpl), LibreOffice palettes (.soc) and design tokens
// (.tokens.json, .tokens). Written: .cls, .gpl, .ase, .aco, .kpl, .soc, CSS custom
// properties (.css), design tokens, Tailwind themes (.tailwind.css) and SCSS variables
// (.scss).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/Exceptions.h"
#include "core/Palette.h"

enum class TPaletteFormat { Unknown, Cls, Gpl, Ase, Aco, Act, Pal, Css, Tokens, Tailwind, Scss, Kpl, Soc };

struct TPaletteFormatInfo {
  TPaletteFormat Format;
  const char* Description;  // "GIMP Palette"
  const char* Extension;    // "gpl", without the dot; "tokens.json" for a double one
  bool Readable;
  bool Writable;
};

// The formats in the order the file dialogs offer them.
const std::vector<TPaletteFormatInfo>& PaletteFormats();
const TPaletteFormatInfo* PaletteFormatInfo(TPaletteFormat Format);

// The format a file name's extension stands for (letter case ignored), or Unknown. The
// longest extension that fits wins ("a.tailwind.css" is a Tailwind theme, "a.css" CSS);
// ".tokens" is design tokens too.
TPaletteFormat PaletteFormatOfName(std::string_view FileName);

// The format a file's first bytes declare: Gpl for "GIMP Palette" (after an optional
// UTF-8 byte-order mark), Ase for "ASEF", Kpl for a ZIP archive whose first entry is a
// Krita palette's mimetype, Soc for XML whose first 4 KiB name a color table
// (<office:color-table>), else Unknown.
TPaletteFormat PaletteSignature(const void* Data, std::size_t Size);

// The format a file is read as: its name's extension says it, unless its first bytes
// declare another (PaletteSignature), which wins; a file that neither places is
// Otherwise. Every reader of palette files decides by this.
TPaletteFormat PickPaletteFormat(std::string_view FileName, const void* Data, std::size_t Size,
                                 TPaletteFormat Otherwise = TPaletteFormat::Unknown);

// Reads a palette's bytes as Format; a file whose first bytes declare a format is read
// as that one whatever Format says. A format that is not readable (Css, Unknown)
// raises EConvertError. Every failure raises (EConvertError or EInOutError) with what
// is wrong and, for text formats, the line; nothing is returned then. A color list's
// bad line raises EColorListLine, which says where.
//
// A swatch file's names are taken from its version 2 block, also when a version 1
// block comes first (as Photoshop writes them).
TPackedPalette ReadPackedPalette(TPaletteFormat Format, const void* Data, std::size_t Size);

// A file, by its name and content (PickPaletteFormat, Otherwise for a file that names
// no format). The error message starts with the file's name in quotes.
TPackedPalette ReadPackedPaletteFile(const std::string& FileName, TPaletteFormat Otherwise = TPaletteFormat::Unknown);

// The same as named colors (TPalette), for small palettes and the writers.
TPalette ReadPalette(TPaletteFormat Format, const void* Data, std::size_t Size);
TPalette ReadPaletteFile(const std::string& FileName);

// A color list line whose number is no whole number: the message is "line N: '...'
// is not a valid integer value"; Line and Text say which line and what it held.
class EColorListLine : public EConvertError {
 public:
  EColorListLine(std::size_t Line, std::string Text);
  std::size_t Line;
  std::string Text;
};

// The file's bytes in Format (which must be writable; others raise EConvertError).
std::string WritePalette(TPaletteFormat Format, const TPalette& Palette);
