#pragma once
// Base of the pages whose picker can show the current color. A page makes a color
// the current one only for the user's own action on it (ReportColor); when the
// current color comes from elsewhere, the window asks the shown page to follow it
// (FollowColor), which sets the picker and number fields without writing anything
// back, so the current color stays exactly as it was, even where the picker's own
// model would round it to a neighbour.

#include <QWidget>
#include <functional>

#include "core/Color.h"
#include "core/ColorValue.h"

class TmbColorPreview;

class TPickerPage : public QWidget {
  Q_OBJECT
 public:
  // Preview holds the current color; it outlives the page.
  explicit TPickerPage(TmbColorPreview& Preview, QWidget* Parent = nullptr);

  // Shows Color on the page. Nothing happens when the page itself reported Color
  // last or already follows it, or for a value that is no RGB color (clNone, ...).
  void FollowColor(TColor Color);
  // The same for a value: a page that shows values (OKLCH) follows a new value of the
  // same sRGB color too; the others show its sRGB color.
  void FollowColor(const TColorValue& Value);
  // Runs Apply, which sets the page's controls from stored settings, as when the page
  // is made after start-up: the colors the page would report are only remembered as
  // its own (a later FollowColor of the same color changes nothing), the current
  // color stays.
  void Restore(const std::function<void()>& Apply);

 protected:
  // The page's own rendering of Color on its controls; handlers that run meanwhile
  // report nothing.
  virtual void ShowColor(TColor Color) = 0;
  // A page that edits the value itself shows it here; the others show its sRGB color.
  virtual void ShowValue(const TColorValue& Value) { ShowColor(Value.Color); }
  // Whether the page shows values rather than sRGB colors (ShowValue overridden).
  virtual bool ShowsValues() const { return false; }
  // Makes Color the current color, unless the page is following.
  void ReportColor(TColor Color);
  // Makes Value the current color's value, unless the page is following.
  void ReportValue(const TColorValue& Value);
  bool Following() const { return following_; }

  TmbColorPreview& preview_;

 private:
  bool following_ = false;
  bool restoring_ = false;
  TColor shown_ = clNone;  // the color last reported or followed
  TColorValue shownValue_;  // and its value, for a page that shows values
};
