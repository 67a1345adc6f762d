#include "core/PickText.h"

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

bool IsNamedPickFormat(const std::string& Format) {
  return Format == "hex" || Format == "HEX" || Format == "rgb" || Format == "hsl";
}

std::string PickText(const std::string& Format, TColor Color) {
  if (Format == "HEX") return "#" + ColorToHex(Color);
  if (Format == "hex") return "#" + Lower(ColorToHex(Color));
  if (Format == "rgb")
    return "rgb(" + std::to_string(GetRValue(Color)) + ", " + std::to_string(GetGValue(Color)) + ", " +
           std::to_string(GetBValue(Color)) + ")";
  if (Format == "hsl") return CssHSL(Color);
  // The window's scales, whatever this process set before.
  const THSLScaleGuard scales(360, 255, 255);
  return FormatHint(Format, Color);
}
