#include "app/PickerPage.h"

#include "swatches/mbColorPreview.h"

TPickerPage::TPickerPage(TmbColorPreview& Preview, QWidget* Parent) : QWidget(Parent), preview_(Preview) {}

void TPickerPage::FollowColor(TColor Color) {
  if (Color < 0 || Color > 0xFFFFFF || Color == shown_) return;
  struct TFollowing {
    bool& Flag;
    ~TFollowing() { Flag = false; }
  };
  following_ = true;
  const TFollowing reset{following_};
  ShowColor(Color);
  shown_ = Color;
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
  if (restoring_) {
    shown_ = Color;
    return;
  }
  shown_ = Color;
  preview_.SetColor(Color);
}
