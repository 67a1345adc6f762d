#include "core/PickText.h"

#include <algorithm>
#include <cctype>

#include "core/CssColorFormats.h"
#include "core/HTMLColors.h"
#include "core/HintFormat.h"
#include "core/RGBHSLUtils.h"

namespace {

std::string Lower(std::string S) {
  for (char& c : S) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return S;
}

}  // namespace

const std::vector<std::string>& PickFormatNames() {
  static const std::vector<std::string> names = {"hex", "HEX", "rgb", "hsl", "oklch", "lab", "lch", "oklab", "hwb", "hsl-exact", "p3"};
  return names;
}

bool IsNamedPickFormat(const std::string& Format) {
  for (const std::string& name : PickFormatNames())
    if (Format == name) return true;
  return false;
}

bool IsPickTemplate(const std::string& Format) { return HintHasPlaceholder(Format); }

std::string PickFormatError(const std::string& Format, const TCopyTemplates& User) {
  if (IsNamedPickFormat(Format) || FindCopyTemplate(User, Format) || IsPickTemplate(Format)) return {};
  std::string known;
  for (const std::string& name : PickFormatNames()) known += name + ", ";
  for (const TCopyTemplate& t : User) known += t.Name + ", ";
  return "unknown format \"" + Format + "\"; known: " + known +
         "or a template with placeholders (%r %g %b, %hex, %hslH, ...)";
}

std::string PickText(const std::string& Format, TColor Color, const TCopyTemplates& User) {
  if (Format == "HEX") return "#" + ColorToHex(Color);
  if (Format == "hex") return "#" + Lower(ColorToHex(Color));
  if (Format == "rgb")
    return "rgb(" + std::to_string(GetRValue(Color)) + ", " + std::to_string(GetGValue(Color)) + ", " +
           std::to_string(GetBValue(Color)) + ")";
  if (Format == "hsl") return CssHSL(Color);
  if (Format == "oklch") return CssOKLCH(Color);
  if (Format == "lab") return CssLab(Color);
  if (Format == "lch") return CssLch(Color);
  if (Format == "oklab") return CssOklab(Color);
  if (Format == "hwb") return CssHwb(Color);
  if (Format == "hsl-exact") return CssHslExact(Color);
  if (Format == "p3") return CssDisplayP3(Color);
  if (const TCopyTemplate* own = FindCopyTemplate(User, Format)) return ExpandCopyTemplate(own->Template, Color);
  // The window's scales, whatever this process set before.
  return ExpandCopyTemplate(Format, Color);
}
