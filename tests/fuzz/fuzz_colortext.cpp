// Color-text reader: any bytes must read without fault, a refusal must say why, and a
// color read must be a plain RGB color whose copied texts (the CSS Color 4 notations
// too) read back as the same color, inside sRGB.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/ColorText.h"
#include "core/CssColorFormats.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const std::string text(reinterpret_cast<const char*>(Data), Size);
  const TColorText r = ParseColorText(text);
  // A text longer than any color is refused whatever it holds.
  const std::size_t first = text.find_first_not_of(" \t\n\r\f\v");
  const std::size_t last = text.find_last_not_of(" \t\n\r\f\v");
  if (first != std::string::npos && last - first + 1 > kMaxColorText && r.Ok) std::abort();
  if (!r.Ok) {
    if (r.Error.rfind("not a color: ", 0) != 0 || r.Error.size() > 200) std::abort();
    return 0;
  }
  if ((r.Color & 0xFF000000) != 0) std::abort();
  if (r.Alpha && !(*r.Alpha >= 0.0 && *r.Alpha <= 1.0)) std::abort();
  const int opacity = r.Alpha ? AlphaToOpacity(*r.Alpha) : 100;
  for (const std::string& copied : {CssHexAlpha(r.Color, opacity), CssRGBA(r.Color, opacity)}) {
    const TColorText back = ParseColorText(copied);
    if (!back.Ok || back.Color != r.Color || !back.Alpha || AlphaToOpacity(*back.Alpha) != opacity) std::abort();
  }
  if (!ParseColorText(CssHSLA(r.Color, opacity)).Ok) std::abort();
  for (const std::string& copied : {CssLab(r.Color, opacity), CssLch(r.Color, opacity), CssOklab(r.Color, opacity),
                                    CssHwb(r.Color, opacity), CssDisplayP3(r.Color, opacity)}) {
    const TColorText back = ParseColorText(copied);
    if (!back.Ok || back.Color != r.Color || back.OutOfGamut) std::abort();
    if (opacity < 100 && (!back.Alpha || AlphaToOpacity(*back.Alpha) != opacity)) std::abort();
  }
  return 0;
}
