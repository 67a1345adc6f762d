/*
 * Turns typed or pasted text into a TColorText, or into an error that quotes the text.
 * ParseColorText trims and lower-cases the input, then tries hex digits, a function with
 * parentheses, and names, in that order. A function's body goes through Tokenize into tokens and
 * through ReadArgs into three channels and an alpha, and a From... helper for that notation checks
 * their kinds and scales them. Hex, rgb() and names end in Success with whole bytes; the other
 * notations end in FromValue, which keeps the numbers as written and gets the sRGB color from
 * MakeColorValue. The helpers expect lower-case text, so nothing may reach them before Lower has
 * run.
 */
#include "core/ColorText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/ColorNames.h"
#include "core/CssColorSpaces.h"
#include "core/CssNamedColors.h"
#include "core/OkLab.h"

namespace {

// A longer input is cut to this length and gets "..." appended.
constexpr std::size_t kMaxShown = 40;  // characters of the input quoted in an error
// A color function has a name, up to four values, a slash and commas: more tokens
// than this are no color, and are not all kept.
constexpr std::size_t kMaxTokens = 16;

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// bytes from 0x80 up are where char is signed.
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// MaxLength caps the copy after the leading blanks are skipped, so a huge paste costs a scan of
// its blanks but no huge copy.
std::string Trimmed(const std::string& s, std::size_t MaxLength = std::string::npos) {
  std::size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, std::min(e - b, MaxLength));
}

// Ok stays false from the default. Input is the trimmed text before lower-casing, so the message
// quotes what the user wrote.
TColorText Fail(const std::string& Input, const std::string& Why = {}) {
  TColorText r;
  std::string shown = Input.size() > kMaxShown ? Input.substr(0, kMaxShown) + "..." : Input;
  // Line breaks and tabs would split the message, so control characters become blanks.
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  r.Error = "not a color: \"" + shown + "\"";
  if (!Why.empty()) r.Error += " (" + Why + ")";
  return r;
}

// For colors that are whole bytes already: Value becomes the plain sRGB value of the same bytes
// and OutOfGamut stays false. An absent Alpha means the text gave none, which differs from an
// alpha of 1.
TColorText Success(int R, int G, int B, std::optional<double> Alpha = std::nullopt) {
  TColorText r;
  r.Ok = true;
  r.Color = RGB(R, G, B);
  r.Value = ColorValueOf(r.Color);
  r.Alpha = Alpha;
  return r;
}

// Takes lower-case letters only and gives -1 for anything else, which AllHex tests for.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// An empty text is refused, so a lone "#" fails here and does not reach the digit count in
// FromHex.
bool AllHex(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return HexDigit(c) >= 0; });
}

// Digits of a lower-case hex text of length 3, 4, 6 or 8.
TColorText FromHex(const std::string& Input, const std::string& h) {
  std::vector<int> v;
  if (h.size() == 3 || h.size() == 4) {
    // Multiplying by 17 doubles the digit: "a" is 10, and 10 * 17 = 170 = 0xaa, so "f" reaches the
    // full 255.
    for (char c : h) v.push_back(HexDigit(c) * 17);
  } else if (h.size() == 6 || h.size() == 8) {
    // The size is even here, so h[i + 1] stays inside the text.
    for (std::size_t i = 0; i < h.size(); i += 2) v.push_back(HexDigit(h[i]) * 16 + HexDigit(h[i + 1]));
  } else {
    return Fail(Input, "a hex color has 3, 4, 6 or 8 digits");
  }
  std::optional<double> alpha;
  // A fourth value is the alpha byte: "#ff000080" gives 128 / 255, about 0.502.
  if (v.size() == 4) alpha = v[3] / 255.0;
  return Success(v[0], v[1], v[2], alpha);
}

// One token of a color function's body.
struct TToken {
  enum TKind { Number, Ident, Comma, Slash } Kind = Number;
  double Value = 0;  // Number
  std::string Text;  // Number: its unit ("", "%", "deg", ...); Ident: the word
};

// Numbers past this magnitude are clamped to it: CSS keeps them as numbers, and every
// conversion below stays finite on them.
constexpr double kLargest = 1e9;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Upper case is left out because the text is lower-cased by now. Each byte from 0x80 up counts as
// a letter, so a UTF-8 word stays one token.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80 || c == '_'; }
bool IsNameChar(char c) { return IsLetter(c) || IsDigit(c) || c == '-'; }
bool StartsName(const std::string& s, std::size_t i) {
  if (i >= s.size()) return false;
  if (IsLetter(s[i])) return true;
  // A minus starts a name only before a letter or another minus; before a digit or a point it is
  // left for ReadNumber as a sign.
  return s[i] == '-' && i + 1 < s.size() && (IsLetter(s[i + 1]) || s[i + 1] == '-');
}

// Reads a CSS number at s[i]: sign, digits, decimal point, exponent. No NaN or
// infinity words: those are not numbers in CSS.
bool ReadNumber(const std::string& s, std::size_t& i, double& Value) {
  // On failure i is put back to this position, so a lone sign is not consumed.
  const std::size_t start = i;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  bool digits = false;
  while (i < s.size() && IsDigit(s[i])) ++i, digits = true;
  // The point is taken only with a digit after it: ".5" is read whole, while "1." stops after the
  // 1 and leaves the point to the next token, which then fails.
  if (i + 1 < s.size() && s[i] == '.' && IsDigit(s[i + 1])) {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, digits = true;
  }
  if (!digits) {
    i = start;
    return false;
  }
  if (i < s.size() && s[i] == 'e') {
    // The exponent is looked at through j and taken only when a digit follows. In "1em" the number
    // ends at 1 and "em" is read as a unit; "1e3" gives 1000.
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    if (j < s.size() && IsDigit(s[j])) {
      while (j < s.size() && IsDigit(s[j])) ++j;
      i = j;
    }
  }
  Value = std::strtod(s.substr(start, i - start).c_str(), nullptr);
  // strtod gives infinity for a text such as "1e500"; it becomes the largest number of the same
  // sign.
  if (!std::isfinite(Value)) Value = Value < 0 ? -kLargest : kLargest;
  Value = std::clamp(Value, -kLargest, kLargest);
  return true;
}

// The body of a function, between its parentheses, as tokens; comments are blanks.
bool Tokenize(const std::string& Body, std::vector<TToken>& Tokens, std::string& Why) {
  std::size_t i = 0;
  while (i < Body.size()) {
    // Tested before each step, so a blank after the sixteenth token fails as well. The longest
    // form that is accepted needs seven tokens.
    if (Tokens.size() >= kMaxTokens) return Why = "too many values", false;
    const char c = Body[i];
    if (IsBlank(c)) {
      ++i;
    } else if (Body.compare(i, 2, "/*") == 0) {
      const std::size_t close = Body.find("*/", i + 2);
      if (close == std::string::npos) return Why = "unclosed comment", false;
      i = close + 2;
    } else if (c == ',' || c == '/') {
      TToken t;
      t.Kind = c == ',' ? TToken::Comma : TToken::Slash;
      Tokens.push_back(t);
      ++i;
    } else if (StartsName(Body, i)) {
      // Names are tested before numbers, so words such as "none" and the space name of color()
      // never reach ReadNumber.
      TToken t;
      t.Kind = TToken::Ident;
      while (i < Body.size() && IsNameChar(Body[i])) t.Text += Body[i++];
      Tokens.push_back(t);
    } else {
      TToken t;
      if (!ReadNumber(Body, i, t.Value)) return Why = "cannot read the numbers", false;
      if (i < Body.size() && Body[i] == '%') {
        t.Text = "%";
        // The percent sign must touch its number; after a blank it would start a token of its own
        // and fail as a number.
        ++i;
      } else if (StartsName(Body, i)) {
        while (i < Body.size() && IsNameChar(Body[i])) t.Text += Body[i++];
        // The accepted units are all angles, which lets ToComp treat a unit other than "%" as an
        // angle.
        if (t.Text != "deg" && t.Text != "rad" && t.Text != "grad" && t.Text != "turn")
          return Why = "unknown unit \"" + t.Text.substr(0, 10) + "\"", false;
      }
      Tokens.push_back(t);
    }
  }
  return true;
}

// One channel as written: a number, a percent, an angle or none.
struct TComp {
  enum TKind { Number, Percent, Angle, None } Kind = Number;
  double Value = 0;  // the number; the percent's number; an angle in degrees
};

// False for commas, slashes and words other than "none". For "none" Value stays as it was, and
// Scaled ignores it.
bool ToComp(const TToken& t, TComp& c) {
  if (t.Kind == TToken::Ident) {
    if (t.Text != "none") return false;
    c.Kind = TComp::None;
    return true;
  }
  if (t.Kind != TToken::Number) return false;
  c.Value = t.Value;
  if (t.Text.empty()) c.Kind = TComp::Number;
  else if (t.Text == "%") c.Kind = TComp::Percent;
  else {
    // Angles are stored in degrees: 100grad is 100 * 360 / 400 = 90, and 0.25turn is 90 too. A
    // bare number stays a Number and is taken as degrees when used as a hue.
    c.Kind = TComp::Angle;
    if (t.Text == "rad") c.Value = t.Value * 180.0 / 3.14159265358979323846;
    else if (t.Text == "grad") c.Value = t.Value * 360.0 / 400.0;
    else if (t.Text == "turn") c.Value = t.Value * 360.0;
  }
  return true;
}

// The channels of a function: three, then an optional alpha (after "/" in the space
// form, after a third comma in the comma form).
struct TArgs {
  TComp C[3];
  bool HasAlpha = false;
  TComp Alpha;
  bool Commas = false;
};

bool ReadChannels(const std::vector<TToken>& T, std::size_t From, TArgs& A, bool CommasAllowed, std::string& Why) {
  // A single comma anywhere selects the comma form for the whole body, so the two forms cannot be
  // mixed.
  const auto commas = std::count_if(T.begin(), T.end(), [](const TToken& t) { return t.Kind == TToken::Comma; });
  A.Commas = commas > 0;
  if (A.Commas) {
    if (!CommasAllowed) return Why = "commas separate channels of rgb() and hsl() only", false;
    // value , value , value [, value]
    const std::size_t n = T.size() - From;
    // Three values with two commas make 5 tokens; a fourth value with its comma makes 7.
    if (n != 5 && n != 7) return Why = "rgb() and hsl() with commas take three channels and an alpha", false;
    for (std::size_t k = 0; k < n; ++k) {
      const TToken& t = T[From + k];
      // Values stand at even places and commas at odd ones. Halving the place gives the channel:
      // tokens 0, 2 and 4 fill C[0] to C[2], and token 6 is the alpha.
      if (k % 2 == 1) {
        if (t.Kind != TToken::Comma) return Why = "a comma between every two channels", false;
        continue;
      }
      TComp c;
      if (!ToComp(t, c)) return Why = "cannot read the numbers", false;
      if (c.Kind == TComp::None) return Why = "none goes with the space-separated form only", false;
      if (k / 2 < 3) A.C[k / 2] = c;
      else A.Alpha = c, A.HasAlpha = true;
    }
    return true;
  }
  std::size_t i = From;
  for (int k = 0; k < 3; ++k, ++i) {
    if (i >= T.size()) return Why = "three channels wanted", false;
    if (!ToComp(T[i], A.C[k])) return Why = T[i].Kind == TToken::Slash ? "three channels wanted" : "cannot read the numbers", false;
  }
  if (i == T.size()) return true;
  if (T[i].Kind != TToken::Slash) return Why = "the alpha follows a \"/\"", false;
  // Exactly two tokens may remain, the slash and the alpha. The size is tested first, so T[i + 1]
  // exists when it is read.
  if (i + 2 != T.size() || !ToComp(T[i + 1], A.Alpha)) return Why = "one alpha after the \"/\"", false;
  A.HasAlpha = true;
  return true;
}

bool ReadArgs(const std::vector<TToken>& T, std::size_t From, TArgs& A, bool CommasAllowed, std::string& Why) {
  if (!ReadChannels(T, From, A, CommasAllowed, Why)) return false;
  // ToComp accepts an angle in any place, so an alpha such as "50deg" has to be refused here for
  // both forms.
  if (A.HasAlpha && A.Alpha.Kind == TComp::Angle) return Why = "alpha is a number or a percent", false;
  return true;
}

double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

// A channel's value: a percent scaled so 100% is Full; none is zero.
double Scaled(const TComp& c, double Full) {
  if (c.Kind == TComp::None) return 0;
  return c.Kind == TComp::Percent ? c.Value * Full / 100.0 : c.Value;
}

// "none" passes both this test and Hue below, and Scaled later turns it into zero.
bool NumberOrPercent(const TComp& c) { return c.Kind != TComp::Angle; }
bool Hue(const TComp& c) { return c.Kind != TComp::Percent; }

// Clamped before rounding, so large numbers cannot overflow the int. Halves round up: 50% of 255
// is 127.5 and gives 128.
int Channel(double v0to255) { return static_cast<int>(std::lround(std::clamp(v0to255, 0.0, 255.0))); }

TColorText WithAlpha(TColorText r, const TArgs& A) {
  // A percent and a number mean the same here: "50%" and "0.5" both store 0.5, and "150%" is
  // clamped to 1.
  if (A.HasAlpha) r.Alpha = Clamp01(Scaled(A.Alpha, 1.0));
  return r;
}

// A color given in a notation's own numbers, mapped into sRGB when outside it.
TColorText FromValue(const std::string& Input, TValueSpace Space, double C0, double C1, double C2, const TArgs& A) {
  TColorText r;
  // Success is set only after this call, so a refused value comes back as a plain error without a
  // half-filled color.
  if (!MakeColorValue(Space, C0, C1, C2, r.Value)) return Fail(Input, "out of range");
  r.Ok = true;
  r.Color = r.Value.Color;
  r.OutOfGamut = r.Value.OutsideSrgb;
  return WithAlpha(r, A);
}

// Channels are clamped and rounded to bytes at once, so Value holds the byte color and not the
// fractions that were typed.
TColorText FromRGB(const std::string& Input, const TArgs& A) {
  int ch[3];
  for (int k = 0; k < 3; ++k) {
    if (!NumberOrPercent(A.C[k])) return Fail(Input, "rgb() channels are numbers or percents");
    ch[k] = Channel(Scaled(A.C[k], 255.0));
  }
  // "none" was refused earlier in the comma form, so only numbers and percents are left to differ
  // here.
  if (A.Commas && (A.C[0].Kind != A.C[1].Kind || A.C[1].Kind != A.C[2].Kind))
    return Fail(Input, "rgb() with commas wants all numbers or all percents");
  TColorText r = Success(ch[0], ch[1], ch[2]);
  return WithAlpha(r, A);
}

TColorText FromHSL(const std::string& Input, const TArgs& A) {
  if (!Hue(A.C[0])) return Fail(Input, "the hue is an angle");
  double sl[2];
  for (int k = 0; k < 2; ++k) {
    const TComp& c = A.C[k + 1];
    // The comma form wants percents; the space form takes plain numbers too.
    if (c.Kind == TComp::Angle || (A.Commas && c.Kind != TComp::Percent))
      return Fail(Input, "saturation and lightness are percents");
    // "50%" and a plain 50 both come out as 0.5, the 0..1 range that TColorValue keeps.
    sl[k] = Clamp01(Scaled(c, 100.0) / 100.0);
  }
  // Full is 0 for a hue because only a percent uses it, and Hue has already refused percents.
  return FromValue(Input, TValueSpace::Hsl, Scaled(A.C[0], 0), sl[0], sl[1], A);
}

TColorText FromHWB(const std::string& Input, const TArgs& A) {
  if (!Hue(A.C[0])) return Fail(Input, "the hue is an angle");
  if (!NumberOrPercent(A.C[1]) || !NumberOrPercent(A.C[2])) return Fail(Input, "whiteness and blackness are percents");
  // Each is clamped by itself; their sum may still exceed 1 and is passed on like that.
  const double w = Clamp01(Scaled(A.C[1], 100.0) / 100.0), b = Clamp01(Scaled(A.C[2], 100.0) / 100.0);
  return FromValue(Input, TValueSpace::Hwb, Scaled(A.C[0], 0), w, b, A);
}

// lab(), lch(), oklab(), oklch(): lightness then a/b or chroma/hue. Full is the value
// 100% stands for: lightness, then a and b, or chroma.
TColorText FromLabLike(const std::string& Input, const std::string& Fn, const TArgs& A) {
  // The name alone tells the shape: a leading "o" means the OK spaces, a final "h" means chroma
  // and hue. This holds for exactly the four names FromFunction lets through.
  const bool ok = Fn[0] == 'o', polar = Fn.back() == 'h';
  const double fullL = ok ? 1.0 : 100.0;
  // A percent is scaled by this: 50% is 0.2 in oklab() and oklch(), 75 for lch() chroma and 62.5
  // for lab() a and b.
  const double full = ok ? 0.4 : polar ? 150.0 : 125.0;
  if (!NumberOrPercent(A.C[0]) || !NumberOrPercent(A.C[1])) return Fail(Input, "cannot read the numbers");
  if (polar ? !Hue(A.C[2]) : !NumberOrPercent(A.C[2]))
    return Fail(Input, polar ? "the hue is an angle" : "cannot read the numbers");
  // Only lightness is clamped on both sides. Values of a and b pass unclamped, since colors
  // outside sRGB are mapped later.
  const double L = std::clamp(Scaled(A.C[0], fullL), 0.0, fullL);
  double a = Scaled(A.C[1], full), b = Scaled(A.C[2], full);
  if (polar) {
    // Chroma is a distance and cannot be negative. For the hue, b is read again without the chroma
    // scale; fmod keeps its sign, so -390 becomes -30.
    a = std::max(0.0, a);
    b = Scaled(A.C[2], 0);
    b = std::fmod(b, 360.0);
  }
  const TValueSpace space = ok ? (polar ? TValueSpace::OkLch : TValueSpace::OkLab)
                               : (polar ? TValueSpace::Lch : TValueSpace::Lab);
  return FromValue(Input, space, L, a, b, A);
}

TColorText FromColorFunction(const std::string& Input, const std::vector<TToken>& T) {
  if (T.empty() || T[0].Kind != TToken::Ident) return Fail(Input, "color() starts with a color space");
  TCssRgbSpace space;
  if (!CssRgbSpaceByName(T[0].Text.c_str(), space)) return Fail(Input, "unknown color space");
  TArgs a;
  std::string why;
  // Reading starts at token 1, behind the space name, and commas are refused.
  if (!ReadArgs(T, 1, a, false, why)) return Fail(Input, why);
  double v[3];
  for (int k = 0; k < 3; ++k) {
    if (!NumberOrPercent(a.C[k])) return Fail(Input, "cannot read the numbers");
    // Not clamped: a channel above 1 or below 0 is a valid color outside sRGB, and the gamut
    // mapping deals with it.
    v[k] = Scaled(a.C[k], 1.0);
  }
  // The cast works only while TValueSpace begins with the spaces of TCssRgbSpace in the same
  // order; a space added to one enum must go to the same place in the other.
  return FromValue(Input, static_cast<TValueSpace>(space), v[0], v[1], v[2], a);
}

TColorText FromFunction(const std::string& Input, const std::string& s, std::size_t Open) {
  const std::string fn = s.substr(0, Open);
  if (std::any_of(fn.begin(), fn.end(), IsBlank)) return Fail(Input, "no blank goes before \"(\"");
  if (s.back() != ')') return Fail(Input, "missing \")\"");
  // The last character is ")" and lies behind the "(", so the length cannot fall below zero;
  // "rgb()" gives an empty body, which ReadChannels refuses.
  const std::string body = s.substr(Open + 1, s.size() - Open - 2);
  // This looks at the raw body, so a parenthesis inside a comment is refused as well.
  if (body.find_first_of("()") != std::string::npos) return Fail(Input, "functions inside a color are not read");
  const bool isRgb = fn == "rgb" || fn == "rgba", isHsl = fn == "hsl" || fn == "hsla";
  const bool isLab = fn == "lab" || fn == "lch" || fn == "oklab" || fn == "oklch";
  if (!isRgb && !isHsl && !isLab && fn != "hwb" && fn != "color") return Fail(Input, "unknown function");
  std::vector<TToken> tokens;
  std::string why;
  if (!Tokenize(body, tokens, why)) return Fail(Input, why);
  if (fn == "color") return FromColorFunction(Input, tokens);
  TArgs args;
  if (!ReadArgs(tokens, 0, args, isRgb || isHsl, why)) return Fail(Input, why);
  if (isRgb) return FromRGB(Input, args);
  if (isHsl) return FromHSL(Input, args);
  if (fn == "hwb") return FromHWB(Input, args);
  return FromLabLike(Input, fn, args);
}

}  // namespace

// Clamped first, so an alpha outside 0..1 still gives 0..100; 0.502 gives 50.
int AlphaToOpacity(double Alpha) { return static_cast<int>(std::lround(Clamp01(Alpha) * 100.0)); }

TColorText ParseColorText(const std::string& Text) {
  // A pasted text may be anything, of any length: only its beginning is copied, and a
  // text longer than any color's is refused before it is read.
  const std::string input = Trimmed(Text, kMaxColorText + 1);
  // The copy holds at most one character more than the limit, and that extra one is what shows the
  // text was too long.
  if (input.size() > kMaxColorText)
    return Fail(input, "longer than " + std::to_string(kMaxColorText) + " characters");
  const std::string s = Lower(input);
  if (s.empty()) return Fail(input, "empty");
  if (s[0] == '#') {
    const std::string h = s.substr(1);
    if (!AllHex(h)) return Fail(input, "not hexadecimal digits");
    return FromHex(input, h);
  }
  // Without "#" only six digits count as hex; shorter texts go on to the names.
  if (s.size() == 6 && AllHex(s)) return FromHex(input, s);

  const std::size_t open = s.find('(');
  if (open != std::string::npos) return FromFunction(input, s, open);

  TColor c;
  // Black with an alpha of 0, unlike the other keywords, which leave Alpha empty.
  if (s == "transparent") return Success(0, 0, 0, 0.0);
  // CSS keywords are tried before the constant names, so a CSS color wins if a word is in both.
  if (CssNamedColor(s, c)) return Success(GetRValue(c), GetGValue(c), GetBValue(c));
  // Constant names of plain colors; system colors and the markers have no fixed RGB.
  if (IdentToColor(s, c) && (c & 0xFF000000) == 0) return Success(GetRValue(c), GetGValue(c), GetBValue(c));
  return Fail(input);
}
