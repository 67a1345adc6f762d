#include "core/ContrastSuggest.h"

#include <algorithm>
#include <cmath>

#include "core/Contrast.h"
#include "core/MathUtils.h"
#include "core/RGBCIEUtils.h"

namespace {

// The exact inverse of the matrix ColorToXYZ takes linear sRGB to XYZ with: the
// rounded inverse LabToColor uses turns grays slightly red, and a suggestion for a
// gray text should be a gray.
struct TInverse {
  double M[3][3];
  TInverse() {
    const double f[3][3] = {{0.4124, 0.3576, 0.1805}, {0.2126, 0.7152, 0.0722}, {0.0193, 0.1192, 0.9505}};
    const double det = f[0][0] * (f[1][1] * f[2][2] - f[1][2] * f[2][1]) -
                       f[0][1] * (f[1][0] * f[2][2] - f[1][2] * f[2][0]) +
                       f[0][2] * (f[1][0] * f[2][1] - f[1][1] * f[2][0]);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        // Cofactor of f[j][i] over the determinant.
        const int r0 = (j + 1) % 3, r1 = (j + 2) % 3, c0 = (i + 1) % 3, c1 = (i + 2) % 3;
        M[i][j] = (f[r0][c0] * f[r1][c1] - f[r0][c1] * f[r1][c0]) / det;
      }
  }
};

void XYZToLinear(const TXYZColor& XYZ, double& R, double& G, double& B) {
  static const TInverse inv;
  const double x = XYZ.X / 100, y = XYZ.Y / 100, z = XYZ.Z / 100;
  R = inv.M[0][0] * x + inv.M[0][1] * y + inv.M[0][2] * z;
  G = inv.M[1][0] * x + inv.M[1][1] * y + inv.M[1][2] * z;
  B = inv.M[2][0] * x + inv.M[2][1] * y + inv.M[2][2] * z;
}

int EncodeByte(double v) {
  v = std::clamp(v, 0.0, 1.0);
  const double e = v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
  return static_cast<int>(Round(255 * e));
}

// Linear channels this far outside 0..1 still count as inside the gamut (rounding
// of the L*a*b* round trip).
constexpr double kGamutSlack = 1e-6;
constexpr double kStepL = 0.05;
constexpr double kSlack = 1e-9;

struct TLinear {
  double R, G, B;
  bool InGamut() const {
    return R >= -kGamutSlack && R <= 1 + kGamutSlack && G >= -kGamutSlack && G <= 1 + kGamutSlack &&
           B >= -kGamutSlack && B <= 1 + kGamutSlack;
  }
  TColor ToColor() const { return RGB(EncodeByte(R), EncodeByte(G), EncodeByte(B)); }
  double Luminance() const {
    auto c = [](double v) { return std::clamp(v, 0.0, 1.0); };
    return 0.2126 * c(R) + 0.7152 * c(G) + 0.0722 * c(B);
  }
};

// The grays of the program's L*a*b* do not lie on a* = b* = 0 (it has no chromatic
// adaptation: white is 100, -2, -19), so hue and chroma are taken from the gray of
// the same L*. A gray text then stays gray, and chroma 0 is always in the gamut.
void NeutralAt(double L, double& A, double& B) {
  const double v = LabToXYZ(L, 0, 0).Y / 100;  // linear value of the gray of this L*
  double l;
  XYZToLab(TXYZColor{95.05 * v, 100 * v, 108.9 * v}, l, A, B);
}

// One point of the path: L* with the text's hue, at the text's chroma or the most
// of it the gamut holds.
struct TPathPoint {
  double L, A, B;
  TLinear Lin;
  bool ChromaReduced;
};

class TLightnessPath {
 public:
  // DA, DB: the text's offset from the gray of its L*.
  TLightnessPath(double DA, double DB) : da_(DA), db_(DB) {}

  TPathPoint At(double L) const {
    double na, nb;
    NeutralAt(L, na, nb);
    TPathPoint p{L, na + da_, nb + db_, Linear(L, na, nb, 1), false};
    if (p.Lin.InGamut()) return p;
    // Shrink toward the gray, the largest share of the chroma that stays inside.
    double lo = 0, hi = 1;
    for (int i = 0; i < 24; ++i) {
      const double mid = (lo + hi) / 2;
      (Linear(L, na, nb, mid).InGamut() ? lo : hi) = mid;
    }
    p.ChromaReduced = true;
    p.A = na + lo * da_;
    p.B = nb + lo * db_;
    p.Lin = Linear(L, na, nb, lo);
    return p;
  }

 private:
  TLinear Linear(double L, double na, double nb, double share) const {
    TLinear l;
    XYZToLinear(LabToXYZ(L, na + share * da_, nb + share * db_), l.R, l.G, l.B);
    return l;
  }

  double da_, db_;
};

TTextSuggestion Search(const TLightnessPath& path, double L0, double Background, double MinRatio,
                       bool Darker) {
  const double bg = Background;
  // Luminance bound the text must stay under (darker) or reach (lighter).
  const double bound = Darker ? (bg + 0.05) / MinRatio - 0.05 : MinRatio * (bg + 0.05) - 0.05;
  // A hair of slack, so that 21:1 (white on black exactly) is still reachable.
  auto passes = [&](double Y) { return Darker ? Y <= bound + kSlack : Y >= bound - kSlack; };
  auto reached = [&](const TPathPoint& p) -> TTextSuggestion {
    const TColor c = p.Lin.ToColor();
    const double y = RelativeLuminance(c);
    const double ratio = LuminanceRatio(y, bg);
    if (ratio >= MinRatio - kSlack && passes(y)) return {true, c, ratio, p.ChromaReduced};
    return {};
  };
  const double end = Darker ? 0 : 100;
  const TTextSuggestion last = reached(path.At(end));
  if (!last.Found) return {};

  // The unrounded path reaches the bound between L0 (failing) and the end (passing).
  double fail = L0, pass = end;
  for (int i = 0; i < 32; ++i) {
    const double mid = (fail + pass) / 2;
    (passes(path.At(mid).Lin.Luminance()) ? pass : fail) = mid;
  }
  // Rounding to 8 bits may fall back under the ratio: step on to the first that holds.
  const double step = Darker ? -kStepL : kStepL;
  for (double L = pass; Darker ? L > end : L < end; L += step) {
    const TTextSuggestion s = reached(path.At(L));
    if (s.Found) return s;
  }
  return last;
}

}  // namespace

TTextSuggestions SuggestTextColors(TColor Text, TColor Background, double MinRatio) {
  Text &= 0xFFFFFF;
  const double textY = RelativeLuminance(Text);
  const double bgY = RelativeLuminance(Background);
  double L, a, b, na, nb;
  ColorToLab(Text, L, a, b);
  NeutralAt(L, na, nb);
  const TLightnessPath path(a - na, b - nb);
  TTextSuggestions s;
  const double ratio = LuminanceRatio(textY, bgY);
  const bool passes = ratio >= MinRatio;
  if (passes && textY <= bgY)
    s.Darker = {true, Text, ratio, false};
  else
    s.Darker = Search(path, L, bgY, MinRatio, true);
  if (passes && textY >= bgY)
    s.Lighter = {true, Text, ratio, false};
  else
    s.Lighter = Search(path, L, bgY, MinRatio, false);
  return s;
}
