/*
 * Draws a small window that follows the pointer and shows a magnified square of screen pixels, the
 * centre one ringed and its color as text below. The owner feeds it: SetPixels gives the kSpan by
 * kSpan colors row by row, SetShown a color and a note for the text, StepZoom the scale and
 * FollowPointer the position. Zoom and note decide the size through SizeForZoom, so a change that
 * alters it places the window anew once it has followed a pointer. paintEvent draws from this
 * stored state.
 */
#include "grab/Loupe.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "core/HTMLColors.h"
#include "core/NearestColorName.h"
#include "platform/ScreenPixels.h"

namespace {

constexpr int kFrame = 1;

QColor QtColor(TColor C) { return QColor(GetRValue(C), GetGValue(C), GetBValue(C)); }


}  // namespace

TLoupe::TLoupe(QWidget* Parent) : QWidget(Parent) {
  // The window lets input through and takes no focus, so it does not get in the way of the pointer
  // it follows.
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint |
                 Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput);
  setWindowTitle(QStringLiteral("Loupe"));
  setAttribute(Qt::WA_ShowWithoutActivating);
  // Qt does not clear the background then, so paintEvent has to fill the whole window.
  setAttribute(Qt::WA_OpaquePaintEvent);
  pixels_.assign(kSpan * kSpan, CLR_INVALID);
  resize(SizeForZoom());
}

bool TLoupe::StepZoom(int Steps) {
  const int zoom = SteppedLoupeZoom(zoom_, Steps);
  if (zoom == zoom_) return false;
  zoom_ = zoom;
  if (placed_) FollowPointer(pointer_);
  else resize(SizeForZoom());
  update();
  return true;
}

void TLoupe::SetPixels(std::vector<TColor> Pixels) {
  // Cuts or pads to the full square, as CentreColor and paintEvent index it without a check.
  Pixels.resize(kSpan * kSpan, CLR_INVALID);
  pixels_ = std::move(Pixels);
  update();
}

void TLoupe::SetShown(TColor Shown, const QString& Note) {
  shown_ = Shown;
  if (Note == note_) return;
  // Only the number of note lines changes the height, and an empty note differs from a one-line
  // one though neither has a line break.
  const bool resized = Note.isEmpty() != note_.isEmpty() || Note.count(QLatin1Char('\n')) != note_.count(QLatin1Char('\n'));
  note_ = Note;
  if (resized) {
    if (placed_) FollowPointer(pointer_);
    else resize(SizeForZoom());
  }
}

QString TLoupe::Text() const {
  // With clNone no color was given apart from the pixels, so the centre pixel's is written.
  const TColor c = shown_ == clNone ? CentreColor() : shown_;
  return c == CLR_INVALID ? QStringLiteral("-") : QLatin1Char('#') + QString::fromStdString(ColorToHex(c));
}

TColor TLoupe::CentreColor() const { return pixels_[(kSpan / 2) * kSpan + kSpan / 2]; }

int TLoupe::TextHeight() const { return fontMetrics().height() + 4; }

QSize TLoupe::SizeForZoom() const {
  const int grid = kSpan * zoom_;
  const int text = fontMetrics().horizontalAdvance(QStringLiteral("#WWWWWW")) + 8;
  // Lines more for the display profile's name (and "outside sRGB").
  const int lines = 1 + (note_.isEmpty() ? 0 : static_cast<int>(note_.count(QLatin1Char('\n'))) + 1);
  return QSize(std::max(grid, text) + 2 * kFrame, grid + 2 * kFrame + TextHeight() * lines);
}

QRect TLoupe::CellRect(int Col, int Row) const {
  // At small zooms the text can be wider than the grid, which is then centred.
  const int left = (width() - kSpan * zoom_) / 2;
  return QRect(left + Col * zoom_, kFrame + Row * zoom_, zoom_, zoom_);
}

QRect TLoupe::PlaceFor(const QPoint& Pointer, const QRect& Screen) const {
  const QSize size = SizeForZoom();
  const TPoint at = PlaceLoupe(TPoint{Pointer.x(), Pointer.y()}, size.width(), size.height(),
                               Bounds(Screen.x(), Screen.y(), Screen.width(), Screen.height()));
  return QRect(QPoint(at.X, at.Y), size);
}

void TLoupe::FollowPointer(const QPoint& Pointer) {
  pointer_ = Pointer;
  placed_ = true;
  QScreen* screen = QGuiApplication::screenAt(Pointer);
  // screenAt gives null for a point that lies on no screen, such as a gap between two monitors.
  if (!screen) screen = QGuiApplication::primaryScreen();
  const QRect place = PlaceFor(Pointer, screen ? screen->geometry() : QRect(QPoint(), SizeForZoom()));
  if (place != geometry()) setGeometry(place);
}

void TLoupe::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  for (int row = 0; row < kSpan; ++row)
    for (int col = 0; col < kSpan; ++col) {
      const TColor c = pixels_[row * kSpan + col];
      const QRect cell = CellRect(col, row);
      if (c == CLR_INVALID) {
        // Off the screen: nothing to show.
        p.fillRect(cell, QtColor(kLoupeOffScreenColor));
        p.fillRect(cell, QBrush(QtColor(kLoupeHatchColor), Qt::BDiagPattern));
      } else {
        p.fillRect(cell, QtColor(c));
      }
    }
  if (zoom_ >= kLoupeGridFromZoom) {
    // The grid: the first point of every square but the first, half covered.
    QColor line = QtColor(kLoupeGridColor);
    line.setAlpha(kLoupeGridAlpha);
    const QRect grid = CellRect(0, 0).united(CellRect(kSpan - 1, kSpan - 1));
    for (int i = 1; i < kSpan; ++i) {
      p.fillRect(QRect(grid.left() + i * zoom_, grid.top(), 1, grid.height()), line);
      p.fillRect(QRect(grid.left(), grid.top() + i * zoom_, grid.width(), 1), line);
    }
  }
  // The centre pixel: a ring just outside its square, over the neighbours' first
  // points (two of them once the squares are large enough to spare them).
  const TColor centre = CentreColor();
  const QRect mid = CellRect(kSpan / 2, kSpan / 2);
  const int ring = zoom_ >= kLoupeGridFromZoom ? 2 : 1;
  p.setPen(QPen(QtColor(LoupeRingColor(centre)), ring));
  p.setBrush(Qt::NoBrush);
  // The pen is centred on the outline, so moving that out by half its width puts the whole stroke
  // outside the square: with a ring of 2 it moves by 1.
  p.drawRect(QRectF(mid).adjusted(-ring / 2.0, -ring / 2.0, ring / 2.0, ring / 2.0));
  // The frame and the text line.
  p.setPen(QPen(palette().windowText().color(), 1));
  // Half a pixel in, the 1-wide pen covers just the outermost pixels.
  p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
  const QRect textRect(kFrame, kFrame + kSpan * zoom_, width() - 2 * kFrame, TextHeight());
  QString text = Text();
  const TColor shown = shown_ == clNone ? centre : shown_;
  // The color's name after the hex when both fit the band (at the larger zooms).
  if (shown != CLR_INVALID) {
    const QString named = text + QStringLiteral("  ") + QString::fromStdString(NearestColorName(shown));
    if (p.fontMetrics().horizontalAdvance(named) <= textRect.width() - 4) text = named;
  }
  p.drawText(textRect, Qt::AlignCenter, text);
  if (!note_.isEmpty()) {
    const QStringList lines = note_.split(QLatin1Char('\n'));
    // Note lines stand below the text band, the first one band down; a line too long for the band
    // is cut with an ellipsis.
    for (int i = 0; i < lines.size(); ++i)
      p.drawText(textRect.translated(0, TextHeight() * (i + 1)), Qt::AlignCenter,
                 p.fontMetrics().elidedText(lines[i], Qt::ElideRight, textRect.width() - 4));
  }
}
