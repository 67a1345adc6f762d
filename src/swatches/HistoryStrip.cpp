/*
 * Draws a row of color swatches and turns clicks, keys, the wheel and menu requests into an index
 * into colors_. Two numbers hold the state: first_ is the index in the leftmost slot, and focus_
 * is the index the keys act on, or -1. SwatchRect and IndexAt use the same slot arithmetic, so
 * painting, clicks and hints agree on where a swatch lies. Picks and menu requests go to the owner
 * through OnPick and OnMenu.
 */
#include "swatches/HistoryStrip.h"

#include <QContextMenuEvent>
#include <algorithm>

#include "core/NearestColorName.h"

QString HistorySwatchHint(TColor Color) {
  return QString::asprintf("#%.2x%.2x%.2x\n", GetRValue(Color), GetGValue(Color), GetBValue(Color)) +
         QString::fromStdString(NearestColorName(Color));
}

THistoryStrip::THistoryStrip(QWidget* Parent) : TCustomControl(Parent) {
  setAccessibleName(QStringLiteral("Color history"));
  SetTabStop(true);
  resize(200, 20);
}

QString THistoryStrip::AccessibleValue() const {
  if (colors_.empty()) return QStringLiteral("empty");
  // Without a focused swatch the first color of the list is read out, even when the strip is
  // scrolled.
  const int i = focus_ >= 0 ? focus_ : 0;
  return HistorySwatchHint(colors_[static_cast<std::size_t>(i)]).replace(QLatin1Char('\n'), QStringLiteral(", "));
}

void THistoryStrip::SetColors(const std::vector<TColor>& Value) {
  colors_ = Value;
  const int n = static_cast<int>(colors_.size());
  // The inner max keeps the upper bound at 0 for an empty list, since std::clamp needs its bounds
  // in order.
  first_ = std::clamp(first_, 0, std::max(0, n - 1));
  // For an emptied list this gives -1, which is also the value for no focus.
  if (focus_ >= n) focus_ = n - 1;
  Invalidate();
}

int THistoryStrip::VisibleCount() const {
  const int step = SwatchSize() + kGap;
  // The last swatch needs no gap after it, so one gap is added to the width. With swatches of 20
  // and a width of 66, (66 + 3) / 23 gives 3, and three swatches with two gaps fill exactly 66.
  return std::max(1, (width() + kGap) / step);
}

void THistoryStrip::SetFirstIndex(int Value) {
  const int n = static_cast<int>(colors_.size());
  // Scrolling stops once the last color is in view: with 10 colors and 8 visible, a Value of 5
  // becomes 2.
  Value = std::clamp(Value, 0, std::max(0, n - VisibleCount()));
  if (Value == first_) return;
  first_ = Value;
  Invalidate();
}

TRect THistoryStrip::SwatchRect(int Index) const {
  const int slot = Index - first_;
  if (Index < 0 || Index >= static_cast<int>(colors_.size()) || slot < 0 || slot >= VisibleCount()) return TRect{};
  const int s = SwatchSize();
  const int left = slot * (s + kGap);
  return TRect{left, 0, left + s, s};
}

int THistoryStrip::IndexAt(int X, int Y) const {
  if (X < 0 || Y < 0 || Y >= SwatchSize()) return -1;
  const int step = SwatchSize() + kGap;
  if (X % step >= SwatchSize()) return -1;  // the gap between two swatches
  const int slot = X / step;
  const int index = first_ + slot;
  if (slot >= VisibleCount() || index >= static_cast<int>(colors_.size())) return -1;
  return index;
}

void THistoryStrip::Paint() {
  TCanvas& c = Canvas();
  PaintParentBack(c);
  const int n = static_cast<int>(colors_.size());
  for (int i = first_; i < n; ++i) {
    const TRect r = SwatchRect(i);
    // An empty rectangle means the slot is past the last visible one, so the later colors need no
    // look.
    if (r.Width() <= 0) break;
    c.Pen.Mode = pmCopy;
    c.Pen.Style = psSolid;
    c.Pen.Width = 1;
    c.Pen.Color = i == focus_ && Focused() ? clHighlight : clBtnShadow;
    c.Brush.Style = bsSolid;
    c.Brush.Color = colors_[static_cast<std::size_t>(i)];
    c.Rectangle(r);
    // A second outline one pixel further in widens the focus frame to two pixels; the clear brush
    // keeps the color inside it.
    if (i == focus_ && Focused()) {
      c.Brush.Style = bsClear;
      c.Rectangle(r.Inset(1));
    }
  }
}

void THistoryStrip::SetFocusIndex(int Value) {
  const int n = static_cast<int>(colors_.size());
  if (n == 0) return;
  focus_ = std::clamp(Value, 0, n - 1);
  if (focus_ < first_) SetFirstIndex(focus_);
  // Scrolls just far enough to put the focus in the last slot: for focus 9 with 8 visible, first_
  // becomes 2.
  if (focus_ >= first_ + VisibleCount()) SetFirstIndex(focus_ - VisibleCount() + 1);
  Invalidate();
}

void THistoryStrip::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TCustomControl::MouseDown(Button, Shift, X, Y);
  const int i = IndexAt(X, Y);
  if (Button != mbLeft || i < 0) return;
  // Set directly, without SetFocusIndex, because a swatch that was hit is already in view.
  focus_ = i;
  Invalidate();
  if (OnPick) OnPick(this, i);
}

bool THistoryStrip::CNKeyDown(int& Key, TShiftState Shift) {
  if (Shift & (ssCtrl | ssAlt)) return false;
  const int current = focus_ < 0 ? first_ : focus_;
  switch (Key) {
    // With no focus yet, the first arrow key lands on the leftmost visible swatch instead of
    // moving past it.
    case VK_LEFT: SetFocusIndex(focus_ < 0 ? first_ : current - 1); return true;
    case VK_RIGHT: SetFocusIndex(focus_ < 0 ? first_ : current + 1); return true;
    case VK_HOME: SetFocusIndex(0); return true;
    case VK_END: SetFocusIndex(static_cast<int>(colors_.size()) - 1); return true;
    case VK_RETURN:
    case Qt::Key_Enter:
    case VK_SPACE:
      if (focus_ >= 0 && OnPick) OnPick(this, focus_);
      return focus_ >= 0;
    default: return false;
  }
}

bool THistoryStrip::DoMouseWheel(TShiftState, int WheelDelta, TPoint) {
  SetFirstIndex(first_ + (WheelDelta < 0 ? 3 : -3));
  return true;
}

bool THistoryStrip::CMHintShow(THintInfo& HintInfo) {
  const int i = IndexAt(HintInfo.CursorPos.X, HintInfo.CursorPos.Y);
  if (i < 0) return false;
  HintInfo.HintStr = HistorySwatchHint(colors_[static_cast<std::size_t>(i)]);
  HintInfo.ReshowTimeout = 200;
  return true;
}

void THistoryStrip::contextMenuEvent(QContextMenuEvent* e) {
  int i = -1;
  QPoint at = e->globalPos();
  if (e->reason() == QContextMenuEvent::Mouse) {
    i = IndexAt(e->pos().x(), e->pos().y());
  } else if (focus_ >= 0 || !colors_.empty()) {
    // A request from the keyboard has no swatch under a pointer, so it takes the focused one, or
    // else the first shown, and opens at its centre.
    i = focus_ >= 0 ? focus_ : first_;
    const TRect r = SwatchRect(i);
    at = mapToGlobal(QPoint(r.Left + r.Width() / 2, r.Top + r.Height() / 2));
  }
  if (OnMenu) OnMenu(this, i, at);
  e->accept();
}
