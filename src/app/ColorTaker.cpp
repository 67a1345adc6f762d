#include "app/ColorTaker.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>

TColorTaker::TColorTaker(std::function<TColor()> Current, QObject* Parent)
    : QObject(Parent), current_(std::move(Current)) {
  rest_ = new QTimer(this);
  rest_->setSingleShot(true);
  rest_->setInterval(1000);
  connect(rest_, &QTimer::timeout, this, [this] {
    // A held button or a running grab is still choosing: its end decides.
    if (QGuiApplication::mouseButtons() != Qt::NoButton || (Busy && Busy())) {
      rest_->start();
      return;
    }
    Check();
  });
}

void TColorTaker::SetRestMs(int Ms) { rest_->setInterval(Ms); }

void TColorTaker::Start() {
  settled_ = current_();
  if (started_) return;
  started_ = true;
  QCoreApplication::instance()->installEventFilter(this);
}

void TColorTaker::ColorChanged() {
  if (started_) rest_->start();
}

void TColorTaker::Take(TColor Color) {
  settled_ = Color;
  if (started_ && OnTaken) OnTaken(Color);
}

void TColorTaker::Check() {
  const TColor c = current_();
  if (!started_ || c == settled_) return;
  settled_ = c;
  if (OnTaken) OnTaken(c);
}

bool TColorTaker::eventFilter(QObject* Watched, QEvent* Event) {
  // The release reaches the widget before its handlers have set the color: look once
  // they have run.
  if (Event->type() == QEvent::MouseButtonRelease && Watched->isWidgetType() && rest_->isActive())
    QTimer::singleShot(0, this, [this] {
      if (Busy && Busy()) return;
      rest_->stop();
      Check();
    });
  return QObject::eventFilter(Watched, Event);
}
