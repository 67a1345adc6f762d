/*
 * Gives the pickers their shared notification, cursor confinement and hint set-up; Changed
 * repaints first and, unless silenced, ends in DoChange.
 */
#include "pickers/mbPickerBase.h"

TmbPickerBase::TmbPickerBase(QWidget* Parent) : TCustomControl(Parent) {
  SetTabStop(true);
  SetParentBackground(true);
}

void TmbPickerBase::SetWebSafe(bool Value) {
  if (webSafe_ == Value) return;
  webSafe_ = Value;
  WebSafeChanged();
}

void TmbPickerBase::DoChange() {
  if (OnChange) OnChange(this);
}

void TmbPickerBase::Changed() {
  Invalidate();
  if (changeNotify_) DoChange();
}

// Inset shrinks a rectangle, so Grow is negated to enlarge it.
void TmbPickerBase::ConfineCursor(int Grow) { ClipCursor(ClientRect().Inset(-Grow)); }

void TmbPickerBase::SetFollowingHint(THintInfo& HintInfo, const QString& Text) {
  HintInfo.ReshowTimeout = HintReshowTimeout;
  HintInfo.HideTimeout = HintHideTimeout;
  HintInfo.HintStr = Text;
}
