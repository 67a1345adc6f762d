/*
 * Draws and drives a list of text rows that share one height. The vertical scroll bar's value is
 * the index of the top row, and hit testing, row rectangles and painting all work from it. Its
 * range depends on the row count and the viewport height, so it is recomputed when items, row
 * height or size change. Clicks, drags and navigation keys select through SetItemIndex, which
 * calls no handler itself; the press and key handlers run OnClick afterwards, a drag does not.
 */
#include "platform/ListBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "platform/FocusRing.h"

TCustomListBox::TCustomListBox(QWidget* Parent)
    : QAbstractScrollArea(Parent), TDrawnControl(this, viewport()), color_(clWindow) {
  setFocusPolicy(Qt::StrongFocus);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // paintEvent covers the whole viewport from its buffer, so Qt need not erase the background
  // first.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  viewport()->setAttribute(Qt::WA_NoSystemBackground);
  // Without tracking, moves would arrive only while a button is down, and neither MouseMove nor a
  // following hint would see the resting pointer move.
  viewport()->setMouseTracking(true);
  verticalScrollBar()->setSingleStep(1);
  UpdateScrollRange();
  InstallAccessibleControls();
}

QString TCustomListBox::AccessibleValue() const {
  return itemIndex_ >= 0 && itemIndex_ < Count() ? items_[itemIndex_] : QString();
}

void TCustomListBox::SetItems(const QStringList& Value) {
  items_ = Value;
  // The selection stays with its position, not its text; it is dropped only when the new list is
  // too short for it.
  if (itemIndex_ >= Count()) itemIndex_ = -1;
  UpdateScrollRange();
  viewport()->update();
}

void TCustomListBox::SetItem(int Index, const QString& Text) {
  if (Index < 0 || Index >= Count()) return;
  items_[Index] = Text;
  viewport()->update();
}

void TCustomListBox::SetItemIndex(int Value) {
  if (Value < 0 || Value >= Count()) Value = -1;
  // Done before the equality test so that choosing the current row again still brings it back into
  // view.
  if (Value != -1) ScrollIntoView(Value);
  if (Value == itemIndex_) return;
  itemIndex_ = Value;
  viewport()->update();
}

void TCustomListBox::SetItemHeight(int Value) {
  Value = std::max(1, Value);
  if (Value == itemHeight_) return;
  itemHeight_ = Value;
  ApplyIntegralHeight();
  UpdateScrollRange();
  viewport()->update();
}

void TCustomListBox::SetIntegralHeight(bool Value) {
  if (Value == integralHeight_) return;
  integralHeight_ = Value;
  ApplyIntegralHeight();
}

// Trims the height to whole rows, at least one: height 100, frame width 1 and rows of 16 give 98 /
// 16 = 6 rows, so 6 * 16 + 2 = 98. The result fits itself, so a repeated call from resizeEvent
// returns early and the resizing ends.
void TCustomListBox::ApplyIntegralHeight() {
  if (!integralHeight_) return;
  const int frame = 2 * frameWidth();
  const int rows = std::max(1, (height() - frame) / itemHeight_);
  const int h = rows * itemHeight_ + frame;
  if (h == height()) return;
  resize(width(), h);
  // Within a resize event Qt sends no second one for this change, so the viewport
  // is laid out again here (setting the margins does that).
  setViewportMargins(viewportMargins());
}

int TCustomListBox::TopIndex() const { return verticalScrollBar()->value(); }

void TCustomListBox::SetTopIndex(int Value) { verticalScrollBar()->setValue(Value); }

// Counts only rows that fit completely, but never less than one, so that paging always moves.
int TCustomListBox::VisibleRows() const { return std::max(1, viewport()->height() / itemHeight_); }

int TCustomListBox::ItemAtPos(TPoint Pos) const {
  if (Pos.X < 0 || Pos.Y < 0 || Pos.X >= viewport()->width() || Pos.Y >= viewport()->height()) return -1;
  const int row = TopIndex() + Pos.Y / itemHeight_;
  return row < Count() ? row : -1;
}

TRect TCustomListBox::ItemRect(int Index) const {
  const int top = (Index - TopIndex()) * itemHeight_;
  return TRect{0, top, viewport()->width(), top + itemHeight_};
}

void TCustomListBox::SetColor(TColor Value) {
  if (color_ == Value) return;
  color_ = Value;
  viewport()->update();
}

void TCustomListBox::DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) {
  TCanvas& c = Canvas();
  c.Brush.Color = (State & odSelected) ? clHighlight : color_;
  c.FillRect(Rect);
  c.FontColor = (State & odSelected) ? clHighlightText : clWindowText;
  c.Brush.Style = bsClear;
  c.TextOut(Rect.Left + 2, Rect.Top, items_[Index]);
  c.Brush.Style = bsSolid;
}

void TCustomListBox::MouseMove(TShiftState, int, int) {}

void TCustomListBox::UpdateScrollRange() {
  QScrollBar* bar = verticalScrollBar();
  const int rows = VisibleRows();
  bar->setPageStep(rows);
  // The last top row leaves the final page full: 10 items with 4 visible rows give the range 0 to
  // 6, and 6 shows rows 6 to 9.
  bar->setRange(0, std::max(0, Count() - rows));
}

void TCustomListBox::ScrollIntoView(int Index) {
  const int top = TopIndex();
  const int rows = VisibleRows();
  if (Index < top)
    SetTopIndex(Index);
  else if (Index >= top + rows)
    SetTopIndex(Index - rows + 1);
}

void TCustomListBox::paintEvent(QPaintEvent*) {
  QWidget* vp = viewport();
  if (vp->width() <= 0 || vp->height() <= 0) return;
  // Device pixels of the screen, drawn on in logical ones (see TCanvas).
  StartFrame(buffer_, vp->size(), vp->devicePixelRatioF(), canvas_, font());
  canvas_.Brush.Color = color_;
  canvas_.FillRect(TRect{0, 0, vp->width(), vp->height()});
  const int top = TopIndex();
  // Includes a row cut off at the bottom: from top 0, a height of 50 with rows of 16 gives last =
  // 3, the fourth row, of which 2 pixels show.
  const int last = std::min(Count() - 1, top + vp->height() / itemHeight_);
  for (int i = top; i <= last; ++i) {
    TOwnerDrawState state = 0;
    if (i == itemIndex_) {
      state |= odSelected;
      if (hasFocus()) state |= odFocused;
    }
    // Each row starts with fresh tools, so what DrawItem sets for one row does not carry over to
    // the next.
    FreshTools(canvas_, font());
    DrawItem(i, ItemRect(i), state);
  }
  QPainter p(vp);
  p.drawImage(0, 0, buffer_);
}

void TCustomListBox::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
  ApplyIntegralHeight();
  UpdateScrollRange();
}

void TCustomListBox::SelectAt(const QPoint& Pos) {
  const int row = ItemAtPos(TPoint{Pos.x(), Pos.y()});
  // A press or drag outside the rows keeps the selection as it is.
  if (row < 0) return;
  SetItemIndex(row);
}

void TCustomListBox::mousePressEvent(QMouseEvent* e) {
  setFocus(Qt::MouseFocusReason);
  if (e->button() != Qt::LeftButton) return;
  SelectAt(e->position().toPoint());
  // Also runs when the press hit no row or the row already selected.
  if (OnClick) OnClick(this);
}

void TCustomListBox::mouseMoveEvent(QMouseEvent* e) {
  const QPoint pos = e->position().toPoint();
  if (e->buttons() & Qt::LeftButton) SelectAt(pos);
  MouseMove(ShiftStateOf(e->modifiers(), e->buttons()), pos.x(), pos.y());
}

void TCustomListBox::mouseDoubleClickEvent(QMouseEvent* e) {
  // Qt sends the double click in place of the second press, so the press handling is run here, and
  // OnClick comes before OnDblClick.
  mousePressEvent(e);
  if (e->button() == Qt::LeftButton && OnDblClick) OnDblClick(this);
}

void TCustomListBox::keyPressEvent(QKeyEvent* e) {
  if (Count() == 0) {
    QAbstractScrollArea::keyPressEvent(e);
    return;
  }
  const int cur = itemIndex_;
  // Enter opens the selected item as a double click does.
  if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
      !(e->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier)) && cur >= 0) {
    if (OnDblClick) OnDblClick(this);
    e->accept();
    return;
  }
  int next = cur;
  switch (e->key()) {
    case Qt::Key_Up: next = cur < 0 ? 0 : cur - 1; break;
    // With nothing selected cur is -1, so Down gives row 0, and Page Down with 4 visible rows
    // gives row 3.
    case Qt::Key_Down: next = cur + 1; break;
    case Qt::Key_PageUp: next = cur - VisibleRows(); break;
    case Qt::Key_PageDown: next = cur + VisibleRows(); break;
    case Qt::Key_Home: next = 0; break;
    case Qt::Key_End: next = Count() - 1; break;
    default: QAbstractScrollArea::keyPressEvent(e); return;
  }
  // The empty list has returned above, so the upper bound is at least 0. OnClick follows even when
  // the clamp leaves the selection unchanged.
  SetItemIndex(std::clamp(next, 0, Count() - 1));
  if (OnClick) OnClick(this);
  e->accept();
}

void TCustomListBox::focusInEvent(QFocusEvent* e) {
  QAbstractScrollArea::focusInEvent(e);
  TFocusRing::Mark(this, true);
}

void TCustomListBox::focusOutEvent(QFocusEvent* e) {
  QAbstractScrollArea::focusOutEvent(e);
  TFocusRing::Mark(this, false);
}

bool TCustomListBox::viewportEvent(QEvent* e) {
  return SurfaceEvent(e, [&] { return QAbstractScrollArea::viewportEvent(e); });
}

// Rows are placed relative to the top index, so a scroll repaints the whole viewport instead of
// shifting its pixels.
void TCustomListBox::scrollContentsBy(int, int) { viewport()->update(); }
