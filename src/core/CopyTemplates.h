#pragma once
// Copy formats of the user's own: a name and a template of text and hint placeholders
// (%r, %hex, %oklch, ...), kept in the settings file's [Copy Formats] section as
//   Count=2
//   Name1=tailwind
//   Template1="oklch(%oklchL %oklchC %oklchH)"
// (templates in double quotes, so blanks at either end survive). The copy menu lists
// them after the built-in forms, and `--pick --format NAME` writes them.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Color.h"
#include "core/CopyFormats.h"

struct TCopyTemplate {
  std::string Name;
  std::string Template;
  // Why the program cannot offer an entry the settings file holds (CopyTemplateError
  // when it was read), or empty. Such an entry is kept and written back as it was;
  // no menu or `--pick --format` uses it.
  std::string Unusable{};
};
using TCopyTemplates = std::vector<TCopyTemplate>;

inline constexpr char kCopyFormatsSection[] = "Copy Formats";
// At most this many are read; names up to 40 characters, templates up to 400.
inline constexpr int kMaxCopyTemplates = 100;

// The templates held in the section, read through Value (a key of that section to its
// value, nothing when missing). Entries that could not be saved as they are
// (CopyTemplateError) are kept, with the reason in Unusable.
TCopyTemplates ReadCopyTemplates(const std::function<std::optional<std::string>(const std::string& Key)>& Value);
// The keys and values that store Templates in the section. Keys of entries beyond them
// up to OldCount are given empty values.
std::vector<std::pair<std::string, std::string>> CopyTemplateValues(const TCopyTemplates& Templates, int OldCount);

// Empty when Entry can be saved beside Others (the other entries); otherwise why not:
// the name is empty, too long, not made of letters, digits, "-" and "_", a built-in
// format's name or taken; the template is empty, too long, holds a line break, no
// placeholder, or a "%" and letter that begin no placeholder.
std::string CopyTemplateError(const TCopyTemplate& Entry, const TCopyTemplates& Others);

// The template expanded for Color, as a pick from the command line expands it (the
// window's HSL scales: hue 0..360, saturation and lightness 0..255).
std::string ExpandCopyTemplate(const std::string& Template, TColor Color);

// The usable entry named Name, or nullptr.
const TCopyTemplate* FindCopyTemplate(const TCopyTemplates& Templates, const std::string& Name);

// Every form a color can be copied as: the built-in ones in the copy menu's order, then
// the usable entries of User in theirs (named and shown by their names, expanded for
// the color's three low bytes, whatever the opacity).
TCopyFormatItems CopyFormatList(const TCopyTemplates& User = {});
