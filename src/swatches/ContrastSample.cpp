#include "swatches/ContrastSample.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "platform/SysColors.h"

namespace {

// A font of Px CSS pixels on this screen: points at 72 per inch of the screen's
// logical resolution, so 18.66 px is WCAG's 14 pt.
QFont SampleFont(const QWidget& w, double Px, bool Bold) {
  QFont f = w.font();
  f.setPointSizeF(Px * 72.0 / w.logicalDpiY());
  f.setBold(Bold);
  return f;
}

}  // namespace

const QSize TContrastSample::kDesign(398, 84);

double TContrastSample::Zoom(QSize Size) {
  // The note under the magnified sample needs a line of its own.
  const double z = std::min(double(Size.width()) / kDesign.width(), double(Size.height() - 20) / kDesign.height());
  return z >= 1.25 ? std::min(z, 4.0) : 1.0;
}

TContrastSample::TContrastSample(QWidget* Parent) : QWidget(Parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TContrastSample::SetColors(TColor Text, TColor Background) {
  if (text_ == Text && background_ == Background) return;
  text_ = Text;
  background_ = Background;
  update();
}

QRect TContrastSample::LineRect() { return QRect(306, 14, 80, 3); }

QPoint TContrastSample::IconCenter() { return QPoint(346, 50); }

void TContrastSample::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), ToQColor(background_));
  // A thin frame in the palette's shadow keeps a background like the page's visible.
  p.setPen(palette().color(QPalette::Mid));
  p.drawRect(rect().adjusted(0, 0, -1, -1));

  const QColor ink = ToQColor(text_);
  p.setPen(ink);
  p.setRenderHint(QPainter::TextAntialiasing);
  // A larger box shows the same sample magnified, centred, and says by how much: the
  // sizes written in it stay the ones the pass levels speak of.
  const double zoom = Zoom(size());
  if (zoom > 1) {
    const QString note = QStringLiteral("shown %1 times the sizes named").arg(zoom, 0, 'f', 1);
    p.setFont(font());
    p.drawText(rect().adjusted(6, 4, -6, -4), Qt::AlignRight | Qt::AlignBottom, note);
    p.translate((width() - kDesign.width() * zoom) / 2, (height() - kDesign.height() * zoom) / 2);
    p.scale(zoom, zoom);
  }
  struct Line {
    double px;
    bool bold;
    const char* text;
    int baseline;
  } lines[] = {{16, false, "Normal text, 16 px", 21},
               {24, false, "Large text, 24 px", 48},
               {18.66, true, "Large bold, 18.66 px", 74}};
  for (const Line& l : lines) {
    p.setFont(SampleFont(*this, l.px, l.bold));
    p.drawText(QPoint(10, l.baseline), QString::fromLatin1(l.text));
  }

  // Non-text parts: a 3 px rule and an icon (a 3 px ring around a check mark).
  p.fillRect(LineRect(), ink);
  p.setRenderHint(QPainter::Antialiasing);
  QPen pen(ink, 3);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  const QPoint c = IconCenter();
  p.drawEllipse(QPointF(c), 16, 16);
  QPainterPath check;
  check.moveTo(c.x() - 8, c.y() + 1);
  check.lineTo(c.x() - 2, c.y() + 7);
  check.lineTo(c.x() + 8, c.y() - 6);
  p.drawPath(check);
}
