/*
 * Keeps three channel values: one edited along the strip, two that shape its gradient. Values from
 * code and keys pass through SetChannel, which moves the arrow for the own channel and rebuilds
 * the picture for a fixed one. The mouse goes the other way, from arrow position through
 * PosToChannel into the channel. DoAction receives the input, paint and rebuild requests. The
 * layout must be set before the gradient is built or the arrow placed, since both depend on the
 * direction.
 */
#include "pickers/ChannelSliderPicker.h"

#include <algorithm>

#include "core/HTMLColors.h"
#include "core/MathUtils.h"
#include "core/RGBHSVUtils.h"
#include "core/Scanlines.h"
#include "core/sStrUtils.h"

namespace {

// Across the strip every gradient pixel is the same.
constexpr int kGradientThickness = 12;
// Free pixels at the two ends of the strip in the position mapping, whatever the
// indicator: twice the plain arrows' end margin.
constexpr int kMappingMargin = 12;

}  // namespace

bool TChannelSliderPicker::AccessibleRange(int& Value, int& Min, int& Max) const {
  Value = channels_[design_.Own];
  Min = 0;
  Max = design_.Top;
  return true;
}

TChannelSliderPicker::TChannelSliderPicker(QWidget* Parent, const TChannelDesign& Design, int C0, int C1, int C2,
                                           TTrackBarLayout InitialLayout, int InitialWidth, int InitialHeight,
                                           const char* Hint)
    : TmbTrackBarPicker(Parent), design_(Design), channels_{C0, C1, C2} {
  resize(InitialWidth, InitialHeight);
  SetHintFormat(QString::fromUtf8(Hint));
  SetLayout(InitialLayout);
  BuildGradient();
  SetArrowPos(ChannelToPos(channels_[design_.Own]));
}

// Snapping here makes the gradient and SelectedColor agree while WebSafe is on.
TColor TChannelSliderPicker::ColorOf(int C0, int C1, int C2) const {
  const TColor c = design_.Model == cmHSV ? HSVToColor(C0, C1, C2) : RGB(C0, C1, C2);
  return WebSafe() ? SnapToWebSafe(c) : c;
}

TColor TChannelSliderPicker::SelectedColor() const { return ColorOf(channels_[0], channels_[1], channels_[2]); }

void TChannelSliderPicker::SetSelectedColor(TColor C) {
  if (WebSafe()) C = SnapToWebSafe(C);
  {
    // Holds back the events of the single channel writes. The block must close before DoChange, or
    // the one intended event would be silenced too.
    TSilentChange silent(*this);
    int v[3] = {GetRValue(C), GetGValue(C), GetBValue(C)};
    if (design_.Model == cmHSV) RGBToHSV(GetRValue(C), GetGValue(C), GetBValue(C), v[0], v[1], v[2]);
    // The values are indexed by channel, so WriteOrder alters only the sequence of the writes, not
    // which value goes where.
    for (int index : design_.WriteOrder) SetChannel(index, v[index]);
  }
  DoChange();
}

void TChannelSliderPicker::SetChannel(int Index, int Value) {
  if (Index == design_.Own) {
    AssignValue(channels_[Index], Value, 0, design_.Top, [this, Index] { SetArrowPos(ChannelToPos(channels_[Index])); });
  } else {
    AssignValue(channels_[Index], Value, 0, RangeTop(design_.Model, Index), [this] { BuildGradient(); });
  }
}

// With L = 268, Top = 255 and a reversed strip, the step is 256 / 255: value 255 gives 0, and 122
// gives 133 * 256 / 255 = 133.5, rounded to 134.
int TChannelSliderPicker::ChannelToPos(int Value) const {
  const int L = ControlLength();
  if (L <= kMappingMargin) return 0;
  const long double step = static_cast<long double>(L - kMappingMargin) / design_.Top;
  int q = static_cast<int>(RoundExt(step * (Reversed() ? design_.Top - Value : Value)));
  if (q > L - PosReserve()) q = L - PosReserve();
  // Must follow the upper limit, which is itself negative when the control is shorter than
  // PosReserve.
  if (q < 0) q = 0;
  return q;
}

// The early return also keeps the step above zero for the division. In the example of
// ChannelToPos, position 134 gives 255 - 133.5 = 121.5, rounded back to 122.
int TChannelSliderPicker::PosToChannel(int Pos) const {
  const int L = ControlLength();
  if (L <= kMappingMargin) return 0;
  const long double step = static_cast<long double>(L - kMappingMargin) / design_.Top;
  const long double v = Reversed() ? design_.Top - Pos / step : Pos / step;
  const int c = static_cast<int>(RoundExt(v));
  return c < 0 ? 0 : (c > design_.Top ? design_.Top : c);
}

void TChannelSliderPicker::BuildGradient() {
  const int n = design_.PictureLength;
  const bool horizontal = Layout() == lyHorizontal;
  gradient_.SetSize(horizontal ? n : kGradientThickness, horizontal ? kGradientThickness : n);
  const int own = design_.Own;
  int c[3] = {channels_[0], channels_[1], channels_[2]};
  auto pixelAt = [&](int k) {
    // Reversed strips count down from 255: of 256 rows, row 0 shows 255 and row 255 shows 0.
    c[own] = Reversed() ? 255 - k : k;
    return ColorToPixel(ColorOf(c[0], c[1], c[2]));
  };
  if (horizontal) {
    std::uint32_t* first = gradient_.ScanLine(0);
    for (int k = 0; k < n; ++k) first[k] = pixelAt(k);
    // Copying the first row means each color is computed once, not once per row.
    for (int y = 1; y < kGradientThickness; ++y) std::copy(first, first + n, gradient_.ScanLine(y));
  } else {
    for (int k = 0; k < n; ++k) {
      std::uint32_t* row = gradient_.ScanLine(k);
      std::fill(row, row + kGradientThickness, pixelAt(k));
    }
  }
}

void TChannelSliderPicker::CreateWnd() {
  TmbTrackBarPicker::CreateWnd();
  BuildGradient();
}

void TChannelSliderPicker::DoAction(SliderAction Action) {
  const int own = channels_[design_.Own];
  const int inc = Increment();
  const int top = design_.Top;
  // Keys move the indicator towards the end the arrow points to: hue strips start
  // with 0 at the top, the others have their maximum there.
  const bool upIsMore = design_.TopIsMax;
  switch (Action) {
    // The picture's size comes from PictureLength, not from the control; painting stretches it to
    // the strip.
    case saResize: break;
    case saPaint: Canvas().StretchDraw(StripRect(), gradient_.Image()); break;
    case saMouseMove:
    case saMouseDown:
    case saMouseUp:
      // Stored directly: the next paint raises OnChange.
      channels_[design_.Own] = PosToChannel(ArrowPos());
      break;
    // The wheel ignores TopIsMax, as do Left and Right.
    case saWheelUp: SetOwn(own + inc); break;
    case saWheelDown: SetOwn(own - inc); break;
    // With an increment of 1, Up takes hue 210 to 209 but blue 210 to 211.
    case saKeyUp: SetOwn(upIsMore ? own + inc : own - inc); break;
    case saKeyCtrlUp: SetOwn(upIsMore ? top : 0); break;
    case saKeyDown: SetOwn(upIsMore ? own - inc : own + inc); break;
    case saKeyCtrlDown: SetOwn(upIsMore ? 0 : top); break;
    case saKeyLeft: SetOwn(own - inc); break;
    case saKeyCtrlLeft: SetOwn(0); break;
    case saKeyRight: SetOwn(own + inc); break;
    case saKeyCtrlRight: SetOwn(top); break;
    case saRebuild: BuildGradient(); break;
  }
}

QString TChannelSliderPicker::BuildHintText() const {
  return QString::fromStdString(ReplaceAllNoCase(HintFormat().toStdString(), design_.Placeholder,
                                                 std::to_string(channels_[design_.Own])));
}
