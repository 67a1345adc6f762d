/*
 * Runs the tooltip of a drawn widget and prepares the image its paint draws into. A tooltip event,
 * and a pointer move while a following hint is visible, both end in ShowHintAt, which lets
 * CMHintShow alter or refuse the hint. The answer's ReshowTimeout is kept in hintFollows_ and
 * decides whether the next move asks again.
 */
#include "platform/DrawnControl.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QWidget>
#include <cmath>

#include "core/HintFormat.h"
#include "platform/Canvas.h"

QString HintDisplayText(const QString& Hint) {
  return QString::fromStdString(HintLines(Hint.toStdString()));
}

bool TDrawnControl::CMHintShow(THintInfo& HintInfo) {
  Q_UNUSED(HintInfo);
  return true;
}

void TDrawnControl::ShowHintFor(QEvent* HelpEvent) {
  auto* he = static_cast<QHelpEvent*>(HelpEvent);
  ShowHintAt(he->pos(), he->globalPos());
}

void TDrawnControl::FollowPointer(QEvent* MouseEvent) {
  if (!hintFollows_ || !QToolTip::isVisible()) return;
  auto* me = static_cast<QMouseEvent*>(MouseEvent);
  ShowHintAt(me->position().toPoint(), me->globalPosition().toPoint());
}

void TDrawnControl::ShowHintAt(const QPoint& Local, const QPoint& Global) {
  THintInfo info;
  info.CursorPos = TPoint{Local.x(), Local.y()};
  info.HintStr = self_->toolTip();
  if (!showHint_ || !CMHintShow(info) || info.HintStr.isEmpty()) {
    hintFollows_ = false;
    QToolTip::hideText();
    return;
  }
  hintFollows_ = info.ReshowTimeout > 0;
  const QPoint at = info.HintPos ? QPoint(info.HintPos->X, info.HintPos->Y) : Global;
  QToolTip::showText(at, HintDisplayText(info.HintStr), surface_, QRect(), info.HideTimeout);
}

void TDrawnControl::StartFrame(QImage& Frame, QSize Size, double Ratio, TCanvas& Canvas, const QFont& Font) {
  // Rounded up so a fractional last pixel is still covered: 101 logical pixels at ratio 1.5 give
  // 151.5, so 152.
  const QSize device =
      Ratio == 1.0 ? Size : QSize(int(std::ceil(Size.width() * Ratio)), int(std::ceil(Size.height() * Ratio)));
  // A kept frame still holds the previous paint's pixels, so the caller must fill it.
  if (Frame.size() != device || Frame.devicePixelRatio() != Ratio) {
    Frame = QImage(device, QImage::Format_RGB32);
    Frame.setDevicePixelRatio(Ratio);
  }
  Canvas.SetTarget(&Frame);
  FreshTools(Canvas, Font);
}

void TDrawnControl::FreshTools(TCanvas& Canvas, const QFont& Font) {
  Canvas.ResetClip();
  Canvas.Pen = TPen{};
  Canvas.Brush = TBrush{};
  Canvas.Font = Font;
}
