/*
 * Keeps a page and the shared color preview in step without a loop between them. A followed color
 * goes to the controls while following_ is set, so reports from their handlers return at once; a
 * user's action is remembered and passed on to preview_. Both directions update shown_ and
 * shownValue_.
 */
#include "app/PickerPage.h"

#include "swatches/mbColorPreview.h"

TPickerPage::TPickerPage(TmbColorPreview& Preview, QWidget* Parent) : QWidget(Parent), preview_(Preview) {}

void TPickerPage::FollowColor(TColor Color) {
  if (Color < 0 || Color > 0xFFFFFF) return;
  FollowColor(ColorValueOf(Color));
}

void TPickerPage::FollowColor(const TColorValue& Value) {
  const TColor color = Value.Color;
  if (color < 0 || color > 0xFFFFFF) return;
  // A page in sRGB has nothing new to show for another value of the same color.
  if (color == shown_ && (!ShowsValues() || SameColorValue(Value, shownValue_))) return;
  // The destructor clears the flag even if ShowValue throws; left set, it would silence the page's
  // later reports.
  struct TFollowing {
    bool& Flag;
    ~TFollowing() { Flag = false; }
  };
  following_ = true;
  const TFollowing reset{following_};
  ShowValue(Value);
  shown_ = color;
  shownValue_ = Value;
}

void TPickerPage::Restore(const std::function<void()>& Apply) {
  struct TRestoring {
    bool& Flag;
    ~TRestoring() { Flag = false; }
  };
  restoring_ = true;
  const TRestoring reset{restoring_};
  Apply();
}

void TPickerPage::ReportColor(TColor Color) {
  if (following_) return;
  shown_ = Color;
  shownValue_ = ColorValueOf(Color);
  if (restoring_) return;
  preview_.SetColor(Color);
}

void TPickerPage::ReportValue(const TColorValue& Value) {
  if (following_) return;
  shown_ = Value.Color;
  shownValue_ = Value;
  if (restoring_) return;
  preview_.SetColorValue(Value);
}
