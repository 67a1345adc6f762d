/*
 * Finds the named color closest to a given one in OKLab. The table's colors are converted once and
 * sorted into a grid of cells, which Nearest searches outward from the query's cell; Result then
 * turns the winning table index into a name, color and distance. NearestNamedColorByScan reaches
 * its answer without the grid, by comparing every entry, so the two can be checked against each
 * other.
 */
#include "core/NearestColorName.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/ColorNameTable.h"
#include "core/OkLab.h"

namespace {

// Swaps the first and third bytes, since the table and TColor order their channels oppositely:
// 0xFF8000 becomes 0x0080FF.
TColor TableColor(std::uint32_t Rgb) {
  return static_cast<TColor>(((Rgb & 0xFF) << 16) | (Rgb & 0xFF00) | ((Rgb >> 16) & 0xFF));
}

TOkLab LabOf(TColor Color) { return SrgbToOkLab(ColorToSrgb(Color & 0xFFFFFF)); }

// The named colors bucketed in a uniform grid over OKLab. A query looks at the cells
// around its own in growing shells and stops once no unseen cell can be nearer than
// the best name found; with ~30,000 names a search reads one or two shells.
class TNameGrid {
 public:
  TNameGrid() {
    const TColorNameTable& t = ColorNameTable();
    std::vector<TOkLab> labs(static_cast<std::size_t>(t.Count));
    for (int i = 0; i < 3; ++i) {
      lo_[i] = 1e9;
      hi_[i] = -1e9;
    }
    for (int i = 0; i < t.Count; ++i) {
      const TOkLab lab = LabOf(TableColor(t.Rgb[i]));
      labs[static_cast<std::size_t>(i)] = lab;
      const double v[3] = {lab.L, lab.A, lab.B};
      for (int k = 0; k < 3; ++k) {
        lo_[k] = std::min(lo_[k], v[k]);
        hi_[k] = std::max(hi_[k], v[k]);
      }
    }
    // An extent of 0.3 needs 0.3 / 0.04 = 7.5, so 8 cells. The floor of 1 keeps an axis on which
    // all names agree from having no cell.
    for (int k = 0; k < 3; ++k) n_[k] = std::max(1, static_cast<int>(std::ceil((hi_[k] - lo_[k]) / kCell)));
    // Counting sort of the names into their cells.
    std::vector<int> cellOf(labs.size());
    // The extra slot lets the last cell find its end at Cell + 1 like the others.
    start_.assign(static_cast<std::size_t>(n_[0] * n_[1] * n_[2]) + 1, 0);
    for (std::size_t i = 0; i < labs.size(); ++i) {
      int c[3];
      CellOf(labs[i], c);
      cellOf[i] = Index(c);
      // Counting one slot late makes the running sum below yield starts: cells holding 2, 0 and 3
      // names give 0, 2, 2, 5.
      ++start_[static_cast<std::size_t>(cellOf[i]) + 1];
    }
    for (std::size_t i = 1; i < start_.size(); ++i) start_[i] += start_[i - 1];
    // The write positions advance as names are placed, so they are a copy; start_ must stay intact
    // for the searches.
    std::vector<int> fill(start_.begin(), start_.end() - 1);
    points_.resize(labs.size());
    for (std::size_t i = 0; i < labs.size(); ++i) {
      TPoint& p = points_[static_cast<std::size_t>(fill[static_cast<std::size_t>(cellOf[i])]++)];
      p = TPoint{static_cast<float>(labs[i].L), static_cast<float>(labs[i].A), static_cast<float>(labs[i].B),
                 static_cast<int>(i)};
    }
  }

  // The index of the nearest name, and its squared distance.
  int Nearest(const TOkLab& Lab, double& Best2) const {
    int c[3];
    // A query outside the names' box starts from the nearest border cell. It is then even farther
    // from the unread cells, so the stopping test below still holds.
    CellOf(Lab, c);
    Best2 = 1e30;
    int best = -1;
    // This many shells cover the whole grid from any starting cell.
    const int maxShell = std::max({n_[0], n_[1], n_[2]});
    for (int r = 0; r <= maxShell; ++r) {
      for (int i = c[0] - r; i <= c[0] + r; ++i) {
        if (i < 0 || i >= n_[0]) continue;
        for (int j = c[1] - r; j <= c[1] + r; ++j) {
          if (j < 0 || j >= n_[1]) continue;
          // With r = 2, a column on the rim is read in all 5 cells, an inner one only at c[2] - 2
          // and c[2] + 2.
          const bool edgeIJ = i == c[0] - r || i == c[0] + r || j == c[1] - r || j == c[1] + r;
          // Inside the shell only its two faces along the third axis are new.
          const int step = edgeIJ ? 1 : std::max(1, 2 * r);
          for (int k = c[2] - r; k <= c[2] + r; k += step) {
            if (k < 0 || k >= n_[2]) continue;
            ScanCell(Index3(i, j, k), Lab, Best2, best);
          }
        }
      }
      // Every cell not yet read lies at least r cells away from the query's cell.
      const double reach = r * kCell;
      // A best distance of 0.03 ends the search after shell 1, as 0.0009 <= 0.0016. At r = 0 the
      // reach is 0, so shell 1 is read too unless the match is exact.
      if (best >= 0 && Best2 <= reach * reach) break;
    }
    return best;
  }

 private:
  static constexpr double kCell = 0.04;
  // Name keeps the table index, which the sort into cells would otherwise lose.
  struct TPoint {
    float L, A, B;
    int Name;
  };

  void CellOf(const TOkLab& Lab, int* C) const {
    const double v[3] = {Lab.L, Lab.A, Lab.B};
    // The clamp also catches hi_ itself: an extent of 0.08 has cells 0 and 1, but its upper end
    // computes as 2.
    for (int k = 0; k < 3; ++k) C[k] = std::clamp(static_cast<int>(std::floor((v[k] - lo_[k]) / kCell)), 0, n_[k] - 1);
  }
  int Index(const int* C) const { return Index3(C[0], C[1], C[2]); }
  int Index3(int I, int J, int K) const { return (I * n_[1] + J) * n_[2] + K; }

  void ScanCell(int Cell, const TOkLab& Lab, double& Best2, int& Best) const {
    const int end = start_[static_cast<std::size_t>(Cell) + 1];
    for (int p = start_[static_cast<std::size_t>(Cell)]; p < end; ++p) {
      const TPoint& q = points_[static_cast<std::size_t>(p)];
      const double dl = q.L - Lab.L, da = q.A - Lab.A, db = q.B - Lab.B;
      const double d2 = dl * dl + da * da + db * db;
      // Shells do not visit names in table order, so a tie is settled by the lower index, the one
      // a scan from the start would keep.
      if (d2 < Best2 || (d2 == Best2 && q.Name < Best)) {
        Best2 = d2;
        Best = q.Name;
      }
    }
  }

  double lo_[3] = {}, hi_[3] = {};
  int n_[3] = {1, 1, 1};
  // The names of cell c are points_ from start_[c] up to, not including, start_[c + 1].
  std::vector<int> start_;
  std::vector<TPoint> points_;
};

const TNameGrid& Grid() {
  static const TNameGrid grid;
  return grid;
}

TNearestName Result(int Index, TColor Color) {
  const TColorNameTable& t = ColorNameTable();
  TNearestName n;
  n.Name = t.Text + t.Offset[Index];
  n.Color = TableColor(t.Rgb[Index]);
  // Measured afresh in double precision, as the grid's points are rounded to float.
  n.Distance = DeltaEOK(LabOf(Color), LabOf(n.Color));
  return n;
}

}  // namespace

TNearestName NearestNamedColor(TColor Color) {
  double best2 = 0;
  const int i = Grid().Nearest(LabOf(Color), best2);
  return i < 0 ? TNearestName{} : Result(i, Color);
}

std::string NearestColorName(TColor Color) { return NearestNamedColor(Color).Name; }

TNearestName NearestNamedColorByScan(TColor Color) {
  const TColorNameTable& t = ColorNameTable();
  static const std::vector<TOkLab> labs = [&t] {
    std::vector<TOkLab> v;
    v.reserve(static_cast<std::size_t>(t.Count));
    for (int i = 0; i < t.Count; ++i) v.push_back(LabOf(TableColor(t.Rgb[i])));
    return v;
  }();
  const TOkLab lab = LabOf(Color);
  int best = -1;
  double best2 = 1e30;
  for (int i = 0; i < t.Count; ++i) {
    const TOkLab& q = labs[static_cast<std::size_t>(i)];
    const double d2 = (q.L - lab.L) * (q.L - lab.L) + (q.A - lab.A) * (q.A - lab.A) + (q.B - lab.B) * (q.B - lab.B);
    if (d2 < best2) {
      best2 = d2;
      best = i;
    }
  }
  return best < 0 ? TNearestName{} : Result(best, Color);
}

int ColorNameCount() { return ColorNameTable().Count; }
