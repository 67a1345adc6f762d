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

void TmbPickerBase::PaintParentBack(TCanvas& Canvas) {
  const TBrush saved = Canvas.Brush;
  Canvas.Brush.Style = bsSolid;
  Canvas.Brush.Color = Color();
  Canvas.FillRect(ClientRect());
  if (ParentBackground() && ThemesEnabled()) {
    Canvas.Brush.Color = ParentBackgroundColor();
    Canvas.FillRect(ClientRect());
  }
  Canvas.Brush = saved;
}

void TmbPickerBase::DoChange() {
  if (OnChange) OnChange(this);
}

void TmbPickerBase::Changed() {
  Invalidate();
  if (changeNotify_) DoChange();
}

void TmbPickerBase::ConfineCursor(int Grow) { ClipCursor(ClientRect().Inset(-Grow)); }

void TmbPickerBase::SetFollowingHint(THintInfo& HintInfo, const QString& Text) {
  HintInfo.ReshowTimeout = HintReshowTimeout;
  HintInfo.HideTimeout = HintHideTimeout;
  HintInfo.HintStr = Text;
}
