#include "core/PickText.h"

#include "core/HintFormat.h"

namespace {

// A pick writes a color at full opacity: the forms with an alpha leave it out.
constexpr int kPickOpacity = 100;

}  // namespace

const std::vector<std::string>& PickFormatNames() {
  // The built-in forms that have a name, the default first as the help lists it.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list = {kDefaultPickFormat};
    for (const TCopyFormatItem& form : BuiltInCopyFormats())
      if (!form.Name.empty() && form.Name != kDefaultPickFormat) list.push_back(form.Name);
    return list;
  }();
  return names;
}

bool IsNamedPickFormat(const std::string& Format) { return FindBuiltInCopyFormat(Format) != nullptr; }

bool IsPickTemplate(const std::string& Format) { return HintHasPlaceholder(Format); }

std::string PickFormatError(const std::string& Format, const TCopyTemplates& User) {
  if (IsNamedPickFormat(Format) || FindCopyTemplate(User, Format) || IsPickTemplate(Format)) return {};
  std::string known;
  for (const std::string& name : PickFormatNames()) known += name + ", ";
  for (const TCopyTemplate& t : User) known += t.Name + ", ";
  return "unknown format \"" + Format + "\"; known: " + known +
         "or a template with placeholders (%r %g %b, %hex, %hslH, ...)";
}

std::string PickText(const std::string& Format, const TColorValue& Value, const TCopyTemplates& User) {
  if (!Format.empty())
    for (const TCopyFormatItem& form : CopyFormatList(User))
      if (form.Name == Format) return form.Text(Value, kPickOpacity);
  // The window's scales, whatever this process set before.
  return ExpandCopyTemplate(Format, Value.Color);
}

std::string PickText(const std::string& Format, TColor Color, const TCopyTemplates& User) {
  return PickText(Format, ColorValueOf(Color), User);
}
