/*
 * Writes a palette as a :root rule with one custom property per color. Each name is reduced by
 * CssPropertyName and then made unique within the rule, and its value is #rrggbb or, where a
 * matching exact value is supplied, that value's own notation.
 */
#include "core/CssPalette.h"

#include <cstdio>
#include <unordered_set>

#include "core/CssColorFormats.h"
#include "core/UnicodeText.h"

std::string CssPropertyName(std::string_view Name) {
  const std::string text = ValidUtf8(Name);
  std::string out;
  bool gap = false;
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                      c == '-' || c >= 0x80;
    if (!keep) {
      gap = true;
      continue;
    }
    // The hyphen for a dropped run waits until a kept character follows, so "Sky & Blue!" gives
    // "sky-blue" with none at the end.
    if (gap && !out.empty() && out.back() != '-') out += '-';
    gap = false;
    out += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : ch;
  }
  while (!out.empty() && out.back() == '-') out.pop_back();
  // Hyphens that the name itself starts with were kept above and go here.
  std::size_t lead = 0;
  while (lead < out.size() && out[lead] == '-') ++lead;
  out.erase(0, lead);
  return out.empty() ? "color" : out;
}

std::string FormatCssPalette(const TPalette& Palette) { return FormatCssPalette(Palette, {}); }

std::string FormatCssPalette(const TPalette& Palette, const std::vector<TColorValue>& Values) {
  std::string out = ":root {\n";
  out.reserve(16 + Palette.Colors.size() * 32);
  std::unordered_set<std::string> used;
  used.reserve(Palette.Colors.size() * 2);
  char value[16];
  for (std::size_t i = 0; i < Palette.Colors.size(); ++i) {
    const TColorListEntry& e = Palette.Colors[i];
    const std::string base = CssPropertyName(e.Name);
    std::string name = base;
    // Names with a number are recorded too, so red, red, red-2 become red, red-2, red-2-2.
    for (int n = 2; !used.insert(name).second; ++n) name = base + "-" + std::to_string(n);
    // Red is the low byte: 0x0000FF is written #ff0000.
    std::snprintf(value, sizeof value, "#%02x%02x%02x", e.Value & 0xFF, (e.Value >> 8) & 0xFF,
                  (e.Value >> 16) & 0xFF);
    out += "  --";
    out += name;
    out += ": ";
    // Values may be shorter than the palette, and an entry whose color no longer matches is passed
    // over for the hex form.
    const bool own = i < Values.size() && Values[i].Color == e.Value && !IsPlainColorValue(Values[i]);
    out += own ? CssValueText(Values[i], Values[i].Space) : std::string(value);
    out += ";\n";
  }
  out += "}\n";
  return out;
}
