#pragma once
// What every picker control shares, the two-dimensional ones and the sliders alike:
// the change notification protocol, the web-safe switch, the hint template, the hint
// time-outs, pointer confinement and the painted background.
//
// Change protocol: a value setter clamps its argument, returns early when the clamped
// value equals the stored one, otherwise stores it, recomputes what depends on it,
// invalidates and raises OnChange while ChangeNotify is on (AssignValue does all of it).
// A compound operation silences notification around its setters (TSilentChange) so
// that it raises at most one OnChange of its own.

#include <QString>

#include "core/Color.h"
#include "platform/CustomControl.h"

class TmbPickerBase : public TCustomControl {
  Q_OBJECT
 public:
  explicit TmbPickerBase(QWidget* Parent = nullptr);

  // Tooltip template; a plain field (no repaint). Its placeholders are the picker's own.
  QString HintFormat() const { return hintFormat_; }
  void SetHintFormat(const QString& Value) { hintFormat_ = Value; }

  // While on, every color the picker shows or reports is snapped to the 216 web-safe
  // colors. A change calls WebSafeChanged once; setting the current value does nothing.
  bool WebSafe() const { return webSafe_; }
  void SetWebSafe(bool Value);

  // Whether value setters raise OnChange; on after construction.
  bool ChangeNotify() const { return changeNotify_; }
  void SetChangeNotify(bool Value) { changeNotify_ = Value; }

  TNotifyEvent OnChange;

  // Hint time-outs: asked again 1 ms after showing (the text follows the pointer),
  // hidden after 5 s.
  static constexpr int HintReshowTimeout = 1;
  static constexpr int HintHideTimeout = 5000;

 protected:
  // Switches ChangeNotify off for its lifetime and back to what it was.
  class TSilentChange {
   public:
    explicit TSilentChange(TmbPickerBase& Picker) : picker_(Picker), saved_(Picker.changeNotify_) {
      picker_.changeNotify_ = false;
    }
    ~TSilentChange() { picker_.changeNotify_ = saved_; }
    TSilentChange(const TSilentChange&) = delete;
    TSilentChange& operator=(const TSilentChange&) = delete;

   private:
    TmbPickerBase& picker_;
    bool saved_;
  };

  virtual void WebSafeChanged() {}

  // Raises OnChange when assigned, whatever ChangeNotify says.
  void DoChange();
  // After a stored change: Invalidate, then OnChange while ChangeNotify is on.
  void Changed();

  // The setter protocol for an integer value kept in Min..Max. Returns whether the
  // value changed; Recompute runs between storing and notifying.
  template <class Recompute>
  bool AssignValue(int& Field, int Value, int Min, int Max, Recompute&& Then) {
    const int v = Value < Min ? Min : (Value > Max ? Max : Value);
    if (v == Field) return false;
    Field = v;
    Then();
    Changed();
    return true;
  }
  bool AssignValue(int& Field, int Value, int Min, int Max) { return AssignValue(Field, Value, Min, Max, [] {}); }

  // Keeps the pointer inside the client rectangle grown by Grow pixels on every side
  // until ReleaseCursorClip.
  void ConfineCursor(int Grow = 0);

  // Arrow-key step: 10 with Ctrl held, else 1.
  static int ArrowStep(TShiftState Shift) { return (Shift & ssCtrl) ? 10 : 1; }
  static bool IsArrowKey(int Key) { return Key == VK_LEFT || Key == VK_RIGHT || Key == VK_UP || Key == VK_DOWN; }
  // Moves the point (X, Y) Step pixels the way the arrow Key points; false, and the
  // point left alone, for a key that is no arrow.
  static bool MoveByArrow(int Key, int Step, int& X, int& Y) {
    switch (Key) {
      case VK_LEFT: X -= Step; return true;
      case VK_RIGHT: X += Step; return true;
      case VK_UP: Y -= Step; return true;
      case VK_DOWN: Y += Step; return true;
      default: return false;
    }
  }

  // Shows Text as a hint that follows the pointer, with the time-outs above.
  static void SetFollowingHint(THintInfo& HintInfo, const QString& Text);

 private:
  QString hintFormat_;
  bool webSafe_ = false;
  bool changeNotify_ = true;
};
