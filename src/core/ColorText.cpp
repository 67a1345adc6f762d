#include "core/ColorText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/ColorNames.h"
#include "core/CssNamedColors.h"

namespace {

constexpr std::size_t kMaxShown = 40;  // characters of the input quoted in an error

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string Trimmed(const std::string& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

TColorText Fail(const std::string& Input, const std::string& Why = {}) {
  TColorText r;
  std::string shown = Input.size() > kMaxShown ? Input.substr(0, kMaxShown) + "..." : Input;
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  r.Error = "not a color: \"" + shown + "\"";
  if (!Why.empty()) r.Error += " (" + Why + ")";
  return r;
}

TColorText Success(int R, int G, int B, std::optional<double> Alpha = std::nullopt) {
  TColorText r;
  r.Ok = true;
  r.Color = RGB(R, G, B);
  r.Alpha = Alpha;
  return r;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool AllHex(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return HexDigit(c) >= 0; });
}

// Digits of a lower-case hex text of length 3, 4, 6 or 8.
TColorText FromHex(const std::string& Input, const std::string& h) {
  std::vector<int> v;
  if (h.size() == 3 || h.size() == 4) {
    for (char c : h) v.push_back(HexDigit(c) * 17);
  } else if (h.size() == 6 || h.size() == 8) {
    for (std::size_t i = 0; i < h.size(); i += 2) v.push_back(HexDigit(h[i]) * 16 + HexDigit(h[i + 1]));
  } else {
    return Fail(Input, "a hex color has 3, 4, 6 or 8 digits");
  }
  std::optional<double> alpha;
  if (v.size() == 4) alpha = v[3] / 255.0;
  return Success(v[0], v[1], v[2], alpha);
}

// One argument of a color function: a number, optionally with a unit or a percent sign.
struct TArg {
  double Value = 0;
  std::string Unit;  // "", "%", "deg", "rad", "grad", "turn"
};

// Reads a CSS number at s[i]: sign, digits, decimal point, exponent. No NaN or
// infinity: those are not numbers in CSS.
bool ReadNumber(const std::string& s, std::size_t& i, double& Value) {
  const std::size_t start = i;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  bool digits = false;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, digits = true;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, digits = true;
  }
  if (!digits) return false;
  if (i < s.size() && s[i] == 'e') {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    if (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) {
      while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j;
      i = j;
    }
  }
  Value = std::strtod(s.substr(start, i - start).c_str(), nullptr);
  return std::isfinite(Value);
}

// The arguments inside the parentheses, in the comma form "a, b, c[, d]" or the
// space form "a b c[ / d]". Returns false on any text that is neither.
bool SplitArgs(const std::string& Body, std::vector<TArg>& Args, bool& Commas, bool& Slash) {
  std::size_t i = 0;
  Commas = Slash = false;
  auto skip = [&] {
    while (i < Body.size() && IsBlank(Body[i])) ++i;
  };
  skip();
  while (i < Body.size()) {
    TArg a;
    if (!ReadNumber(Body, i, a.Value)) return false;
    while (i < Body.size() && (std::isalpha(static_cast<unsigned char>(Body[i])) || Body[i] == '%')) a.Unit += Body[i++];
    if (a.Unit != "" && a.Unit != "%" && a.Unit != "deg" && a.Unit != "rad" && a.Unit != "grad" && a.Unit != "turn")
      return false;
    Args.push_back(a);
    skip();
    if (i >= Body.size()) break;
    if (Body[i] == ',') {
      if (Args.size() == 1) Commas = true;
      if (!Commas) return false;
      ++i;
      skip();
      if (i >= Body.size()) return false;  // trailing comma
    } else if (Body[i] == '/') {
      if (Commas || Slash || Args.size() != 3) return false;
      Slash = true;
      ++i;
      skip();
      if (i >= Body.size()) return false;
    } else if (Commas) {
      return false;  // blanks between arguments of the comma form
    }
  }
  if (Commas && Args.size() > 1) {
    // every separator must have been a comma: count them back from the text
    const auto commas = static_cast<std::size_t>(std::count(Body.begin(), Body.end(), ','));
    if (commas != Args.size() - 1) return false;
  }
  return true;
}

double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

// The alpha argument: a number 0..1 or a percent, clamped.
bool AlphaOf(const TArg& a, double& Alpha) {
  if (a.Unit == "%") Alpha = Clamp01(a.Value / 100.0);
  else if (a.Unit.empty()) Alpha = Clamp01(a.Value);
  else return false;
  return true;
}

int Channel(double v0to255) { return static_cast<int>(std::lround(std::clamp(v0to255, 0.0, 255.0))); }

TColorText FromRGB(const std::string& Input, const std::vector<TArg>& Args, bool Commas) {
  if (Args.size() != 3 && Args.size() != 4) return Fail(Input, "rgb() takes three channels and an alpha");
  int ch[3];
  for (int k = 0; k < 3; ++k) {
    const TArg& a = Args[k];
    if (a.Unit == "%") ch[k] = Channel(a.Value * 255.0 / 100.0);
    else if (a.Unit.empty()) ch[k] = Channel(a.Value);
    else return Fail(Input, "rgb() channels are numbers or percents");
  }
  if (Commas && (Args[0].Unit != Args[1].Unit || Args[1].Unit != Args[2].Unit))
    return Fail(Input, "rgb() with commas wants all numbers or all percents");
  std::optional<double> alpha;
  if (Args.size() == 4) {
    double al;
    if (!AlphaOf(Args[3], al)) return Fail(Input, "alpha is a number or a percent");
    alpha = al;
  }
  return Success(ch[0], ch[1], ch[2], alpha);
}

double HueDegrees(const TArg& a, bool& Ok) {
  Ok = true;
  if (a.Unit.empty() || a.Unit == "deg") return a.Value;
  if (a.Unit == "rad") return a.Value * 180.0 / 3.14159265358979323846;
  if (a.Unit == "grad") return a.Value * 360.0 / 400.0;
  if (a.Unit == "turn") return a.Value * 360.0;
  Ok = false;
  return 0;
}

// CSS's hslToRgb: h in degrees, s and l in 0..1; channels 0..1.
void HslToRgb(double h, double s, double l, double out[3]) {
  h = std::fmod(h, 360.0);
  if (h < 0) h += 360.0;
  const double a = s * std::min(l, 1.0 - l);
  const int n[3] = {0, 8, 4};
  for (int i = 0; i < 3; ++i) {
    const double k = std::fmod(n[i] + h / 30.0, 12.0);
    out[i] = l - a * std::max(-1.0, std::min({k - 3.0, 9.0 - k, 1.0}));
  }
}

TColorText FromHSL(const std::string& Input, const std::vector<TArg>& Args, bool Commas) {
  if (Args.size() != 3 && Args.size() != 4) return Fail(Input, "hsl() takes hue, saturation, lightness and an alpha");
  bool ok;
  const double h = HueDegrees(Args[0], ok);
  if (!ok) return Fail(Input, "the hue is an angle");
  double sl[2];
  for (int k = 0; k < 2; ++k) {
    const TArg& a = Args[k + 1];
    // The comma form wants percents; the space form takes plain numbers too.
    if (a.Unit == "%" || (a.Unit.empty() && !Commas)) sl[k] = Clamp01(a.Value / 100.0);
    else return Fail(Input, "saturation and lightness are percents");
  }
  std::optional<double> alpha;
  if (Args.size() == 4) {
    double al;
    if (!AlphaOf(Args[3], al)) return Fail(Input, "alpha is a number or a percent");
    alpha = al;
  }
  double rgb[3];
  HslToRgb(h, sl[0], sl[1], rgb);
  return Success(Channel(rgb[0] * 255.0), Channel(rgb[1] * 255.0), Channel(rgb[2] * 255.0), alpha);
}

}  // namespace

int AlphaToOpacity(double Alpha) { return static_cast<int>(std::lround(Clamp01(Alpha) * 100.0)); }

TColorText ParseColorText(const std::string& Text) {
  const std::string input = Trimmed(Text);
  const std::string s = Lower(input);
  if (s.empty()) return Fail(input, "empty");
  if (s[0] == '#') {
    const std::string h = s.substr(1);
    if (!AllHex(h)) return Fail(input, "not hexadecimal digits");
    return FromHex(input, h);
  }
  if (s.size() == 6 && AllHex(s)) return FromHex(input, s);

  const std::size_t open = s.find('(');
  if (open != std::string::npos) {
    if (s.back() != ')') return Fail(input, "missing \")\"");
    const std::string fn = Trimmed(s.substr(0, open));
    const std::string body = s.substr(open + 1, s.size() - open - 2);
    std::vector<TArg> args;
    bool commas = false, slash = false;
    const bool isRgb = fn == "rgb" || fn == "rgba", isHsl = fn == "hsl" || fn == "hsla";
    if (!isRgb && !isHsl) return Fail(input, "unknown function");
    if (!SplitArgs(body, args, commas, slash)) return Fail(input, "cannot read the numbers");
    if (!commas && args.size() == 4 && !slash) return Fail(input, "the alpha follows a \"/\"");
    return isRgb ? FromRGB(input, args, commas) : FromHSL(input, args, commas);
  }

  TColor c;
  if (s == "transparent") return Success(0, 0, 0, 0.0);
  if (CssNamedColor(s, c)) return Success(GetRValue(c), GetGValue(c), GetBValue(c));
  // Constant names of plain colors; system colors and the markers have no fixed RGB.
  if (IdentToColor(s, c) && (c & 0xFF000000) == 0) return Success(GetRValue(c), GetGValue(c), GetBValue(c));
  return Fail(input);
}
