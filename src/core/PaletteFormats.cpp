/*
 * Routes palette bytes to one reader or writer per format. Reading a file loads its bytes, lets
 * the content's signature outrank the extension and the extension outrank the caller's fallback,
 * then hands the bytes to that format's parser, which yields a packed palette; the plain-palette
 * calls unpack that result. Writing is a single switch with no detection. Failures are raised as
 * exceptions, and the file-level reader puts the file's name in front of their messages.
 */
#include "core/PaletteFormats.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/AcoWriter.h"
#include "core/AseFile.h"
#include "core/BigEndian.h"
#include "core/CssPalette.h"
#include "core/DesignTokens.h"
#include "core/Exceptions.h"
#include "core/GplFile.h"
#include "core/KplFile.h"
#include "core/PalFiles.h"
#include "core/StyleExports.h"
#include "core/SocFile.h"
#include "core/UnicodeText.h"

namespace {

// The two flags restate by hand what the switches in ReadPackedPalette and WritePalette accept, so
// a change to either side has to be made in both.
const std::vector<TPaletteFormatInfo> kFormats = {
    {TPaletteFormat::Cls, "Color Lists", "cls", true, true},
    {TPaletteFormat::Gpl, "GIMP Palette", "gpl", true, true},
    {TPaletteFormat::Ase, "Adobe Swatch Exchange", "ase", true, true},
    {TPaletteFormat::Aco, "Photoshop Swatches", "aco", true, true},
    {TPaletteFormat::Act, "Color Table", "act", true, false},
    {TPaletteFormat::Pal, "Text Palette", "pal", true, false},
    {TPaletteFormat::Css, "CSS Custom Properties", "css", false, true},
    {TPaletteFormat::Tokens, "Design Tokens", "tokens.json", true, true},
    {TPaletteFormat::Tailwind, "Tailwind Theme", "tailwind.css", false, true},
    {TPaletteFormat::Scss, "SCSS Variables", "scss", false, true},
    {TPaletteFormat::Kpl, "Krita Palette", "kpl", true, true},
    {TPaletteFormat::Soc, "LibreOffice Colors", "soc", true, true},
};

bool HasPrefix(const void* Data, std::size_t Size, const char* Prefix) {
  const std::size_t n = std::strlen(Prefix);
  // The size is tested first, so memcmp cannot read past a short or empty input.
  return Size >= n && std::memcmp(Data, Prefix, n) == 0;
}

// A ZIP archive whose first entry is named "mimetype" and holds a Krita palette's type,
// stored (as Krita writes it): the local header is 30 bytes, the name 8, then the type.
bool IsKritaPaletteStart(const char* p, std::size_t Size) {
  // 38 is 30 + 8, the end of the entry's name, so the name comparison stays inside the data.
  if (!HasPrefix(p, Size, "PK\x03\x04") || Size < 38 || std::memcmp(p + 30, "mimetype", 8) != 0) return false;
  const std::string_view rest(p + 38, Size - 38);
  // substr clips at the end of the data, so a truncated type just fails to match. 16 and 27 are
  // the lengths of the two literals.
  return rest.substr(0, 16) == "krita/x-colorset" || rest.substr(0, 27) == "application/x-krita-palette";
}

// XML (a "<" first, after blanks) that opens LibreOffice's color table early on, under
// whichever prefix.
bool IsColorTableStart(const char* p, std::size_t Size) {
  const std::string_view head(p, std::min<std::size_t>(Size, 4096));
  const std::size_t first = head.find_first_not_of(" \t\r\n");
  // Input of nothing but blanks gives npos, which has to be ruled out before head[first] is read.
  // The colon requires some namespace prefix: a bare "<color-table" does not match.
  return first != std::string_view::npos && head[first] == '<' && head.find(":color-table") != std::string_view::npos;
}

}  // namespace

TPaletteFormat PaletteSignature(const void* Data, std::size_t Size) {
  const auto* p = static_cast<const char*>(Data);
  // Only the local pointer and size skip the byte-order mark; the parser chosen later still
  // receives it.
  if (Size >= 3 && std::memcmp(p, "\xEF\xBB\xBF", 3) == 0) {
    p += 3;
    Size -= 3;
  }
  if (HasPrefix(p, Size, "GIMP Palette")) return TPaletteFormat::Gpl;
  if (HasPrefix(p, Size, "ASEF")) return TPaletteFormat::Ase;
  if (IsKritaPaletteStart(p, Size)) return TPaletteFormat::Kpl;
  if (IsColorTableStart(p, Size)) return TPaletteFormat::Soc;
  return TPaletteFormat::Unknown;
}

namespace {

TPackedPalette Unnamed(std::vector<TColor> Colors) {
  TPackedPalette palette;
  palette.Colors = std::move(Colors);
  return palette;
}

void PutNames(const std::vector<std::u16string>& Names, TPackedPalette& Palette) {
  Palette.Names.clear();
  for (const std::u16string& n : Names) Palette.Names.push_back(Utf16ToUtf8(n));
  // A list of only empty names becomes no names at all, the form used for formats without names.
  if (!Palette.Names.AnyNamed()) Palette.Names.clear();
}

TPackedPalette ReadAco(const void* Data, std::size_t Size) {
  AcoColors aco;
  ReadAcoData(Data, Size, aco);
  TPackedPalette palette = Unnamed(std::move(aco.Colors));
  if (aco.HasNames) {
    PutNames(aco.Names, palette);
    return palette;
  }
  // A version 1 block is 4 + 10 bytes per color; a version 2 block with as many
  // colors may follow it with their names. When that block is damaged the colors of
  // the first one still stand.
  const std::size_t first = 4 + palette.Colors.size() * 10;
  const auto* p = static_cast<const std::uint8_t*>(Data);
  // The size test comes first because the two 16-bit reads need four bytes there. Trailing data
  // with another version or color count is ignored.
  if (Size >= first + 4 && GetU16BE(p + first) == 2 && GetU16BE(p + first + 2) == palette.Colors.size()) {
    AcoColors named;
    try {
      ReadAcoData(p + first, Size - first, named);
    } catch (const Exception&) {
      return palette;
    }
    // Only the names come from the second block; the colors stay those of the first.
    PutNames(named.Names, palette);
  }
  return palette;
}

TPackedPalette ReadColorList(const void* Data, std::size_t Size) {
  const std::string_view text(static_cast<const char*>(Data), Size);
  TPackedPalette palette;
  // At most an entry a line break, and never more name bytes than the text has: room
  // for all of them at once.
  const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n') +
                                              std::count(text.begin(), text.end(), '\r')) + 1;
  // Counting both break characters overestimates CR LF text: two lines with one such break between
  // them reserve three entries.
  palette.Colors.reserve(lines);
  palette.Names.reserve(lines, Size);
  // Each entry adds one color and one name, even an empty one, so equal indexes keep belonging
  // together.
  TColorListStop stop = ForEachColorListEntry(text, [&](std::string_view Name, TColor Value) {
    palette.Colors.push_back(Value);
    palette.Names.push_back(Name);
  });
  if (!stop.Complete) throw EColorListLine(stop.BadLine, std::move(stop.BadText));
  if (!palette.Names.AnyNamed()) palette.Names.clear();
  return palette;
}

}  // namespace

// The base is initialised before the members, so the message is built from Text before the last
// initialiser moves it away.
EColorListLine::EColorListLine(std::size_t Line, std::string Text)
    : EConvertError("line " + std::to_string(Line) + ": " + InvalidIntegerMessage(Text)), Line(Line), Text(std::move(Text)) {}

const std::vector<TPaletteFormatInfo>& PaletteFormats() { return kFormats; }

// The result points into the constant table, so the caller must not free it. Unknown has no row
// and gives null.
const TPaletteFormatInfo* PaletteFormatInfo(TPaletteFormat Format) {
  for (const TPaletteFormatInfo& f : kFormats)
    if (f.Format == Format) return &f;
  return nullptr;
}

TPaletteFormat PaletteFormatOfName(std::string_view FileName) {
  const std::size_t slash = FileName.find_last_of('/');
  std::string name(slash == std::string_view::npos ? FileName : FileName.substr(slash + 1));
  for (char& c : name)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  const auto endsWith = [&](std::string_view Extension) {
    // The name must be longer than the extension, or the index of the dot would wrap below zero.
    // For "x.gpl" the dot is at 5 - 3 - 1 = 1; "gpl" alone fails.
    return name.size() > Extension.size() && name[name.size() - Extension.size() - 1] == '.' &&
           name.compare(name.size() - Extension.size(), Extension.size(), Extension) == 0;
  };
  TPaletteFormat format = TPaletteFormat::Unknown;
  std::size_t longest = 0;
  for (const TPaletteFormatInfo& f : kFormats) {
    const std::string_view ext(f.Extension);
    // Only a longer match replaces the current one, so row order does not matter: "css" (3) gives
    // way to "tailwind.css" (12).
    if (ext.size() > longest && endsWith(ext)) {
      format = f.Format;
      longest = ext.size();
    }
  }
  // A table row holds one extension, so the second spelling for design tokens is tried here.
  if (format == TPaletteFormat::Unknown && endsWith("tokens")) format = TPaletteFormat::Tokens;
  return format;
}

TPaletteFormat PickPaletteFormat(std::string_view FileName, const void* Data, std::size_t Size,
                                 TPaletteFormat Otherwise) {
  const TPaletteFormat declared = PaletteSignature(Data, Size);
  if (declared != TPaletteFormat::Unknown) return declared;
  const TPaletteFormat named = PaletteFormatOfName(FileName);
  return named != TPaletteFormat::Unknown ? named : Otherwise;
}

TPackedPalette ReadPackedPalette(TPaletteFormat Format, const void* Data, std::size_t Size) {
  // An empty name matches no extension, so Format serves as the fallback here. A format already
  // picked from the same bytes comes out unchanged, since the signature depends on them alone.
  switch (PickPaletteFormat(std::string_view(), Data, Size, Format)) {
    case TPaletteFormat::Cls: return ReadColorList(Data, Size);
    case TPaletteFormat::Gpl: return ReadGplText(std::string_view(static_cast<const char*>(Data), Size));
    case TPaletteFormat::Ase: return ReadAseData(Data, Size);
    case TPaletteFormat::Aco:
      if (Size == 0) throw EConvertError("the file is empty");
      return ReadAco(Data, Size);
    case TPaletteFormat::Act: return Unnamed(ReadActColors(Data, Size));
    case TPaletteFormat::Pal:
      if (Size == 0) throw EConvertError("the file is empty");
      // Tested before the search for zero bytes, so that a RIFF file gets the more specific
      // message.
      if (HasPrefix(Data, Size, "RIFF"))
        throw EConvertError("a binary RIFF palette, which this program does not read (only text palettes)");
      if (std::memchr(Data, 0, Size)) throw EConvertError("a binary file, not a text palette");
      return Unnamed(ReadPalColors(Data, Size));
    case TPaletteFormat::Tokens:
      if (Size == 0) throw EConvertError("the file is empty");
      return ReadDesignTokens(std::string_view(static_cast<const char*>(Data), Size));
    case TPaletteFormat::Kpl: return ReadKplData(Data, Size);
    case TPaletteFormat::Soc: return ReadSocText(std::string_view(static_cast<const char*>(Data), Size));
    // These break out to the shared error below. Without a default label, a compiler that checks
    // enum switches can report a newly added format.
    case TPaletteFormat::Css:
    case TPaletteFormat::Tailwind:
    case TPaletteFormat::Scss:
    case TPaletteFormat::Unknown: break;
  }
  throw EConvertError(
      "not a palette format this program reads (.cls, .gpl, .ase, .aco, .act, .pal, .kpl, .soc, .tokens.json)");
}

TPackedPalette ReadPackedPaletteFile(const std::string& FileName, TPaletteFormat Otherwise) {
  try {
    const std::vector<std::uint8_t> bytes = LoadFileBytes(FileName);
    return ReadPackedPalette(PickPaletteFormat(FileName, bytes.data(), bytes.size(), Otherwise), bytes.data(),
                             bytes.size());
  } catch (const EInOutError& e) {
    throw EInOutError("\"" + FileName + "\": " + e.what());
  } catch (const EConvertError& e) {
    throw EConvertError("\"" + FileName + "\": " + e.what());
  } catch (const Exception& e) {
    throw Exception("\"" + FileName + "\": " + e.what());
  }
}

TPalette ReadPalette(TPaletteFormat Format, const void* Data, std::size_t Size) {
  return Unpacked(ReadPackedPalette(Format, Data, Size));
}

// No fallback is passed, so a file that neither its content nor its name places raises
// EConvertError.
TPalette ReadPaletteFile(const std::string& FileName) { return Unpacked(ReadPackedPaletteFile(FileName)); }

std::string WritePalette(TPaletteFormat Format, const TPalette& Palette) {
  switch (Format) {
    // A color list receives just the colors and their names; Title and Columns are not passed on.
    case TPaletteFormat::Cls: return FormatColorList(Palette.Colors);
    case TPaletteFormat::Gpl: return FormatGpl(Palette);
    case TPaletteFormat::Ase: return FormatAse(Palette);
    case TPaletteFormat::Aco: return FormatAco(Palette);
    case TPaletteFormat::Css: return FormatCssPalette(Palette);
    case TPaletteFormat::Tokens: return FormatDesignTokens(Palette);
    case TPaletteFormat::Tailwind: return FormatTailwindTheme(Palette);
    case TPaletteFormat::Scss: return FormatScssVariables(Palette);
    case TPaletteFormat::Kpl: return FormatKpl(Palette);
    case TPaletteFormat::Soc: return FormatSoc(Palette);
    // Act and Pal can be read but not written, so they end in the error below.
    case TPaletteFormat::Act:
    case TPaletteFormat::Pal:
    case TPaletteFormat::Unknown: break;
  }
  throw EConvertError(
      "this program does not write that format (.cls, .gpl, .ase, .aco, .css, .kpl, .soc, .tokens.json, "
      ".tailwind.css, .scss)");
}
