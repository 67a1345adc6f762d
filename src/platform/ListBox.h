#pragma once
// A list box of text items in rows of one fixed height that its owner draws
// (DrawItem on Canvas()). One item at most is selected (ItemIndex, -1 for none).
// The vertical scroll position is counted in whole rows; only the visible rows are
// drawn, so a list of any length scrolls without touching the others. The mouse
// selects with the left button (also while dragging), the arrow, page, Home and End
// keys move the selection, a double click raises OnDblClick. Hints go through
// CMHintShow as on the custom controls (TDrawnControl), on the rows' viewport.

#include <QAbstractScrollArea>
#include <QImage>
#include <QStringList>

#include "platform/Canvas.h"
#include "platform/CustomControl.h"

using TOwnerDrawState = unsigned;
constexpr TOwnerDrawState odSelected = 1u << 0;
constexpr TOwnerDrawState odFocused = 1u << 1;

class TCustomListBox : public QAbstractScrollArea, public TDrawnControl {
  Q_OBJECT
 public:
  explicit TCustomListBox(QWidget* Parent = nullptr);

  // The text items, one per row.
  const QStringList& Items() const { return items_; }
  // Replaces all items; the selection is dropped when its index no longer exists.
  void SetItems(const QStringList& Value);
  int Count() const { return static_cast<int>(items_.size()); }

  // For screen readers: a list whose value is the selected row's text.
  QAccessible::Role AccessibleRole() const override { return QAccessible::List; }
  QString AccessibleValue() const override;
  void SetItem(int Index, const QString& Text);

  // Selected row, -1 for none. An index outside 0..Count-1 selects nothing. The row
  // is scrolled into view.
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int Value);
  // Scrolls as little as needed for the row Index to be seen whole.
  void MakeVisible(int Index) { ScrollIntoView(Index); }

  // Height of every row in pixels (at least 1).
  int ItemHeight() const { return itemHeight_; }
  void SetItemHeight(int Value);

  // With IntegralHeight the list's height snaps down to whole rows (at least one), so
  // no partial row shows at the bottom.
  bool IntegralHeight() const { return integralHeight_; }
  void SetIntegralHeight(bool Value);

  // First visible row.
  int TopIndex() const;
  void SetTopIndex(int Value);
  // Rows that fit whole in the client area (at least 1).
  int VisibleRows() const;

  // The row at a client point, -1 when there is none (below the last row too).
  int ItemAtPos(TPoint Pos) const;
  // The rectangle of row Index in client coordinates (may lie outside the client area).
  TRect ItemRect(int Index) const;

  // The list's background color (system color by default).
  TColor Color() const { return color_; }
  void SetColor(TColor Value);

  // The canvas DrawItem draws on: the off-screen picture of the client area.
  TCanvas& Canvas() { return canvas_; }

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;

 protected:
  // Draws row Index into Rect on Canvas(). The default writes the item's text.
  virtual void DrawItem(int Index, const TRect& Rect, TOwnerDrawState State);
  // The pointer moved over the client area (client coordinates).
  virtual void MouseMove(TShiftState Shift, int X, int Y);

  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  // The focus ring around the list (TFocusRing).
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  bool viewportEvent(QEvent* e) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  void UpdateScrollRange();
  void ApplyIntegralHeight();
  void ScrollIntoView(int Index);
  void SelectAt(const QPoint& Pos);

  QStringList items_;
  int itemIndex_ = -1;
  int itemHeight_ = 16;
  bool integralHeight_ = false;
  TColor color_;
  QImage buffer_;
  TCanvas canvas_;
};
