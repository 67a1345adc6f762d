#include "core/PaletteFormats.h"

#include <cstring>

#include "core/AcoWriter.h"
#include "core/AseFile.h"
#include "core/BigEndian.h"
#include "core/CssPalette.h"
#include "core/Exceptions.h"
#include "core/GplFile.h"
#include "core/PalFiles.h"
#include "core/UnicodeText.h"

namespace {

const std::vector<TPaletteFormatInfo> kFormats = {
    {TPaletteFormat::Cls, "Color Lists", "cls", true, true},
    {TPaletteFormat::Gpl, "GIMP Palette", "gpl", true, true},
    {TPaletteFormat::Ase, "Adobe Swatch Exchange", "ase", true, true},
    {TPaletteFormat::Aco, "Photoshop Swatches", "aco", true, true},
    {TPaletteFormat::Act, "Color Table", "act", true, false},
    {TPaletteFormat::Pal, "Text Palette", "pal", true, false},
    {TPaletteFormat::Css, "CSS Custom Properties", "css", false, true},
};

bool HasPrefix(const void* Data, std::size_t Size, const char* Prefix) {
  const std::size_t n = std::strlen(Prefix);
  return Size >= n && std::memcmp(Data, Prefix, n) == 0;
}

}  // namespace

TPaletteFormat PaletteSignature(const void* Data, std::size_t Size) {
  const auto* p = static_cast<const char*>(Data);
  if (Size >= 3 && std::memcmp(p, "\xEF\xBB\xBF", 3) == 0) {
    p += 3;
    Size -= 3;
  }
  if (HasPrefix(p, Size, "GIMP Palette")) return TPaletteFormat::Gpl;
  if (HasPrefix(p, Size, "ASEF")) return TPaletteFormat::Ase;
  return TPaletteFormat::Unknown;
}

namespace {

std::vector<TColorListEntry> Unnamed(const std::vector<TColor>& Colors) {
  std::vector<TColorListEntry> entries;
  entries.reserve(Colors.size());
  for (TColor c : Colors) entries.push_back(TColorListEntry{std::string(), c});
  return entries;
}

TPalette ReadAco(const void* Data, std::size_t Size) {
  AcoColors aco;
  ReadAcoData(Data, Size, aco);
  TPalette palette;
  palette.Colors = Unnamed(aco.Colors);
  if (aco.HasNames) {
    for (std::size_t i = 0; i < aco.Names.size(); ++i) palette.Colors[i].Name = Utf16ToUtf8(aco.Names[i]);
    return palette;
  }
  // A version 1 block is 4 + 10 bytes per color; a version 2 block with as many
  // colors may follow it with their names. When that block is damaged the colors of
  // the first one still stand.
  const std::size_t first = 4 + aco.Colors.size() * 10;
  const auto* p = static_cast<const std::uint8_t*>(Data);
  if (Size >= first + 4 && GetU16BE(p + first) == 2 && GetU16BE(p + first + 2) == aco.Colors.size()) {
    AcoColors named;
    try {
      ReadAcoData(p + first, Size - first, named);
    } catch (const Exception&) {
      return palette;
    }
    for (std::size_t i = 0; i < named.Names.size(); ++i) palette.Colors[i].Name = Utf16ToUtf8(named.Names[i]);
  }
  return palette;
}

TPalette ReadColorList(const void* Data, std::size_t Size) {
  TColorListParse parse = ParseColorList(std::string_view(static_cast<const char*>(Data), Size));
  if (!parse.Complete)
    throw EConvertError("line " + std::to_string(parse.BadLine) + ": " + InvalidIntegerMessage(parse.BadText));
  TPalette palette;
  palette.Colors = std::move(parse.Entries);
  return palette;
}

}  // namespace

const std::vector<TPaletteFormatInfo>& PaletteFormats() { return kFormats; }

const TPaletteFormatInfo* PaletteFormatInfo(TPaletteFormat Format) {
  for (const TPaletteFormatInfo& f : kFormats)
    if (f.Format == Format) return &f;
  return nullptr;
}

TPaletteFormat PaletteFormatOfName(std::string_view FileName) {
  const std::size_t dot = FileName.find_last_of("./");
  if (dot == std::string_view::npos || FileName[dot] != '.') return TPaletteFormat::Unknown;
  std::string ext(FileName.substr(dot + 1));
  for (char& c : ext)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  for (const TPaletteFormatInfo& f : kFormats)
    if (ext == f.Extension) return f.Format;
  return TPaletteFormat::Unknown;
}

TPalette ReadPalette(TPaletteFormat Format, const void* Data, std::size_t Size) {
  const TPaletteFormat declared = PaletteSignature(Data, Size);
  if (declared != TPaletteFormat::Unknown) Format = declared;
  switch (Format) {
    case TPaletteFormat::Cls: return ReadColorList(Data, Size);
    case TPaletteFormat::Gpl: return ParseGpl(std::string_view(static_cast<const char*>(Data), Size));
    case TPaletteFormat::Ase: return ParseAse(Data, Size);
    case TPaletteFormat::Aco:
      if (Size == 0) throw EConvertError("the file is empty");
      return ReadAco(Data, Size);
    case TPaletteFormat::Act: {
      TPalette palette;
      palette.Colors = Unnamed(ReadActColors(Data, Size));
      return palette;
    }
    case TPaletteFormat::Pal: {
      if (Size == 0) throw EConvertError("the file is empty");
      if (HasPrefix(Data, Size, "RIFF"))
        throw EConvertError("a binary RIFF palette, which this program does not read (only text palettes)");
      if (std::memchr(Data, 0, Size)) throw EConvertError("a binary file, not a text palette");
      TPalette palette;
      palette.Colors = Unnamed(ReadPalColors(Data, Size));
      return palette;
    }
    case TPaletteFormat::Css:
    case TPaletteFormat::Unknown: break;
  }
  throw EConvertError("not a palette format this program reads (.cls, .gpl, .ase, .aco, .act, .pal)");
}

TPalette ReadPaletteFile(const std::string& FileName) {
  try {
    const std::vector<std::uint8_t> bytes = LoadFileBytes(FileName);
    return ReadPalette(PaletteFormatOfName(FileName), bytes.data(), bytes.size());
  } catch (const EInOutError& e) {
    throw EInOutError("\"" + FileName + "\": " + e.what());
  } catch (const EConvertError& e) {
    throw EConvertError("\"" + FileName + "\": " + e.what());
  } catch (const Exception& e) {
    throw Exception("\"" + FileName + "\": " + e.what());
  }
}

std::string WritePalette(TPaletteFormat Format, const TPalette& Palette) {
  switch (Format) {
    case TPaletteFormat::Cls: return FormatColorList(Palette.Colors);
    case TPaletteFormat::Gpl: return FormatGpl(Palette);
    case TPaletteFormat::Ase: return FormatAse(Palette);
    case TPaletteFormat::Aco: return FormatAco(Palette);
    case TPaletteFormat::Css: return FormatCssPalette(Palette);
    case TPaletteFormat::Act:
    case TPaletteFormat::Pal:
    case TPaletteFormat::Unknown: break;
  }
  throw EConvertError("this program does not write that format (.cls, .gpl, .ase, .aco, .css)");
}
