#include "core/HintFormat.h"

#include <cstdint>
#include <cstring>

#include "core/CssColorFormats.h"
#include "core/CssColorSpaces.h"
#include "core/HTMLColors.h"
#include "core/MathUtils.h"
#include "core/NearestColorName.h"
#include "core/RGBCIEUtils.h"
#include "core/RGBCMYKUtils.h"
#include "core/RGBHSLUtils.h"
#include "core/RGBHSVUtils.h"

namespace {

char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

bool MatchesAt(const char* Text, const char* Pattern, std::size_t Length) {
  for (std::size_t i = 1; i < Length; ++i)
    if (FoldAscii(Text[i]) != Pattern[i]) return false;
  return true;
}

// The first match of the lower-case Pattern, which starts with '%', at or behind
// From, ignoring case; npos if none.
std::size_t FindNoCase(const std::string& Text, const char* Pattern, std::size_t Length, std::size_t From) {
  if (Text.size() < Length) return std::string::npos;
  const char* begin = Text.data();
  const char* last = begin + (Text.size() - Length);
  for (const char* p = begin + From; p <= last; ++p) {
    p = static_cast<const char*>(std::memchr(p, '%', static_cast<std::size_t>(last - p) + 1));
    if (!p) break;
    if (MatchesAt(p, Pattern, Length)) return static_cast<std::size_t>(p - begin);
  }
  return std::string::npos;
}

// ReplaceAllNoCase for placeholders: the same left-to-right, non-overlapping
// replacement (inserted text is not searched again), but it only stops at '%'
// and copies the text between matches in blocks. Hints are rebuilt on every mouse
// move. Returns false, leaving Text alone, when the placeholder does not occur.
template <typename TValue>
bool ReplacePlaceholder(std::string& Text, const char* Pattern, TValue Value, std::string& Scratch) {
  const std::size_t length = std::strlen(Pattern);
  std::size_t match = FindNoCase(Text, Pattern, length, 0);
  if (match == std::string::npos) return false;
  const std::string value = Value();
  Scratch.clear();
  std::size_t from = 0;
  while (match != std::string::npos) {
    Scratch.append(Text, from, match - from);
    Scratch += value;
    from = match + length;
    match = FindNoCase(Text, Pattern, length, from);
  }
  Scratch.append(Text, from, std::string::npos);
  Text.swap(Scratch);
  return true;
}

// Each model is converted at most once per hint, and only when one of its
// placeholders is present.
class TColorValues {
 public:
  explicit TColorValues(TColor Color) : FColor(Color) {}

  const double* Cie() {
    if (!FHaveCie) {
      const TXYZColor xyz = ColorToXYZ(FColor);
      double L, a, b, C, h;
      XYZToLab(xyz, L, a, b);
      LabToLCh(L, a, b, L, C, h);
      const double values[8] = {L, a, b, xyz.X, xyz.Y, xyz.Z, C, h};
      std::memcpy(FCie, values, sizeof FCie);
      FHaveCie = true;
    }
    return FCie;
  }
  const int* Hsl() {
    if (!FHaveHsl) {
      ColorToHSL(FColor, FHsl[0], FHsl[1], FHsl[2]);
      FHaveHsl = true;
    }
    return FHsl;
  }
  const int* Hsv() {
    if (!FHaveHsv) {
      RGBToHSV(GetRValue(FColor), GetGValue(FColor), GetBValue(FColor), FHsv[0], FHsv[1], FHsv[2]);
      FHaveHsv = true;
    }
    return FHsv;
  }
  const int* Cmyk() {
    if (!FHaveCmyk) {
      ColorToCMYK(FColor, FCmyk[0], FCmyk[1], FCmyk[2], FCmyk[3]);
      FHaveCmyk = true;
    }
    return FCmyk;
  }
  // CSS's values: Lab, LCh (D50, adapted), OKLab, OKLCh, HWB (whiteness and
  // blackness in percent), Display P3, three each in that order.
  const double* Css() {
    if (!FHaveCss) {
      const TCieLab lab = ColorToCieLab(FColor);
      const TCieLch lch = LabToLch(lab);
      const TOkLab ok = SrgbToOkLab(ColorToSrgb(FColor));
      const TOkLch okLch = OkLabToOkLch(ok);
      double h, w, b;
      SrgbToHwb(ColorToSrgb(FColor), h, w, b);
      const TRgbF p3 = XyzToCssSpace(TCssRgbSpace::DisplayP3, CssSpaceToXyz(TCssRgbSpace::Srgb, ColorToSrgb(FColor)));
      const double values[18] = {lab.L, lab.A, lab.B, lch.L,   lch.C,   lch.H,   ok.L, ok.A, ok.B,
                                 okLch.L, okLch.C, okLch.H, h, w * 100, b * 100, p3.R, p3.G, p3.B};
      std::memcpy(FCss, values, sizeof FCss);
      FHaveCss = true;
    }
    return FCss;
  }
  TColor Color() const { return FColor; }

 private:
  TColor FColor;
  bool FHaveCie = false, FHaveHsl = false, FHaveHsv = false, FHaveCmyk = false, FHaveCss = false;
  double FCss[18] = {};
  double FCie[8] = {};
  int FHsl[3] = {}, FHsv[3] = {}, FCmyk[4] = {};
};

enum class TSource { Hex, Cie, Hsl, Hsv, Rgb, Cmyk, Css, CssHue, Notation, Name };

enum TNotation { nLab, nLch, nOklab, nOklch, nHwb, nP3 };

struct TStep {
  const char* Placeholder;  // lower case
  TSource Source;
  int Index;
};

// The order matters: long forms before the short ones that share their first letters.
constexpr TStep Steps[] = {
    // CSS's values and notations first: their names begin with the short forms' letters.
    {"%oklabl", TSource::Css, 6},  {"%oklaba", TSource::Css, 7},  {"%oklabb", TSource::Css, 8},
    {"%oklab", TSource::Notation, nOklab},
    {"%oklchl", TSource::Css, 9},  {"%oklchc", TSource::Css, 10}, {"%oklchh", TSource::CssHue, 11},
    {"%oklch", TSource::Notation, nOklch},
    {"%labl", TSource::Css, 0},    {"%laba", TSource::Css, 1},    {"%labb", TSource::Css, 2},
    {"%lab", TSource::Notation, nLab},
    {"%lchl", TSource::Css, 3},    {"%lchc", TSource::Css, 4},    {"%lchh", TSource::CssHue, 5},
    {"%lch", TSource::Notation, nLch},
    {"%hwbh", TSource::CssHue, 12}, {"%hwbw", TSource::Css, 13},  {"%hwbb", TSource::Css, 14},
    {"%hwb", TSource::Notation, nHwb},
    {"%p3r", TSource::Css, 15},    {"%p3g", TSource::Css, 16},    {"%p3b", TSource::Css, 17},
    {"%p3", TSource::Notation, nP3},
    // No other placeholder starts with "%n", and names hold no '%'.
    {"%name", TSource::Name, 0},
    // The tooltips' own.
    {"%hex", TSource::Hex, 0},   {"%ciel", TSource::Cie, 0},  {"%ciea", TSource::Cie, 1},
    {"%cieb", TSource::Cie, 2},  {"%ciex", TSource::Cie, 3},  {"%ciey", TSource::Cie, 4},
    {"%ciez", TSource::Cie, 5},  {"%ciec", TSource::Cie, 6},  {"%cieh", TSource::Cie, 7},
    {"%hslh", TSource::Hsl, 0},  {"%hsls", TSource::Hsl, 1},  {"%hsll", TSource::Hsl, 2},
    {"%hsvh", TSource::Hsv, 0},  {"%hsvs", TSource::Hsv, 1},  {"%hsvv", TSource::Hsv, 2},
    {"%r", TSource::Rgb, 0},     {"%g", TSource::Rgb, 1},     {"%b", TSource::Rgb, 2},
    {"%c", TSource::Cmyk, 0},    {"%m", TSource::Cmyk, 1},    {"%y", TSource::Cmyk, 2},
    {"%k", TSource::Cmyk, 3},    {"%h", TSource::Hsl, 0},     {"%s", TSource::Hsl, 1},
    {"%l", TSource::Hsl, 2},     {"%v", TSource::Hsv, 2},
};

// The CSS steps lead the list; a template without any of their beginnings (the
// tooltips' own) skips them all with one look at its '%' signs.
constexpr std::size_t kCssSteps = 24;
constexpr const char* kCssPrefixes[] = {"%ok", "%la", "%lc", "%hw", "%p3"};
static_assert(Steps[kCssSteps - 1].Source == TSource::Notation && Steps[kCssSteps].Source == TSource::Name,
              "the CSS steps are the first kCssSteps");

bool MayHoldCssPlaceholder(const std::string& Text) {
  for (std::size_t i = Text.find('%'); i != std::string::npos; i = Text.find('%', i + 1))
    for (const char* prefix : kCssPrefixes)
      if (i + 3 <= Text.size() && MatchesAt(Text.data() + i, prefix, 3)) return true;
  return false;
}

std::string ValueText(TColorValues& Values, const TStep& Step) {
  switch (Step.Source) {
    case TSource::Hex: return ColorToHex(Values.Color());
    case TSource::Name: return NearestColorName(Values.Color());
    case TSource::Cie: return std::to_string(Round(Values.Cie()[Step.Index]));
    case TSource::Hsl: return std::to_string(Values.Hsl()[Step.Index]);
    case TSource::Hsv: return std::to_string(Values.Hsv()[Step.Index]);
    case TSource::Cmyk: return std::to_string(Values.Cmyk()[Step.Index]);
    case TSource::Css: return CssNumberText(Values.Css()[Step.Index]);
    case TSource::CssHue: return CssHueText(Values.Css()[Step.Index]);
    case TSource::Notation: {
      const TColor c = Values.Color() & 0xFFFFFF;
      switch (Step.Index) {
        case nLab: return CssLab(c);
        case nLch: return CssLch(c);
        case nOklab: return CssOklab(c);
        case nOklch: return CssOKLCH(c);
        case nHwb: return CssHwb(c);
        default: return CssDisplayP3(c);
      }
    }
    case TSource::Rgb: {
      const TColor c = Values.Color();
      const int channel[3] = {GetRValue(c), GetGValue(c), GetBValue(c)};
      return std::to_string(channel[Step.Index]);
    }
  }
  return std::string();
}

}  // namespace

std::string FormatHint(const std::string& Format, TColor Color) {
  std::string text = Format;
  std::string scratch;
  scratch.reserve(Format.size() + 64);
  TColorValues values(Color);
  const std::size_t first = MayHoldCssPlaceholder(Format) ? 0 : kCssSteps;
  for (std::size_t k = first; k < sizeof Steps / sizeof *Steps; ++k) {
    const TStep& step = Steps[k];
    // Values hold no '%' followed by a letter, so once no '%' is left no later step
    // can match.
    if (text.find('%') == std::string::npos) break;
    ReplacePlaceholder(text, step.Placeholder, [&] { return ValueText(values, step); }, scratch);
  }
  return text;
}

std::size_t HintPlaceholderAt(const std::string& Text, std::size_t Pos) {
  if (Pos >= Text.size() || Text[Pos] != '%') return 0;
  for (const TStep& step : Steps) {
    const std::size_t length = std::strlen(step.Placeholder);
    if (Pos + length <= Text.size() && MatchesAt(Text.data() + Pos, step.Placeholder, length)) return length;
  }
  return 0;
}

bool HintHasPlaceholder(const std::string& Text) {
  for (std::size_t i = Text.find('%'); i != std::string::npos; i = Text.find('%', i + 1))
    if (HintPlaceholderAt(Text, i) > 0) return true;
  return false;
}

std::string HintLines(const std::string& Text) {
  std::string lines;
  lines.reserve(Text.size());
  bool lineStart = true;
  for (std::size_t i = 0; i < Text.size(); ++i) {
    const char c = Text[i];
    if (c == '\r' || c == '\n') {
      // A pair of different break characters is one break.
      const char other = c == '\r' ? '\n' : '\r';
      if (i + 1 < Text.size() && Text[i + 1] == other) ++i;
      lines += '\n';
      lineStart = true;
      continue;
    }
    if (lineStart && (c == ' ' || c == '\t')) continue;
    lineStart = false;
    lines += c;
  }
  return lines;
}
