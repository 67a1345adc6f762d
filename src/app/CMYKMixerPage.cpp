/*
 * Mixes four ink amounts held by scroll bars into a preview swatch and exchanges colors with the
 * program's current one. Each change of a bar's value, whether from the user, a button or the
 * settings, arrives in scrCChange, which recomputes the swatch and the labels from all four bars.
 * The color arithmetic sits in three free functions without state; the page's handlers only join
 * them to the bars and the two swatches. Nothing flows to the current color until the user asks
 * for it.
 */
#include "app/CMYKMixerPage.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>
#include <algorithm>
#include <utility>
#include <vector>

#include "app/PageParts.h"
#include "platform/Anchors.h"
#include "platform/ContrastInk.h"
#include "platform/SysColors.h"
#include "swatches/mbColorPreview.h"

namespace {

// A filled rectangle with a one-pixel outline: the color chip beside a bar. The outline
// is black, or white on a dark window, where the black chip would vanish otherwise.
class TShape : public QWidget {
 public:
  TShape(TColor Color, QWidget* Parent) : QWidget(Parent), color_(Color) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // The whole area is filled with the outline color first; the inset fill then leaves one pixel
    // of it showing on each side.
    p.fillRect(rect(), ContrastingInk(palette().color(QPalette::Window)));
    p.fillRect(rect().adjusted(1, 1, -1, -1), ToQColor(color_));
  }

 private:
  TColor color_;
};

QLabel* MakeLabel(QWidget* Parent, const QString& Text, int X, int Y) {
  auto* l = new QLabel(Text, Parent);
  l->setGeometry(X, Y, 100, 15);
  return l;
}

// A bar whose thumb always stands out from its groove: some themes draw the thumb a
// shade away from the groove (#3e3e3e on #393939 in a dark one). The style draws the
// bar; the thumb is then filled in the theme's button color, moved until it reaches
// 3:1 against the window color the groove is a shade of.
class TInkBar : public QScrollBar {
 public:
  TInkBar(Qt::Orientation Orientation, QWidget* Parent) : QScrollBar(Orientation, Parent) {}

 protected:
  void paintEvent(QPaintEvent* Event) override {
    QScrollBar::paintEvent(Event);
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    // The style is asked where it has just put the thumb, so the fill follows the bar's value and
    // the theme's metrics. An empty rectangle means there is no thumb to paint over.
    const QRect thumb = style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, this);
    if (thumb.isEmpty()) return;
    const QPalette& pal = palette();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ReadableInk(pal.color(QPalette::Button), pal.color(QPalette::Window), 3.0));
    p.drawRoundedRect(QRectF(thumb).adjusted(1, 2, -1, -2), 2, 2);
  }
};

QScrollBar* MakeBar(QWidget* Parent, int X, int Y) {
  auto* s = new TInkBar(Qt::Horizontal, Parent);
  s->setGeometry(X, Y, 241, 17);
  // The range also guards the inks: setValue clamps to it, so no caller can push a bar outside
  // 0..255.
  s->setRange(0, 255);
  s->setSingleStep(1);
  s->setPageStep(1);
  s->setValue(0);
  return s;
}

QWidget* MakeShape(QWidget* Parent, TColor Color, int X, int Y) {
  auto* s = new TShape(Color, Parent);
  s->setGeometry(X, Y, 33, 16);
  return s;
}

}  // namespace

// Ink and black may add up to more than 255, hence the floor: C = 200 with K = 100 gives 255 - 300
// = -45, which becomes 0.
TColor MixInks(const TCMYKInks& Inks) {
  return RGB(std::max(0, 255 - Inks.C - Inks.K), std::max(0, 255 - Inks.M - Inks.K),
             std::max(0, 255 - Inks.Y - Inks.K));
}

// RGB(200, 150, 50) has the complements 55, 105 and 205; K takes the smallest, 55, leaving C = 0,
// M = 50, Y = 150. An ink plus K never exceeds 255 here, so MixInks gives back exactly the same
// color.
TCMYKInks SplitColor(TColor Color) {
  TCMYKInks i;
  i.C = 255 - GetRValue(Color);
  i.M = 255 - GetGValue(Color);
  i.Y = 255 - GetBValue(Color);
  i.K = std::min({i.C, i.M, i.Y});
  if (i.K > 0) {
    i.C -= i.K;
    i.M -= i.K;
    i.Y -= i.K;
  }
  return i;
}

// What each ink loses K gains, so every sum of ink and K, and with it the mixed color, stays the
// same. Inks 100, 150, 200 with K = 50 become 0, 50, 100 with K = 150. With K = 200 only 55 can
// move, which gives 45, 95, 145 and K = 255.
TCMYKInks CorrectGray(const TCMYKInks& Inks) {
  int g = std::min({Inks.C, Inks.M, Inks.Y});
  if (g + Inks.K > 255) g = 255 - Inks.K;
  return TCMYKInks{Inks.C - g, Inks.M - g, Inks.Y - g, Inks.K + g};
}

// The current color's swatch is held by reference and must outlive the page.
TCMYKMixerPage::TCMYKMixerPage(TmbColorPreview& ColorPreview, QWidget* Parent)
    : QWidget(Parent), colorPreview_(ColorPreview) {
  CMYKPreview = new TmbColorPreview(this);
  CMYKPreview->setObjectName(QStringLiteral("CMYKPreview"));
  CMYKPreview->setGeometry(25, 10, 90, 90);
  CMYKPreview->SetSwatchStyle(true);
  CMYKPreview->SetColor(clWhite);
  CMYKPreview->SetOpacity(100);
  CMYKPreview->OnMouseDown = [this](QObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    CMYKPreviewMouseDown(s, b, sh, x, y);
  };

  lblC = MakeLabel(this, QStringLiteral("Cyan: 0"), 127, 11);
  lblM = MakeLabel(this, QStringLiteral("Magenta: 0"), 127, 27);
  lblY = MakeLabel(this, QStringLiteral("Yellow: 0"), 127, 43);
  lblK = MakeLabel(this, QStringLiteral("Black: 0"), 128, 58);
  btnCorrect = AddPageButton(this, QStringLiteral("Co&rrect"), 127, 77);
  Button4 = AddPageButton(this, QStringLiteral("<---"), 232, 16);
  Button5 = AddPageButton(this, QStringLiteral("--->"), 232, 40);
  scrC = MakeBar(this, 72, 128);
  scrM = MakeBar(this, 72, 157);
  scrY = MakeBar(this, 72, 184);
  scrK = MakeBar(this, 72, 214);
  Shape1 = MakeShape(this, clAqua, 26, 128);
  Shape2 = MakeShape(this, clFuchsia, 26, 157);
  Shape3 = MakeShape(this, clYellow, 26, 184);
  Shape4 = MakeShape(this, clBlack, 27, 213);

  const std::pair<QWidget*, const char*> names[] = {
      {lblC, "lblC"}, {lblM, "lblM"}, {lblY, "lblY"}, {lblK, "lblK"}, {btnCorrect, "btnCorrect"},
      {Button4, "Button4"}, {Button5, "Button5"}, {scrC, "scrC"}, {scrM, "scrM"}, {scrY, "scrY"},
      {scrK, "scrK"}, {Shape1, "Shape1"}, {Shape2, "Shape2"}, {Shape3, "Shape3"}, {Shape4, "Shape4"}};
  for (const auto& [w, name] : names) w->setObjectName(QString::fromLatin1(name));
  CMYKPreview->setAccessibleName(QStringLiteral("Mixed color"));
  Button4->setAccessibleName(QStringLiteral("Current color into the mixer"));
  Button4->setToolTip(Button4->accessibleName());
  Button5->setAccessibleName(QStringLiteral("Mixer into the current color"));
  Button5->setToolTip(Button5->accessibleName());
  scrC->setAccessibleName(QStringLiteral("Cyan"));
  scrM->setAccessibleName(QStringLiteral("Magenta"));
  scrY->setAccessibleName(QStringLiteral("Yellow"));
  scrK->setAccessibleName(QStringLiteral("Black"));

  // On a larger page the mixed color's swatch takes the smaller growth, the labels and
  // buttons beside it and the bars under it making way; the bars widen with the swatch
  // (finer steps under the pointer) and end under the buttons, so the mixer stays one
  // group rather than a small swatch over bars across the whole page.
  std::vector<std::pair<QWidget*, QRect>> beside, under;
  for (QWidget* w : {static_cast<QWidget*>(lblC), static_cast<QWidget*>(lblM), static_cast<QWidget*>(lblY),
                     static_cast<QWidget*>(lblK), static_cast<QWidget*>(btnCorrect), static_cast<QWidget*>(Button4),
                     static_cast<QWidget*>(Button5)})
    beside.emplace_back(w, w->geometry());
  for (QWidget* w : {static_cast<QWidget*>(Shape1), static_cast<QWidget*>(Shape2), static_cast<QWidget*>(Shape3),
                     static_cast<QWidget*>(Shape4)})
    under.emplace_back(w, w->geometry());
  for (QScrollBar* bar : {scrC, scrM, scrY, scrK}) under.emplace_back(bar, bar->geometry());
  // The original places are captured by value and each call starts from them, so repeated resizing
  // does not add up. Growth of 100 x 60 gives extra = 60: the swatch goes from 90 to 150 pixels a
  // side, the labels and buttons move 60 to the right, and the bars move 60 down and widen from
  // 241 to 301.
  TAnchorLayout::Of(this).OnGrow = [this, beside, under, swatch = CMYKPreview->geometry()](QSize Growth) {
    const int extra = std::min(Growth.width(), Growth.height());
    CMYKPreview->setGeometry(QRect(swatch.topLeft(), swatch.size() + QSize(extra, extra)));
    for (const auto& [w, place] : beside) w->setGeometry(place.translated(extra, 0));
    for (const auto& [w, place] : under) {
      // Chips and bars share one list; the cast tells them apart, so that chips move down but keep
      // their width.
      const bool bar = qobject_cast<QScrollBar*>(w) != nullptr;
      w->setGeometry(place.adjusted(0, 0, bar ? extra : 0, 0).translated(0, extra));
    }
  };

  for (QScrollBar* bar : {scrC, scrM, scrY, scrK}) bar->setFocusPolicy(Qt::TabFocus);  // the arrow keys move them
  // Connected after the bars got their starting 0, so no change is reported during construction;
  // the white swatch and the "0" labels set above already match four empty bars.
  for (QScrollBar* bar : {scrC, scrM, scrY, scrK})
    connect(bar, &QScrollBar::valueChanged, this, [this, bar] { scrCChange(bar); });
  connect(btnCorrect, &QPushButton::clicked, this, [this] { btnCorrectClick(btnCorrect); });
  connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(Button4); });
  connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(Button5); });
}

TCMYKInks TCMYKMixerPage::Inks() const { return TCMYKInks{scrC->value(), scrM->value(), scrY->value(), scrK->value()}; }

// Each bar that really changes calls scrCChange at once, so the swatch passes through mixes of old
// and new inks until the last bar is set. A bar already at its value raises no signal.
void TCMYKMixerPage::SetInks(const TCMYKInks& Inks) {
  scrC->setValue(Inks.C);
  scrM->setValue(Inks.M);
  scrY->setValue(Inks.Y);
  scrK->setValue(Inks.K);
}

// All four bars are read whichever one moved, so the sender does not matter.
void TCMYKMixerPage::scrCChange(QObject*) {
  const TCMYKInks i = Inks();
  CMYKPreview->SetColor(MixInks(i));
  lblC->setText(QStringLiteral("Cyan: %1").arg(i.C));
  lblM->setText(QStringLiteral("Magenta: %1").arg(i.M));
  lblY->setText(QStringLiteral("Yellow: %1").arg(i.Y));
  lblK->setText(QStringLiteral("Black: %1").arg(i.K));
}

void TCMYKMixerPage::Button4Click(QObject*) { SetInks(SplitColor(colorPreview_.Color())); }

// The bars keep their values, since this changes only the other swatch.
void TCMYKMixerPage::Button5Click(QObject*) { colorPreview_.SetColor(CMYKPreview->Color()); }

void TCMYKMixerPage::CMYKPreviewMouseDown(QObject*, TMouseButton, TShiftState, int, int) {
  colorPreview_.SetColor(CMYKPreview->Color());
}

// The inks are copied out and corrected before the first bar moves, so the intermediate changes in
// SetInks cannot disturb the result.
void TCMYKMixerPage::btnCorrectClick(QObject*) { SetInks(CorrectGray(Inks())); }

// A missing key counts as 0, and an amount outside the range is clamped by its bar: 300 becomes
// 255. The keys must match those in WriteSettings.
void TCMYKMixerPage::ReadSettings(const TSettingsReader& Settings) {
  scrC->setValue(Settings.Int("C", 0));
  scrM->setValue(Settings.Int("M", 0));
  scrY->setValue(Settings.Int("Y", 0));
  scrK->setValue(Settings.Int("K", 0));
}

void TCMYKMixerPage::WriteSettings(TSettingsWriter& Settings) const {
  Settings.Int("C", scrC->value());
  Settings.Int("M", scrM->value());
  Settings.Int("Y", scrY->value());
  Settings.Int("K", scrK->value());
}
