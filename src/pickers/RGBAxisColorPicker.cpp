#include "pickers/RGBAxisColorPicker.h"

#include <algorithm>

#include "core/HTMLColors.h"
#include "core/MathUtils.h"
#include "core/Scanlines.h"

namespace {

constexpr int kSide = 256;  // the picture: one pixel per value of each axis

TColor ColorOfChannels(const int (&v)[3]) { return RGB(v[0], v[1], v[2]); }

}  // namespace

TRGBAxisColorPicker::TRGBAxisColorPicker(const TAxisTable& Table, QWidget* Parent)
    : TmbColorPickerControl(Parent), table_(Table) {
  resize(kSide, kSide);
  SetKeepPaintedFrame(true);  // the color under a point is read from the frame shown
  SetHintFormat(QString::fromUtf8(table_.HintFormat));
  value_[table_.Fixed] = 255;
  selected_ = ColorOfChannels(value_);
  SetMarkerPos(0, 0);
  SetMarkerStyle(msCircle);
}

void TRGBAxisColorPicker::SetChannel(int Channel, int Value) {
  value_[Channel] = std::clamp(Value, 0, 255);
  SetSelectedColor(ColorOfChannels(value_));
}

void TRGBAxisColorPicker::SetSelectedColor(TColor Value) {
  if (WebSafe()) Value = SnapToWebSafe(Value);
  value_[0] = GetRValue(Value);
  value_[1] = GetGValue(Value);
  value_[2] = GetBValue(Value);
  selected_ = Value;
  UpdateMarker();
  // The fixed channel may have changed with the color; a picker not shown yet builds
  // its picture before its first paint.
  RebuildBuffer();
  Invalidate();
}

// The picture's pixel at column X, row Y of its kSide x kSide values.
TColor TRGBAxisColorPicker::PictureColor(int X, int Y) const {
  int v[3] = {0, 0, 0};
  v[table_.Fixed] = value_[table_.Fixed];
  v[table_.Vertical] = 255 - Y;
  v[table_.Horizontal] = X;
  const TColor c = ColorOfChannels(v);
  return WebSafe() ? SnapToWebSafe(c) : c;
}

void TRGBAxisColorPicker::CreateBuffer() {
  // Made when first built, so a picker that is never shown holds no picture.
  buffer_.SetSize(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    std::uint32_t* row = buffer_.ScanLine(y);
    for (int x = 0; x < kSide; ++x) row[x] = ColorToPixel(PictureColor(x, y));
  }
}

void TRGBAxisColorPicker::UpdateMarker() {
  // Divided first, then multiplied, as the marker has always been placed.
  const long double sx = Width() / 255.0L;
  const long double sy = Height() / 255.0L;
  SetMarkerPos(int(RoundExt(value_[table_.Horizontal] * sx)),
               int(RoundExt((255 - value_[table_.Vertical]) * sy)));
}

void TRGBAxisColorPicker::ClampMarker(int& X, int& Y) const {
  X = std::clamp(X, 0, std::max(0, Width() - 1));
  Y = std::clamp(Y, 0, std::max(0, Height() - 1));
}

TColor TRGBAxisColorPicker::GetColorAtPoint(int X, int Y) const {
  X = std::clamp(X, 0, std::max(0, Width() - 1));
  Y = std::clamp(Y, 0, std::max(0, Height() - 1));
  // What is on the screen: the last painted frame, marker included.
  TCanvas& canvas = const_cast<TRGBAxisColorPicker*>(this)->Canvas();
  const QImage* shown = canvas.Target();
  if (painted_ && shown && shown->deviceIndependentSize() == QSizeF(Width(), Height())) return canvas.Pixel(X, Y);
  // Not painted at this size yet: the picture as it will be stretched.
  if (Width() <= 0 || Height() <= 0) return selected_;
  return PictureColor(X * kSide / Width(), Y * kSide / Height());
}

void TRGBAxisColorPicker::Resize() {
  UpdateMarker();
  TmbColorPickerControl::Resize();
}

void TRGBAxisColorPicker::Paint() {
  TCanvas& c = Canvas();
  c.StretchDraw(ClientRect(), buffer_.Image());
  painted_ = true;
  ClampMarker(markerX_, markerY_);
  value_[0] = GetRValue(selected_);
  value_[1] = GetGValue(selected_);
  value_[2] = GetBValue(selected_);
  DoChange();
  drawnX_ = markerX_;
  drawnY_ = markerY_;
  DrawMarker(markerX_, markerY_, Focused() ? clBlack : clWhite);
}

void TRGBAxisColorPicker::SelectShownColor(int X, int Y) {
  // Read before the marker moves there: a click on the old marker takes its pixel.
  selected_ = GetColorAtPoint(X, Y);
  Invalidate();
}

// The pointer is confined to the box while a button is down, so no inside test is
// needed; unlike the other pickers any button moves the marker.
void TRGBAxisColorPicker::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TmbCustomPicker::MouseDown(Button, Shift, X, Y);
  SetMarkerPos(X, Y);
  if (Button == mbLeft) {
    ConfineCursor(0);
    SelectShownColor(X, Y);
  }
  SetFocus();
}

void TRGBAxisColorPicker::MouseMove(TShiftState Shift, int X, int Y) {
  TmbCustomPicker::MouseMove(Shift, X, Y);
  if (!(Shift & ssLeft)) return;
  SetMarkerPos(X, Y);
  SelectShownColor(X, Y);
}

void TRGBAxisColorPicker::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TmbCustomPicker::MouseUp(Button, Shift, X, Y);
  ReleaseCursorClip();
  SetMarkerPos(X, Y);
  SelectShownColor(X, Y);
}

bool TRGBAxisColorPicker::HandleArrowKey(int Key, int Step) {
  int x = drawnX_, y = drawnY_;
  if (!MoveByArrow(Key, Step, x, y)) return false;
  ClampMarker(x, y);
  SetMarkerPos(x, y);
  // A Ctrl step shows the marker at its new place at once, still with the old color.
  if (Step > 1) Refresh();
  // The marker shapes leave their centre and its neighbours alone: this is the picture.
  SelectShownColor(markerX_, markerY_);
  return true;
}
