/*
 * Writes a palette as Tailwind or SCSS source. Both writers pass a small callback to
 * ForEachUniqueColor, which derives the name, makes it unique and formats the color, so the two
 * formats differ only in the syntax around these and in how a leading digit is treated. Titles go
 * through CommentText first, because a raw one could end its comment early.
 */
#include "core/StyleExports.h"

#include <cstdio>
#include <unordered_set>

#include "core/UnicodeText.h"

std::string KebabColorName(std::string_view Name) {
  const std::string text = ValidUtf8(Name);
  std::string out;
  bool gap = false;
  char previous = 0;
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    const bool upper = c >= 'A' && c <= 'Z';
    const bool lowerOrDigit = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    // Bytes from 0x80 up are not separators, so multi-byte letters are copied through whole.
    if (!upper && !lowerOrDigit && c < 0x80) {
      gap = true;
      previous = 0;
      continue;
    }
    // "RGB2Hex" becomes "rgb2-hex": only the H follows a digit or lower-case letter, while a run
    // of capitals stays together.
    const bool camel = upper && ((previous >= 'a' && previous <= 'z') || (previous >= '0' && previous <= '9'));
    // A gap is written only before the next kept character, which is why no "-" appears at either
    // end.
    if ((gap || camel) && !out.empty()) out += '-';
    gap = false;
    out += upper ? static_cast<char>(c - 'A' + 'a') : ch;
    previous = ch;
  }
  // Never empty, so callers may look at the first character.
  return out.empty() ? "color" : out;
}

namespace {

// One line per color through Line(name, "#rrggbb"), names made unique. DigitFirst goes
// before a name that starts with a digit.
template <typename F>
void ForEachUniqueColor(const TPalette& Palette, const char* DigitFirst, F Line) {
  std::unordered_set<std::string> used;
  used.reserve(Palette.Colors.size() * 2);
  char hex[8];
  for (const TColorListEntry& e : Palette.Colors) {
    std::string base = KebabColorName(e.Name);
    if (base[0] >= '0' && base[0] <= '9') base.insert(0, DigitFirst);
    std::string name = base;
    // Numbered names are recorded too: "Red", "Red", "Red 2" give "red", "red-2", "red-2-2".
    for (int n = 2; !used.insert(name).second; ++n) name = base + "-" + std::to_string(n);
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x", e.Value & 0xFF, (e.Value >> 8) & 0xFF, (e.Value >> 16) & 0xFF);
    Line(name, hex);
  }
}

// A title in a comment: one line, and never the comment's end.
std::string CommentText(const std::string& Title, std::string_view End) {
  std::string text = ValidUtf8(Title);
  for (char& c : text)
    if (c == '\r' || c == '\n') c = ' ';
  if (!End.empty())
    for (std::size_t at; (at = text.find(End)) != std::string::npos;) text.replace(at, End.size(), "* /");
  return text;
}

}  // namespace

std::string FormatTailwindTheme(const TPalette& Palette) {
  std::string out;
  out.reserve(32 + Palette.Colors.size() * 40);
  if (!Palette.Title.empty()) out += "/* " + CommentText(Palette.Title, "*/") + " */\n";
  out += "@theme {\n";
  // No digit prefix is needed, since the name always follows "--color-".
  ForEachUniqueColor(Palette, "", [&](const std::string& Name, const char* Hex) {
    out += "  --color-" + Name + ": " + Hex + ";\n";
  });
  out += "}\n";
  return out;
}

std::string FormatScssVariables(const TPalette& Palette) {
  std::string out;
  out.reserve(32 + Palette.Colors.size() * 32);
  // A line comment ends only at a line break, so there is no end mark to break up.
  if (!Palette.Title.empty()) out += "// " + CommentText(Palette.Title, {}) + "\n";
  ForEachUniqueColor(Palette, "color-", [&](const std::string& Name, const char* Hex) {
    out += "$" + Name + ": " + Hex + ";\n";
  });
  return out;
}
