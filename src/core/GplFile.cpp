/*
 * Converts GIMP palette text to and from the program's palettes. ReadGplText makes one pass over
 * the lines, counting them so that LineError can name the one at fault: the first must be the
 * header, and the rest are skipped, taken as title or column count, or handed to ReadColorLine. A
 * bad color line throws, so a caller gets a whole palette or none. ParseGpl unpacks the same
 * result, and FormatGpl writes the text form.
 */
#include "core/GplFile.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "core/Exceptions.h"
#include "core/MessageQuote.h"
#include "core/TextLines.h"

namespace {

constexpr std::string_view kHeader = "GIMP Palette";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// substr stops at the end of s, so a shorter text simply compares unequal.
bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

// A short, printable quote of a line for a message.
std::string Quote(std::string_view s) { return "\"" + QuoteStart(s) + "\""; }

[[noreturn]] void LineError(std::size_t LineNo, const std::string& What) {
  throw EConvertError("line " + std::to_string(LineNo) + ": " + What);
}

// The next blank-separated word of Line from Pos on; empty at the end of the line.
std::string_view NextWord(std::string_view Line, std::size_t& Pos) {
  while (Pos < Line.size() && IsBlank(Line[Pos])) ++Pos;
  const std::size_t start = Pos;
  while (Pos < Line.size() && !IsBlank(Line[Pos])) ++Pos;
  return Line.substr(start, Pos - start);
}

bool ParseInt(std::string_view Word, int& Value) {
  // std::from_chars accepts a minus sign but not a plus, so one plus is dropped first.
  if (!Word.empty() && Word.front() == '+') Word.remove_prefix(1);
  const auto r = std::from_chars(Word.data(), Word.data() + Word.size(), Value);
  // The whole word must be used up: "12a" fails although Value has been set to 12, so Value counts
  // only after a true result.
  return !Word.empty() && r.ec == std::errc() && r.ptr == Word.data() + Word.size();
}

const char* const kChannel[3] = {"red", "green", "blue"};

// One "R G B name" line, added to Palette.
void ReadColorLine(std::string_view Line, std::size_t LineNo, TPackedPalette& Palette) {
  int v[3] = {0, 0, 0};
  std::size_t pos = 0;
  for (int k = 0; k < 3; ++k) {
    const std::string_view word = NextWord(Line, pos);
    if (word.empty())
      LineError(LineNo, std::string("the color has no ") + kChannel[k] + " value (a color line is \"red green "
                                                                        "blue name\")");
    if (!ParseInt(word, v[k]))
      LineError(LineNo, Quote(word) + " is no whole number (" + kChannel[k] + " value)");
    // Negative numbers parse, so -1 is reported as out of range rather than as no number.
    if (v[k] < 0 || v[k] > 255)
      LineError(LineNo, std::string("the ") + kChannel[k] + " value " + std::to_string(v[k]) +
                            " is outside 0..255");
  }
  // Red goes in the low byte: 255 128 0 becomes 0x0080FF.
  Palette.Colors.push_back(v[0] | (v[1] << 8) | (v[2] << 16));
  // The rest of the line is the name, inner blanks included. An empty one is added too, keeping
  // Names in step with Colors.
  Palette.Names.push_back(Trim(Line.substr(pos)));
}

void AppendOneLine(std::string& Out, std::string_view Text) {
  for (char c : Text) Out += c == '\r' || c == '\n' ? ' ' : c;
}

}  // namespace

TPackedPalette ReadGplText(std::string_view Text) {
  // The byte-order mark must go first, or the header test on the first line would fail.
  if (StartsWith(Text, "\xEF\xBB\xBF")) Text.remove_prefix(3);
  if (Text.find_first_not_of(" \t\v\f\r\n") == std::string_view::npos) throw EConvertError("the file is empty: a GIMP palette starts with \"GIMP Palette\"");
  TPackedPalette palette;
  // At most a color a line, and never more name bytes than the text has: a long
  // palette is not copied over and over as it grows.
  const auto lines = static_cast<std::size_t>(std::count(Text.begin(), Text.end(), '\n')) + 1;
  palette.Colors.reserve(lines);
  palette.Names.reserve(lines, Text.size());
  std::size_t lineNo = 0;
  ForEachLine(Text, [&](std::string_view line) {
    ++lineNo;
    if (lineNo == 1) {
      if (!StartsWith(line, kHeader))
        LineError(1, "no GIMP palette: the first line is " + Quote(line) + ", not \"GIMP Palette\"");
      return true;
    }
    const std::string_view t = Trim(line);
    if (t.empty() || t.front() == '#') return true;
    if (StartsWith(t, "Name:")) {
      palette.Title = std::string(Trim(t.substr(5)));
    } else if (StartsWith(t, "Columns:")) {
      int columns = 0;
      // A bad value also replaces an earlier good one with 0.
      palette.Columns = ParseInt(Trim(t.substr(8)), columns) && columns >= 0 && columns <= 256 ? columns : 0;
    } else {
      ReadColorLine(t, lineNo, palette);
    }
    return true;
  });
  // Afterwards Names is either empty or has one entry per color.
  if (!palette.Names.AnyNamed()) palette.Names.clear();
  return palette;
}

TPalette ParseGpl(std::string_view Text) { return Unpacked(ReadGplText(Text)); }

std::string FormatGpl(const TPalette& Palette) {
  std::string out;
  out.reserve(64 + Palette.Colors.size() * 24);
  out += "GIMP Palette\nName: ";
  AppendOneLine(out, Palette.Title);
  out += "\nColumns: 16\n#\n";
  // Three numbers of at most 255 and two spaces take 11 characters, plus the NUL.
  char line[16];
  for (const TColorListEntry& e : Palette.Colors) {
    const int n = std::snprintf(line, sizeof line, "%3d %3d %3d", e.Value & 0xFF, (e.Value >> 8) & 0xFF,
                                (e.Value >> 16) & 0xFF);
    out.append(line, static_cast<std::size_t>(n));
    if (!e.Name.empty()) {
      out += '\t';
      AppendOneLine(out, e.Name);
    }
    out += '\n';
  }
  return out;
}
