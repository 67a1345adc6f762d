#include "pickers/HueSLComposite.h"

#include <array>

#include <QEvent>
#include <QPainter>

#include "pickers/SelPropUtils.h"
#include "platform/PopupMenu.h"

namespace {

// A marker on the square's edge (every fully bright color has it on the top edge) or
// in a corner is cut to a half or a quarter by the square. This layer, above the
// square and a few pixels larger, draws the marker whole: over the square it covers
// the square's own marker pixel for pixel, beyond the edge it adds the rest. It lets
// the mouse through and repaints only when the marker moves or its colors change.
class TMarkerOverlay : public QWidget {
 public:
  static constexpr int kMargin = 6;  // the marker reaches 5 pixels from its centre

  TMarkerOverlay(TSLColorPicker* Square, QWidget* Parent) : QWidget(Parent), square_(Square) {
    setObjectName(QStringLiteral("SLMarkerOverlay"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    Square->installEventFilter(this);
    Follow();
  }

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Watched == square_) {
      switch (Event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide: Follow(); break;
        case QEvent::Paint:
          if (State() != drawn_) update();
          break;
        default: break;
      }
    }
    return QWidget::eventFilter(Watched, Event);
  }

  void paintEvent(QPaintEvent*) override {
    drawn_ = State();
    if (square_->MarkerStyle() != msCircle) return;
    const double ratio = devicePixelRatioF();
    QImage layer(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(ratio);
    layer.fill(Qt::transparent);
    {
      TCanvas c(&layer);
      DrawMarkerTwoToneCircle(drawn_[0] + kMargin, drawn_[1] + kMargin, c, TColor(drawn_[2]));
    }
    QPainter(this).drawImage(0, 0, layer);
  }

 private:
  std::array<int, 4> State() const {
    return {square_->MarkerX(), square_->MarkerY(), int(square_->GetColorAtPoint(square_->MarkerX(), square_->MarkerY())),
            int(square_->MarkerStyle())};
  }
  void Follow() {
    setVisible(!square_->isHidden());
    setGeometry(square_->geometry().adjusted(-kMargin, -kMargin, kMargin, kMargin));
    raise();
  }

  TSLColorPicker* square_;
  std::array<int, 4> drawn_{};
};

}  // namespace

THueSLComposite::THueSLComposite(QWidget* Parent) : TCustomControl(Parent) { SetTabStop(true); }

void THueSLComposite::CreateSquare() {
  sl_ = new TSLColorPicker(this);
  markerOverlay_ = new TMarkerOverlay(sl_, this);
  sl_->OnMouseMove = [this](QObject*, TShiftState Shift, int X, int Y) { ChildMouseMove(Shift, X, Y); };
  // The square keeps its own hint template until this one is written.
  slHintFormat_ = QStringLiteral("S: %s L: %l\rHex: %hex");
}

void THueSLComposite::SetSaturation(int Value) {
  saturation_ = Value;
  sl_->SetSaturation(Value);
}

void THueSLComposite::SetLuminance(int Value) {
  luminance_ = Value;
  sl_->SetLuminance(Value);
}

void THueSLComposite::SetSLPickerHintFormat(const QString& Value) {
  slHintFormat_ = Value;
  sl_->SetHintFormat(Value);
}

void THueSLComposite::SetSLPickerPopupMenu(QMenu* Value) {
  slPopup_ = Value;
  AttachPopupMenu(sl_, Value);
}

void THueSLComposite::SetSLPickerCursor(TCursor Value) {
  slCursor_ = Value;
  SetControlCursor(sl_, Value);
}

void THueSLComposite::ChildMouseMove(TShiftState Shift, int X, int Y) {
  if (OnMouseMove) OnMouseMove(this, Shift, X, Y);
}

void THueSLComposite::HueControlChanged() {
  sl_->SetHue(HueControlHue());
  RefreshValues();
}

void THueSLComposite::SquareChanged() {
  selectedColor_ = sl_->SelectedColor();
  RefreshValues();
}

void THueSLComposite::RefreshValues() {
  hue_ = HueControlHue();
  saturation_ = sl_->Saturation();
  luminance_ = sl_->Luminance();
  if (OnChange) OnChange(this);
}

void THueSLComposite::Paint() { PaintParentBack(Canvas()); }
