/*
 * Checks, loads, stores and expands named text templates, and appends the usable ones to the
 * built-in copy forms. CopyTemplateError is the one set of rules: loading records its message in
 * Unusable, and lookup and the format list then skip entries whose message is not empty. Storing
 * ignores that mark and writes all entries it is given. Loading and storing exchange plain keys
 * and values with the caller and do not touch a file themselves.
 */
#include "core/CopyTemplates.h"

#include <algorithm>

#include "core/HintFormat.h"
#include "core/IniDocument.h"
#include "core/RGBHSLUtils.h"

namespace {

constexpr std::size_t kMaxName = 40, kMaxTemplate = 400;

bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::string Quoted(const std::string& Text) { return "\"" + Text + "\""; }

// Strips a single outer pair only, so a template that itself begins and ends with quotes survives
// a save and a load. Text without the pair is taken as it stands.
std::string Unquoted(const std::string& Text) {
  if (Text.size() >= 2 && Text.front() == '"' && Text.back() == '"') return Text.substr(1, Text.size() - 2);
  return Text;
}

}  // namespace

std::string CopyTemplateError(const TCopyTemplate& Entry, const TCopyTemplates& Others) {
  const std::string& name = Entry.Name;
  if (name.empty()) return "the name is empty";
  if (name.size() > kMaxName) return "the name is longer than 40 characters";
  for (char c : name)
    if (!IsNameChar(c)) return "a name is made of letters, digits, \"-\" and \"_\"";
  if (name[0] == '-') return "a name does not start with \"-\"";
  // The comparison is case-sensitive: "hex" and "HEX" are taken, "Hex" is free.
  if (FindBuiltInCopyFormat(name)) return "\"" + name + "\" is a built-in format";
  // Unusable entries are passed over by this lookup, so they do not reserve their names.
  if (FindCopyTemplate(Others, name)) return "another format is named \"" + name + "\"";
  const std::string& t = Entry.Template;
  if (t.empty()) return "the template is empty";
  if (t.size() > kMaxTemplate) return "the template is longer than 400 characters";
  if (t.find_first_of("\r\n") != std::string::npos) return "the template is one line";
  // Only a "%" directly before a letter has to begin a placeholder; "100%" at the end or "50% " is
  // plain text.
  for (std::size_t i = t.find('%'); i != std::string::npos; i = t.find('%', i + 1)) {
    if (i + 1 < t.size() && IsAsciiLetter(t[i + 1]) && HintPlaceholderAt(t, i) == 0) {
      // The quoted name is cut at 12 characters, "%" included, to keep the message short.
      std::size_t end = i + 1;
      while (end < t.size() && IsAsciiLetter(t[end]) && end - i < 12) ++end;
      return "no placeholder is named \"" + t.substr(i, end - i) + "\"";
    }
  }
  if (!HintHasPlaceholder(t)) return "the template holds no placeholder (%r, %hex, %oklch, ...)";
  return {};
}

TCopyTemplates ReadCopyTemplates(const std::function<std::optional<std::string>(const std::string& Key)>& Value) {
  TCopyTemplates templates;
  // A missing or negative count reads nothing.
  const int count = std::min(IniValueToInt(Value("Count"), 0), kMaxCopyTemplates);
  for (int i = 1; i <= count; ++i) {
    const std::string n = std::to_string(i);
    TCopyTemplate entry{Value("Name" + n).value_or(""), Unquoted(Value("Template" + n).value_or("")), {}};
    // A file another version or a hand wrote may hold what this one cannot use: it is
    // kept all the same, so a save never erases it.
    entry.Unusable = CopyTemplateError(entry, templates);
    // Added after its own check, so an entry is compared only with earlier ones: of two valid
    // entries with one name, the first stays usable and the second is marked.
    templates.push_back(entry);
  }
  return templates;
}

std::vector<std::pair<std::string, std::string>> CopyTemplateValues(const TCopyTemplates& Templates, int OldCount) {
  std::vector<std::pair<std::string, std::string>> values;
  values.emplace_back("Count", std::to_string(Templates.size()));
  const int count = static_cast<int>(Templates.size());
  // Runs past the current entries to blank leftovers: with 2 templates and an OldCount of 3, Name3
  // and Template3 are written empty.
  for (int i = 1; i <= std::max(count, OldCount); ++i) {
    const std::string n = std::to_string(i);
    const bool kept = i <= count;
    values.emplace_back("Name" + n, kept ? Templates[i - 1].Name : "");
    values.emplace_back("Template" + n, kept ? Quoted(Templates[i - 1].Template) : "");
  }
  return values;
}

std::string ExpandCopyTemplate(const std::string& Template, TColor Color) {
  // A named local, so it lives until FormatHint has returned and the %-values are computed under
  // these scales.
  const THSLScaleGuard scales(360, 255, 255);
  return FormatHint(Template, Color);
}

const TCopyTemplate* FindCopyTemplate(const TCopyTemplates& Templates, const std::string& Name) {
  for (const TCopyTemplate& t : Templates)
    if (t.Unusable.empty() && t.Name == Name) return &t;
  return nullptr;
}

TCopyFormatItems CopyFormatList(const TCopyTemplates& User) {
  // A copy, so appending the user's entries leaves the shared built-in table unchanged.
  TCopyFormatItems items = BuiltInCopyFormats();
  for (const TCopyTemplate& own : User) {
    if (!own.Unusable.empty()) continue;  // kept in the file, shown only in the dialog
    // The closure below holds its own copy of the text, so the returned items stay valid after
    // User is gone.
    const std::string templ = own.Template;
    items.push_back({own.Name, own.Name, false,
                     [templ](const TColorValue& Value, int) { return ExpandCopyTemplate(templ, Value.Color & 0xFFFFFF); }});
  }
  return items;
}
