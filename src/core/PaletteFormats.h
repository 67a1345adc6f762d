#pragma once
// Every palette format the program reads or writes, chosen by a file's extension and
// checked by its content.
//
// Read: color lists (.cls), GIMP palettes (.gpl, also Inkscape's and Krita's), Adobe
// swatch exchange (.ase), Photoshop swatches (.aco), color tables (.act) and text
// palettes (.pal). Written: .cls, .gpl, .ase, .aco and CSS custom properties (.css).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/Palette.h"

enum class TPaletteFormat { Unknown, Cls, Gpl, Ase, Aco, Act, Pal, Css };

struct TPaletteFormatInfo {
  TPaletteFormat Format;
  const char* Description;  // "GIMP Palette"
  const char* Extension;    // "gpl", without the dot
  bool Readable;
  bool Writable;
};

// The formats in the order the file dialogs offer them.
const std::vector<TPaletteFormatInfo>& PaletteFormats();
const TPaletteFormatInfo* PaletteFormatInfo(TPaletteFormat Format);

// The format a file name's extension stands for (letter case ignored), or Unknown.
TPaletteFormat PaletteFormatOfName(std::string_view FileName);

// The format a file's first bytes declare: Gpl for "GIMP Palette" (after an optional
// UTF-8 byte-order mark), Ase for "ASEF", else Unknown.
TPaletteFormat PaletteSignature(const void* Data, std::size_t Size);

// Reads a palette's bytes. The extension's format is checked against the content: a
// file whose first bytes say it is a GIMP palette ("GIMP Palette") or a swatch
// exchange file ("ASEF") is read as that whatever its name, and a file that names
// neither a readable format nor shows one raises EConvertError. Every failure raises
// (EConvertError or EInOutError) with what is wrong and, for text formats, the line;
// nothing is returned then.
//
// A swatch file's names are taken from its version 2 block, also when a version 1
// block comes first (as Photoshop writes them).
TPalette ReadPalette(TPaletteFormat Format, const void* Data, std::size_t Size);

// The same from a file, by its name; the error message starts with the file's name.
TPalette ReadPaletteFile(const std::string& FileName);

// The file's bytes in Format (which must be writable; others raise EConvertError).
std::string WritePalette(TPaletteFormat Format, const TPalette& Palette);
