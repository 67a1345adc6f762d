#pragma once
// A row of small swatches, one per color of the history, newest at the left. A click
// (or Enter on the focused swatch) picks a color; a right click (or the Menu key,
// Shift+F10) asks the owner for the swatch's menu. The wheel and the arrow keys scroll
// when there are more colors than fit. Each swatch's hint is its hex and its name.

#include <QPoint>
#include <functional>
#include <vector>

#include "core/Color.h"
#include "platform/CustomControl.h"

class THistoryStrip : public TCustomControl {
  Q_OBJECT
 public:
  explicit THistoryStrip(QWidget* Parent = nullptr);

  QAccessible::Role AccessibleRole() const override { return QAccessible::List; }
  QString AccessibleValue() const override;

  const std::vector<TColor>& Colors() const { return colors_; }
  // Shows Value from its first color on (the focused swatch stays where it can).
  void SetColors(const std::vector<TColor>& Value);

  // Side of a swatch and the space after it, in pixels.
  static constexpr int kGap = 3;
  int SwatchSize() const { return height(); }
  // First color shown; 0..Count-1.
  int FirstIndex() const { return first_; }
  void SetFirstIndex(int Value);
  // How many swatches fit whole.
  int VisibleCount() const;
  // The swatch of color Index in client pixels (empty when not shown), and the color
  // index at a client point (-1 for none): each other's inverse.
  TRect SwatchRect(int Index) const;
  int IndexAt(int X, int Y) const;
  // The swatch the keyboard acts on, -1 for none.
  int FocusIndex() const { return focus_; }

  // Index is the color's place in Colors().
  std::function<void(QObject* Sender, int Index)> OnPick;
  std::function<void(QObject* Sender, int Index, QPoint GlobalPos)> OnMenu;

 protected:
  void Paint() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  bool CNKeyDown(int& Key, TShiftState Shift) override;
  bool DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) override;
  bool CMHintShow(THintInfo& HintInfo) override;
  void contextMenuEvent(QContextMenuEvent* e) override;

 private:
  void SetFocusIndex(int Value);

  std::vector<TColor> colors_;
  int first_ = 0;
  int focus_ = -1;
};

// The hint of a history swatch: "#rrggbb" and the color's name on the next line.
QString HistorySwatchHint(TColor Color);
