#include "platform/FocusRing.h"

#include <QEvent>
#include <QPainter>
#include <QRegion>

#include "platform/ContrastInk.h"
#include "platform/CustomControl.h"

namespace {

const char* const kRingProperty = "tintoraFocusRing";

// The nearest ancestor that is not custom-drawn: the page the control shows on.
QWidget* HostOf(QWidget* Control) {
  QWidget* host = Control->parentWidget();
  while (host && qobject_cast<TCustomControl*>(host) && host->parentWidget()) host = host->parentWidget();
  return host;
}

}  // namespace

TFocusRing::TFocusRing(QWidget* Control, QWidget* Host) : QWidget(Host), control_(Control) {
  setObjectName(QStringLiteral("FocusRing"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  for (QWidget* w = Control; w && w != Host; w = w->parentWidget()) w->installEventFilter(this);
  Control->setProperty(kRingProperty, QVariant::fromValue<QObject*>(this));
}

TFocusRing* TFocusRing::Of(const QWidget* Control) {
  return qobject_cast<TFocusRing*>(Control->property(kRingProperty).value<QObject*>());
}

void TFocusRing::Mark(QWidget* Control, bool Shown) {
  TFocusRing* ring = Of(Control);
  if (!ring) {
    if (!Shown) return;
    QWidget* host = HostOf(Control);
    if (!host) return;  // a window of its own has no room around it
    ring = new TFocusRing(Control, host);
  }
  if (!Shown) {
    ring->hide();
    return;
  }
  ring->Follow();
  ring->raise();
  ring->show();
}

void TFocusRing::Follow() {
  if (!control_) return;
  const QRect inner(control_->mapTo(parentWidget(), QPoint(0, 0)), control_->size());
  const QRect outer = inner.adjusted(-Thickness, -Thickness, Thickness, Thickness);
  setGeometry(outer);
  // Only the ring itself: the control and what lies beyond stay uncovered.
  setMask(QRegion(rect()).subtracted(QRegion(rect().adjusted(Thickness, Thickness, -Thickness, -Thickness))));
}

bool TFocusRing::eventFilter(QObject* Watched, QEvent* Event) {
  switch (Event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
      if (isVisible()) Follow();
      break;
    case QEvent::Hide:
      if (Watched == control_) hide();
      break;
    default: break;
  }
  return QWidget::eventFilter(Watched, Event);
}

void TFocusRing::paintEvent(QPaintEvent*) {
  // Two tones: the highlight outside, black or white (whichever stands out on the
  // window) inside, so the ring shows around a control of the highlight's own color
  // and on a window the highlight hardly differs from.
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Highlight));
  p.fillRect(rect().adjusted(1, 1, -1, -1), ContrastingInk(palette().color(QPalette::Window)));
}
