#pragma once
// The color-list text format (".cls") of the repository and of exported lists.
//
// One entry per line: the name, "|", the color as a signed decimal TColor
// (red + 256 * green + 65536 * blue for plain colors; markers such as clNone as their
// integer). The writer ends every line, the last one too, with CR LF; the reader
// takes CR LF, a lone CR or a lone LF as a line break. A line without "|" is a bare
// number with an empty name. Names are kept as the bytes stored in the file and never
// contain "|", CR or LF (the reader splits at the first bar, so it cannot produce one).
//
// No Qt here: the fuzz target and the tests link this alone.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/Color.h"
#include "core/TextLines.h"

struct TColorListEntry {
  std::string Name;
  TColor Value = clBlack;
};

// What a read found. When a line's number is not a whole number, reading stops there:
// Entries holds the lines before it and the rest of the text is not looked at.
struct TColorListParse {
  std::vector<TColorListEntry> Entries;
  bool Complete = true;
  std::size_t BadLine = 0;  // 1-based line number of the line that stopped the read
  std::string BadText;      // that line's number part, as found
};

TColorListParse ParseColorList(std::string_view Text);

// Where a read stopped: Complete, or the 1-based line and its number part as found.
struct TColorListStop {
  bool Complete = true;
  std::size_t BadLine = 0;
  std::string BadText;
};

// The reader itself: calls Entry(std::string_view Name, TColor Value) for each line,
// in order, up to the first line whose number is no whole number.
template <typename F>
TColorListStop ForEachColorListEntry(std::string_view Text, F Entry);

// A whole number as the reader takes it: optional leading blanks, an optional sign,
// then decimal digits, or "$" / "0x" and up to eight hexadecimal digits (a 32-bit
// pattern, so "$FFFFFFFF" is -1). Nothing may follow. Decimal values must lie in the
// signed 32-bit range. Returns false when Text is no such number.
bool TryParseColorValue(std::string_view Text, TColor& Value);

// The conversion error text for a number part that is no whole number, quoting at
// most its first 40 characters (see MessageQuote.h).
std::string InvalidIntegerMessage(std::string_view Text);

// True when Name can be stored as it is: no "|", CR or LF.
bool IsStorableColorName(std::string_view Name);

// Appends one line, "Name|Value" and CR LF.
void AppendColorListLine(std::string& Out, std::string_view Name, TColor Value);

// The whole file text of a list.
std::string FormatColorList(const std::vector<TColorListEntry>& Entries);

template <typename F>
TColorListStop ForEachColorListEntry(std::string_view Text, F Entry) {
  TColorListStop stop;
  std::size_t lineNo = 0;
  ForEachLine(Text, [&](std::string_view line) {
    ++lineNo;
    std::string_view name;
    std::string_view number = line;
    const std::size_t bar = line.find('|');
    if (bar != std::string_view::npos) {
      name = line.substr(0, bar);
      number = line.substr(bar + 1);
    }
    TColor value = clBlack;
    if (!TryParseColorValue(number, value)) {
      stop.Complete = false;
      stop.BadLine = lineNo;
      stop.BadText = std::string(number);
      return false;
    }
    Entry(name, value);
    return true;
  });
  return stop;
}
