#include "platform/PageColor.h"

#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabWidget>

namespace {

// The middle of a small page frame as the tab widget's style draws it.
QColor TabPaneColor(const QTabWidget& Tabs) {
  constexpr int kSide = 48;
  QStyleOptionTabWidgetFrame opt;
  opt.initFrom(&Tabs);
  opt.rect = QRect(0, 0, kSide, kSide);
  opt.lineWidth = Tabs.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &Tabs);
  opt.shape = QTabBar::RoundedNorth;
  QImage img(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
  const QColor window = Tabs.palette().color(Tabs.backgroundRole());
  img.fill(window);
  {
    QPainter p(&img);
    Tabs.style()->drawPrimitive(QStyle::PE_FrameTabWidget, &opt, &p, &Tabs);
  }
  // A style that draws no opaque pane leaves the window color showing.
  const QColor c = img.pixelColor(kSide / 2, kSide / 2);
  return c.alpha() == 255 ? c : window;
}

}  // namespace

QColor PageColorBehind(const QWidget& Parent) {
  for (const QWidget* w = &Parent; w; w = w->parentWidget()) {
    if (w->autoFillBackground() || w->testAttribute(Qt::WA_SetPalette))
      return w->palette().color(w->backgroundRole());
    if (const auto* tabs = qobject_cast<const QTabWidget*>(w)) return TabPaneColor(*tabs);
    if (w->isWindow()) return w->palette().color(w->backgroundRole());
  }
  return Parent.palette().color(Parent.backgroundRole());
}
