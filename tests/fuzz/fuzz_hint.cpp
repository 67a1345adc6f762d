// Hint templates from the settings file: the first three bytes are the color, the rest
// is the template. Any template expands without fault, to a text no more than sixteen
// times its length (the longest value, a color(display-p3 ...) notation for "%p3", is
// fifteen times its placeholder's length, and no value holds a "%" that a later step
// could take up); a template without "%" comes back as it was; the tooltip's lines hold no
// carriage return and no blank at a line's start.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/HintFormat.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  if (Size < 3) return 0;
  const TColor color = Data[0] | (Data[1] << 8) | (Data[2] << 16);
  const std::string format(reinterpret_cast<const char*>(Data) + 3, Size - 3);
  const std::string hint = FormatHint(format, color);
  Check(hint.size() <= 16 * format.size() + 16);
  if (format.find('%') == std::string::npos) Check(hint == format);
  const std::string lines = HintLines(hint);
  Check(lines.size() <= hint.size());
  Check(lines.find('\r') == std::string::npos);
  Check(lines.empty() || (lines[0] != ' ' && lines[0] != '\t'));
  for (std::size_t i = lines.find('\n'); i != std::string::npos; i = lines.find('\n', i + 1))
    Check(i + 1 == lines.size() || (lines[i + 1] != ' ' && lines[i + 1] != '\t'));
  return 0;
}
