#include "pickers/OkLchPlanePicker.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <thread>
#include <vector>

#include "core/OkLchRaster.h"
#include "core/OkLchText.h"
#include "core/Scanlines.h"
#include "pickers/OkLchPaint.h"

namespace {

// The tooltip: the point's own OKLCh values, then the color shown there in every model.
constexpr char kPlaneHint[] = "oklch(%okL %okC %okH)\n\r" "Hex #%hex\n\r" "RGB[%r, %g, %b]\n\r"
                              "HSL[%hslH, %hslS, %hslL]";

double Wrap(double H) {
  H = std::fmod(H, 360.0);
  if (H < 0) H += 360;
  return H >= 360 ? 0 : H;
}

// Draws the boundary through one row: from the previous row's column to this one's,
// so the line stays connected where it runs flat.
void BoundarySpan(std::uint32_t* Row, int Width, int Prev, int Cur, int Thick, std::uint32_t Pixel) {
  int a = std::min(Prev, Cur), b = std::max(Prev, Cur) + Thick;
  a = std::max(a, 0);
  b = std::min(b, Width);
  for (int x = a; x < b; ++x) Row[x] = Pixel;
}

}  // namespace

TOkLchPlanePicker::TOkLchPlanePicker(QWidget* Parent) : TmbColorPickerControl(Parent) {
  resize(256, 200);
  SetHintFormat(QString::fromLatin1(kPlaneHint));
  setAccessibleName(QStringLiteral("OKLCH chroma and lightness plane"));
  SetTabStop(true);
}

bool TOkLchPlanePicker::SetValue(double& Field, double Value, double Max) {
  const double v = std::isnan(Value) ? 0 : std::clamp(Value, 0.0, Max);
  if (v == Field) return false;
  Field = v;
  Changed();
  return true;
}

void TOkLchPlanePicker::SetLightness(double Value) { SetValue(lch_.L, Value, 1.0); }

void TOkLchPlanePicker::SetChroma(double Value) { SetValue(lch_.C, Value, MaxChroma); }

void TOkLchPlanePicker::SetHue(double Value) {
  const double h = Wrap(std::isnan(Value) ? 0 : Value);
  if (h == lch_.H) return;
  lch_.H = h;
  RebuildBuffer();
  Changed();
}

void TOkLchPlanePicker::SetLch(const TOkLch& Lch) {
  TSilentChange silent(*this);
  SetHue(Lch.H);
  SetLightness(Lch.L);
  SetChroma(Lch.C);
}

TColor TOkLchPlanePicker::GetSelectedColor() const { return GamutMapToColor(lch_); }

void TOkLchPlanePicker::SetSelectedColor(TColor Value) {
  const TOkLch lch = ColorToOkLch(Value & 0xFFFFFF);
  TSilentChange silent(*this);
  // A gray has no hue of its own: the plane stays where it was.
  if (lch.C > 1e-6) SetHue(lch.H);
  SetLightness(lch.L);
  SetChroma(lch.C);
}

double TOkLchPlanePicker::XOfChroma(double C) const { return C / MaxChroma * std::max(1, Width() - 1); }

double TOkLchPlanePicker::YOfLightness(double L) const { return (1 - L) * std::max(1, Height() - 1); }

TOkLch TOkLchPlanePicker::LchAtPoint(int X, int Y) const {
  const int w = std::max(1, Width() - 1), h = std::max(1, Height() - 1);
  return {1.0 - double(std::clamp(Y, 0, h)) / h, double(std::clamp(X, 0, w)) / w * MaxChroma, lch_.H};
}

TColor TOkLchPlanePicker::GetColorAtPoint(int X, int Y) const { return GamutMapToColor(LchAtPoint(X, Y)); }

QString TOkLchPlanePicker::AccessibleValue() const {
  return QStringLiteral("lightness %1 %, chroma %2, hue %3")
      .arg(lch_.L * 100, 0, 'f', 2)
      .arg(lch_.C, 0, 'f', 3)
      .arg(lch_.H, 0, 'f', 1);
}

void TOkLchPlanePicker::CreateBuffer() {
  const double ratio = PaintRatio();
  const int w = int(std::lround(Width() * ratio)), h = int(std::lround(Height() * ratio));
  buffer_.SetSize(w, h, ratio);
  if (buffer_.Empty()) return;
  bufferBack_ = ColorToPixel(ParentBackgroundColor());
  // Device pixel d shows the logical point (d + 0.5) / ratio - 0.5.
  const double cw = MaxChroma / std::max(1, Width() - 1), lh = 1.0 / std::max(1, Height() - 1);
  const double c0 = (0.5 / ratio - 0.5) * cw, dc = cw / ratio;
  const int thick = std::max(1, int(std::lround(ratio)));
  const int dash = std::max(2, int(std::lround(4 * ratio)));
  // The rows below are worked away from the widget: they read only these values.
  const int columns = std::max(1, Width() - 1);
  const double H = lch_.H;
  const std::uint32_t back = bufferBack_;
  const auto column = [=](double C) { return int(std::lround((C / MaxChroma * columns + 0.5) * ratio - 0.5)); };
  std::uint32_t* const top = buffer_.ScanLine(0);
  const std::ptrdiff_t stride = buffer_.Image().bytesPerLine() / 4;
  // Each row on its own: its colors, its hatching, where the two gamuts end in it and
  // the ink their edges take there.
  std::vector<int> srgbEdge(h), p3Edge(h);
  std::vector<std::uint32_t> inks(h);
  const auto rows = [&](int From, int To) {
    std::vector<std::uint8_t> gamuts(w);
    for (int y = From; y < To; ++y) {
      const double L = std::clamp(1 - ((y + 0.5) / ratio - 0.5) * lh, 0.0, 1.0);
      std::uint32_t* row = top + y * stride;
      OkLchChromaRow(L, H, c0, dc, w, row, gamuts.data());
      HatchOkLchRow(row, gamuts.data(), w, y, ratio, back, true);
      // Black or white against the row's gray.
      inks[y] = ContrastingPixel(LinearSrgbToPixel(L * L * L, L * L * L, L * L * L));
      srgbEdge[y] = column(SrgbChromaLimit(L, H));
      p3Edge[y] = column(P3ChromaLimit(L, H));
    }
  };
  // A large plane (a grown window, a scaled screen) is rebuilt at every step of a
  // resize, a gamut search a pixel: two threads take half the rows each.
  constexpr std::int64_t kSharedFrom = 150000;  // pixels
  if (std::int64_t(w) * h >= kSharedFrom && std::thread::hardware_concurrency() > 1) {
    std::thread lower(rows, h / 2, h);
    rows(0, h / 2);
    lower.join();
  } else {
    rows(0, h);
  }
  // The edges join each row's end to the row above's. Beyond P3 lies the page's
  // background, which the row's ink may match (black dashes on a dark page): each
  // dash is lined on that side in the ink that stands out on the background.
  const std::uint32_t outer = ContrastingPixel(back);
  for (int y = 0; y < h; ++y) {
    std::uint32_t* row = top + y * stride;
    if ((y / dash) % 2 == 0) {
      const int prev = y == 0 ? p3Edge[y] : p3Edge[y - 1];
      BoundarySpan(row, w, prev + thick, p3Edge[y] + thick, thick, outer);
      BoundarySpan(row, w, prev, p3Edge[y], thick, inks[y]);
    }
    BoundarySpan(row, w, y == 0 ? srgbEdge[y] : srgbEdge[y - 1], srgbEdge[y], thick, inks[y]);
  }
}

void TOkLchPlanePicker::Resize() {
  TmbColorPickerControl::Resize();
  RebuildBuffer();
}

void TOkLchPlanePicker::Paint() {
  if (buffer_.Ratio() != PaintRatio() || buffer_.Image().size() != QSize(int(std::lround(Width() * PaintRatio())),
                                                                         int(std::lround(Height() * PaintRatio()))) ||
      bufferBack_ != ColorToPixel(ParentBackgroundColor()))
    CreateBuffer();
  Canvas().Draw(0, 0, buffer_.Image());
  QPainter p(Canvas().Target());
  DrawOkLchMarker(p, std::round(XOfChroma(lch_.C)), std::round(YOfLightness(lch_.L)), 5);
}

void TOkLchPlanePicker::SelectFromPoint(int X, int Y) {
  const TOkLch p = LchAtPoint(X, Y);
  TSilentChange silent(*this);
  SetLightness(p.L);
  SetChroma(p.C);
}

void TOkLchPlanePicker::MouseSelect(int X, int Y) {
  SelectFromPoint(X, Y);
  DoChange();
}

bool TOkLchPlanePicker::HandleArrowKey(int Key, int Step) {
  int x = int(std::lround(XOfChroma(lch_.C))), y = int(std::lround(YOfLightness(lch_.L)));
  if (!MoveByArrow(Key, Step, x, y)) return false;
  SelectFromPoint(std::clamp(x, 0, Width() - 1), std::clamp(y, 0, Height() - 1));
  DoChange();
  return true;
}

bool TOkLchPlanePicker::CMHintShow(THintInfo& HintInfo) {
  if (!ShowHint()) return false;
  const TOkLch p = LchAtPoint(MouseX(), MouseY());
  SetFollowingHint(HintInfo,
                   QString::fromStdString(FormatOkLchHint(HintFormat().toStdString(), p, GamutMapToColor(p))));
  return true;
}
