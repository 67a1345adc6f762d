/*
 * Reads and writes color lists as lines of a name, a bar and a decimal number. ParseColorList
 * collects what ForEachColorListEntry hands it, and that reader leaves number checking to
 * TryParseColorValue, whose refusal ends the read. FormatColorList builds its text from
 * AppendColorListLine, which writes names unchecked, so they should pass IsStorableColorName
 * first.
 */
#include "core/ColorListFile.h"

#include "core/MessageQuote.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <utility>


namespace {

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return c - 'A' + 10;
}

}  // namespace

bool TryParseColorValue(std::string_view Text, TColor& Value) {
  std::size_t i = 0;
  while (i < Text.size() && (Text[i] == ' ' || Text[i] == '\t')) ++i;
  bool negative = false;
  if (i < Text.size() && (Text[i] == '+' || Text[i] == '-')) {
    negative = Text[i] == '-';
    ++i;
  }
  std::string_view rest = Text.substr(i);
  if (rest.empty()) return false;

  bool hex = false;
  if (rest[0] == '$') {
    hex = true;
    rest.remove_prefix(1);
  } else if (rest.size() > 1 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) {
    hex = true;
    rest.remove_prefix(2);
  }
  // Catches a prefix with no digits after it, such as "$" or "0x".
  if (rest.empty()) return false;

  if (hex) {
    std::uint32_t v = 0;
    int digits = 0;
    for (char c : rest) {
      if (!IsHexDigit(c)) return false;
      // Leading zeros do not count against the eight digits.
      if (digits > 0 || c != '0') ++digits;
      if (digits > 8) return false;
      v = (v << 4) | static_cast<std::uint32_t>(HexValue(c));
    }
    // Negating the unsigned value wraps instead of overflowing: "-$1" becomes 0xFFFFFFFF, which is
    // -1 as a signed value.
    if (negative) v = 0u - v;
    Value = static_cast<TColor>(v);
    return true;
  }

  std::int64_t v = 0;
  for (char c : rest) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
    // Lets 2147483648 through for now, because with a minus sign it is the lowest valid value; the
    // check after the sign refuses it as a positive. Testing at each digit also keeps v from
    // overflowing on long input.
    if (v > static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1) return false;
  }
  if (negative) v = -v;
  if (v > std::numeric_limits<std::int32_t>::max()) return false;
  Value = static_cast<TColor>(v);
  return true;
}

std::string InvalidIntegerMessage(std::string_view Text) {
  return '\'' + QuoteStart(Text) + "' is not a valid integer value";
}

bool IsStorableColorName(std::string_view Name) {
  return Name.find_first_of("|\r\n") == std::string_view::npos;
}

TColorListParse ParseColorList(std::string_view Text) {
  TColorListParse result;
  TColorListStop stop = ForEachColorListEntry(
      Text, [&](std::string_view Name, TColor Value) { result.Entries.push_back(TColorListEntry{std::string(Name), Value}); });
  result.Complete = stop.Complete;
  result.BadLine = stop.BadLine;
  result.BadText = std::move(stop.BadText);
  return result;
}

void AppendColorListLine(std::string& Out, std::string_view Name, TColor Value) {
  char digits[16];
  const auto r = std::to_chars(digits, digits + sizeof digits, Value);
  Out += Name;
  Out += '|';
  Out.append(digits, r.ptr);
  Out += "\r\n";
}

std::string FormatColorList(const std::vector<TColorListEntry>& Entries) {
  std::size_t size = 0;
  // Allows 14 bytes besides the name: the bar, up to 11 characters for "-2147483648", and CR LF.
  for (const TColorListEntry& e : Entries) size += e.Name.size() + 14;
  std::string out;
  out.reserve(size);
  for (const TColorListEntry& e : Entries) AppendColorListLine(out, e.Name, e.Value);
  return out;
}
