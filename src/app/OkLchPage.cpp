/*
 * The page edits one OKLCH color through a plane, three sliders, three number fields and a button
 * that raises the chroma. The plane holds the color: an edit made elsewhere changes a copy of its
 * value, stores that in the plane, and passes what the plane then holds to Show. Show refreshes
 * the other controls, the text and the gamut notes, then reports the color to the base page. The
 * flag showing_ marks values set by code, so that they are not taken for typing, and keeps
 * construction from reporting.
 */
#include "app/OkLchPage.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QResizeEvent>
#include <cmath>

#include "app/PageParts.h"
#include "core/OkLchText.h"
#include "pickers/OkLchPlanePicker.h"
#include "pickers/OkLchSliderPicker.h"

namespace {

constexpr int kMargin = 8;
constexpr int kColumn = 136;     // the fields column right of the plane
constexpr int kLabels = 14;      // the sliders' captions left of them
constexpr int kSlider = 16;      // a slider's height
constexpr int kSliderGap = 6;

QDoubleSpinBox* MakeField(QWidget* Page, const char* Name, int Decimals, double Max, double Step,
                          const QString& Suffix) {
  auto* e = new QDoubleSpinBox(Page);
  e->setObjectName(QString::fromLatin1(Name));
  e->setDecimals(Decimals);
  e->setRange(0, Max);
  e->setSingleStep(Step);
  e->setSuffix(Suffix);
  e->setAccelerated(true);
  return e;
}

// Shrinks the field's font until Widest fits inside its frame.
void FitText(QLineEdit* Edit, const QString& Widest) {
  // Starts from the page's font, not the field's own: this runs on each layout, and a font shrunk
  // earlier could never grow back. A font sized in points has a pixel size of -1 and the reverse,
  // so only one branch applies; the loop gives up at about 6 points or 7 pixels even if the text
  // is still too wide.
  QFont f = Edit->parentWidget()->font();
  const int room = Edit->width() - 10;  // frame and text margins
  while (QFontMetrics(f).horizontalAdvance(Widest) > room) {
    if (f.pointSizeF() > 6) f.setPointSizeF(f.pointSizeF() - 0.5);
    else if (f.pixelSize() > 7) f.setPixelSize(f.pixelSize() - 1);
    else break;
  }
  Edit->setFont(f);
}

QString Hex(TColor Color) {
  return QString::asprintf("#%.2x%.2x%.2x", GetRValue(Color), GetGValue(Color), GetBValue(Color));
}

}  // namespace

TOkLchPage::TOkLchPage(TmbColorPreview& Preview, QWidget* Parent) : TPickerPage(Preview, Parent) {
  Plane = new TOkLchPlanePicker(this);
  Plane->setObjectName(QStringLiteral("OkLchPlane"));
  const char* names[3] = {"OkLchL", "OkLchC", "OkLchH"};
  const char* captions[3] = {"L", "C", "H"};
  TOkLchSliderPicker** sliders[3] = {&LSlider, &CSlider, &HSlider};
  // The index is cast to the channel, so the names, captions and slider members must stay in the
  // order of the enumeration. Labels are made at 0, 0 because LayOut places them.
  for (int i = 0; i < 3; ++i) {
    auto* s = new TOkLchSliderPicker(static_cast<TOkLchChannel>(i), this);
    s->setObjectName(QString::fromLatin1(names[i]));
    QLabel* caption = AddPageLabel(this, QString::fromLatin1(captions[i]), 0, 0);
    // LayOut finds a caption by its control's object name plus "Caption"; renaming one without the
    // other leaves the label unplaced.
    caption->setObjectName(QString::fromLatin1(names[i]) + QStringLiteral("Caption"));
    caption->setBuddy(s);
    *sliders[i] = s;
  }

  sedtL = MakeField(this, "sedtOkL", 2, 100, 0.5, QStringLiteral(" %"));
  sedtC = MakeField(this, "sedtOkC", 3, TOkLchPlanePicker::MaxChroma, 0.005, QString());
  sedtH = MakeField(this, "sedtOkH", 1, 360, 1, QStringLiteral(" \u00B0"));
  // Stepping up from 360 goes on at 0, as hue is an angle.
  sedtH->setWrapping(true);
  const char* fieldCaptions[3] = {"L:", "C:", "H:"};
  QDoubleSpinBox* fields[3] = {sedtL, sedtC, sedtH};
  for (int i = 0; i < 3; ++i) {
    QLabel* caption = AddPageLabel(this, QString::fromLatin1(fieldCaptions[i]), 0, 0);
    caption->setObjectName(fields[i]->objectName() + QStringLiteral("Caption"));
    caption->setBuddy(fields[i]);
  }
  sedtL->setAccessibleName(QStringLiteral("OKLCH lightness in percent"));
  sedtC->setAccessibleName(QStringLiteral("OKLCH chroma"));
  sedtH->setAccessibleName(QStringLiteral("OKLCH hue in degrees"));

  edtText = new QLineEdit(this);
  edtText->setObjectName(QStringLiteral("edtOkLchText"));
  edtText->setReadOnly(true);
  edtText->setAccessibleName(QStringLiteral("OKLCH color text"));
  btnCopyText = new QPushButton(QStringLiteral("Co&py oklch()"), this);
  btnCopyText->setObjectName(QStringLiteral("btnCopyOkLch"));
  btnMaxChroma = new QPushButton(QStringLiteral("&Most saturated sRGB"), this);
  btnMaxChroma->setObjectName(QStringLiteral("btnMaxChroma"));
  btnMaxChroma->setToolTip(QStringLiteral("Chroma up to the edge of sRGB at this lightness and hue"));
  lblGamut = new QLabel(this);
  lblGamut->setObjectName(QStringLiteral("lblOkGamut"));
  lblGamut->setWordWrap(true);
  lblGamut->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblLimits = new QLabel(this);
  lblLimits->setObjectName(QStringLiteral("lblOkLimits"));
  lblLimits->setWordWrap(true);
  lblLimits->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblLegend = new QLabel(QStringLiteral("Line: sRGB edge\nDashes: P3 edge\nHatched: P3 only"), this);
  lblLegend->setObjectName(QStringLiteral("lblOkLegend"));
  lblLegend->setAlignment(Qt::AlignLeft | Qt::AlignBottom);

  Plane->OnChange = [this](QObject* s) { PlaneChange(s); };
  for (TOkLchSliderPicker* s : {LSlider, CSlider, HSlider}) s->OnChange = [this](QObject* o) { SliderChange(o); };
  for (QDoubleSpinBox* f : fields)
    connect(f, &QDoubleSpinBox::valueChanged, this, [this, f] { FieldChange(f); });
  connect(btnCopyText, &QPushButton::clicked, this, [this] { btnCopyTextClick(btnCopyText); });
  connect(btnMaxChroma, &QPushButton::clicked, this, [this] { btnMaxChromaClick(btnMaxChroma); });

  resize(412, 301);
  // Called directly, since Qt holds back the resize event of a widget not yet shown. It needs all
  // the controls above to exist.
  LayOut();
  {
    // The first values are the plane's; nothing is reported while building.
    struct TQuiet {
      // Clears the flag when the block is left, even by an exception; a flag left set would make
      // FieldChange ignore typing for good.
      bool& Flag;
      ~TQuiet() { Flag = false; }
    } quiet{showing_};
    showing_ = true;
    Show(Plane->Lch(), nullptr);
  }
}

TOkLch TOkLchPage::Lch() const { return Plane->Lch(); }

void TOkLchPage::SetLch(const TOkLch& Lch) {
  // The color is read back from the plane, so the other controls show what it really holds.
  Plane->SetLch(Lch);
  Show(Plane->Lch(), Plane);
}

void TOkLchPage::PlaneChange(QObject* Sender) { Show(Plane->Lch(), Sender); }

void TOkLchPage::SliderChange(QObject* Sender) {
  auto* s = static_cast<TOkLchSliderPicker*>(Sender);
  TOkLch lch = Plane->Lch();
  switch (s->Channel()) {
    case okLightness: lch.L = s->Value(); break;
    case okChroma: lch.C = s->Value(); break;
    // A full turn is stored as 0, so 360 and 0 do not become two values for the same hue.
    case okHue: lch.H = s->Value() >= 360 ? 0 : s->Value(); break;
  }
  SetLch(lch);
}

void TOkLchPage::FieldChange(QObject* Sender) {
  // Show's own setValue calls also arrive here. Taking them as edits would round the color to the
  // field's decimals: L 0.62796 shows as 62.80 and would come back as 0.628.
  if (showing_) return;
  TOkLch lch = Plane->Lch();
  if (Sender == sedtL) lch.L = sedtL->value() / 100;
  if (Sender == sedtC) lch.C = sedtC->value();
  if (Sender == sedtH) lch.H = sedtH->value() >= 360 ? 0 : sedtH->value();
  Plane->SetLch(lch);
  // The field is passed as the source so that Show does not rewrite its text while the user is
  // typing in it.
  Show(Plane->Lch(), Sender);
}

void TOkLchPage::btnCopyTextClick(QObject*) { QGuiApplication::clipboard()->setText(edtText->text()); }

void TOkLchPage::btnMaxChromaClick(QObject*) {
  TOkLch lch = Plane->Lch();
  // Just inside the edge, so the mapping keeps the color as it is.
  lch.C = std::max(0.0, MaxSrgbChroma(lch.L, lch.H) - 1e-5);
  SetLch(lch);
}

void TOkLchPage::ShowColor(TColor Color) {
  // The color becomes the plane's selection first; with the plane as source, Show then sets every
  // slider and field.
  Plane->SetSelectedColor(Color);
  Show(Plane->Lch(), Plane);
}

void TOkLchPage::ShowValue(const TColorValue& Value) {
  // The converted numbers go to the plane as they are, without a detour through an 8-bit sRGB
  // color that would round them.
  const TColorValue v = ColorValueIn(Value, TValueSpace::OkLch);
  TOkLch lch{v.C[0], v.C[1], v.C[2]};
  // A gray has no hue of its own: the plane stays at its hue.
  if (lch.C <= 1e-6) lch.H = Plane->Hue();
  Plane->SetLch(lch);
  Show(Plane->Lch(), Plane);
}

// Source is the control that already holds the new value and is left alone; null, or the plane,
// refreshes all sliders and fields.
void TOkLchPage::Show(const TOkLch& Lch, QObject* Source) {
  for (TOkLchSliderPicker* s : {LSlider, CSlider, HSlider})
    if (s != Source) s->SetLch(Lch);
  {
    // The former state is put back rather than false: the constructor calls with the flag set, and
    // the test before the report must still see it.
    const bool was = showing_;
    showing_ = true;
    if (Source != sedtL) sedtL->setValue(Lch.L * 100);
    if (Source != sedtC) sedtC->setValue(Lch.C);
    if (Source != sedtH) sedtH->setValue(Lch.H);
    showing_ = was;
  }
  edtText->setText(QString::fromStdString(OkLchText(Lch)));
  // Keeps the start of the text in view when it is wider than the field.
  edtText->setCursorPosition(0);
  const TOkLab lab = OkLchToOkLab(Lch);
  const QString hex = Hex(GamutMapToColor(Lch));
  lblGamut->setText(InSrgbGamut(lab)  ? QStringLiteral("inside sRGB: %1").arg(hex)
                    : InP3Gamut(lab) ? QStringLiteral("outside sRGB, shown as %1").arg(hex)
                                     : QStringLiteral("outside Display P3 too, shown as %1").arg(hex));
  // Limits are rounded down: a chroma typed as shown must stay inside.
  const auto limit = [](double C) { return QString::number(std::floor(C * 1000) / 1000, 'f', 3); };
  // The limits depend on lightness and hue alone. An edge at 0.2576 shows as 0.257; rounded to
  // nearest it would read 0.258, already outside.
  lblLimits->setText(QStringLiteral("Largest C here:\nsRGB %1, P3 %2")
                         .arg(limit(MaxSrgbChroma(Lch.L, Lch.H)), limit(MaxP3Chroma(Lch.L, Lch.H))));
  if (showing_) return;
  // The current color becomes these numbers themselves, not only their sRGB color.
  TColorValue value;
  // If the numbers make no valid OKLCH value, the nearest thing reported is their gamut-mapped
  // sRGB color.
  if (MakeColorValue(TValueSpace::OkLch, Lch.L, Lch.C, Lch.H, value)) ReportValue(value);
  else ReportColor(GamutMapToColor(Lch));
}

void TOkLchPage::resizeEvent(QResizeEvent* Event) {
  TPickerPage::resizeEvent(Event);
  LayOut();
}

void TOkLchPage::LayOut() {
  const int w = width(), h = height();
  const int left = kMargin + kLabels;
  // At the initial 412 by 301 the plane gets 412 - 22 - 136 - 16 = 238 by 301 - 24 - 60 = 217. The
  // sliders then start at 233, 255 and 277, and the last ends at 293, one margin above the bottom.
  // The lower bound of 40 keeps sizes positive in a tiny window.
  const int planeWidth = std::max(40, w - left - kColumn - 2 * kMargin);
  const int slidersHeight = 3 * kSlider + 2 * kSliderGap;
  const int planeHeight = std::max(40, h - 3 * kMargin - slidersHeight);
  Plane->setGeometry(left, kMargin, planeWidth, planeHeight);
  TOkLchSliderPicker* sliders[3] = {LSlider, CSlider, HSlider};
  for (int i = 0; i < 3; ++i) {
    const int y = kMargin + planeHeight + kMargin + i * (kSlider + kSliderGap);
    sliders[i]->setGeometry(left, y, planeWidth, kSlider);
    if (auto* caption = findChild<QLabel*>(sliders[i]->objectName() + QStringLiteral("Caption")))
      caption->move(kMargin, y + (kSlider - caption->height()) / 2);
  }
  const int x = w - kColumn - kMargin;
  QDoubleSpinBox* fields[3] = {sedtL, sedtC, sedtH};
  for (int i = 0; i < 3; ++i) {
    const int y = kMargin + i * 26;
    fields[i]->setGeometry(x + 22, y, kColumn - 22, 22);
    if (auto* caption = findChild<QLabel*>(fields[i]->objectName() + QStringLiteral("Caption")))
      caption->move(x, y + (22 - caption->height()) / 2);
  }
  int y = kMargin + 3 * 26 + 4;
  edtText->setGeometry(x, y, kColumn, 22);
  // Measured with a sample of full-length numbers, not the current text, so the font size does not
  // jump as the color changes.
  FitText(edtText, QStringLiteral("oklch(100.00% 0.370 360.0)"));
  y += 26;
  btnCopyText->setGeometry(x, y, kColumn, 22);
  y += 26;
  btnMaxChroma->setGeometry(x, y, kColumn, 22);
  y += 28;
  lblGamut->setGeometry(x, y, kColumn, 30);
  y += 32;
  lblLimits->setGeometry(x, y, kColumn, 30);
  const int bottom = h - kMargin;
  // The legend takes what height is left, 293 - 234 = 59 at the initial size, and shrinks to
  // nothing before it could turn negative.
  const int legend = std::max(0, bottom - (y + 32));
  lblLegend->setGeometry(x, y + 32, kColumn, legend);
}

// Lightness in percent, chroma, hue in degrees, as the page's fields show them; a key
// that is missing or no number keeps what the page shows.
void TOkLchPage::ReadSettings(const TSettingsReader& Settings) {
  const TOkLch shown = Lch();
  const auto number = [&Settings](const char* key, double def) {
    bool ok = false;
    const double v = Settings.Text(key).toDouble(&ok);
    return ok && std::isfinite(v) ? v : def;
  };
  SetLch({number("L", shown.L * 100) / 100, number("C", shown.C), number("H", shown.H)});
}

void TOkLchPage::WriteSettings(TSettingsWriter& Settings) const {
  const TOkLch lch = Lch();
  Settings.Text("L", QString::number(lch.L * 100, 'f', 2));
  Settings.Text("C", QString::number(lch.C, 'f', 3));
  Settings.Text("H", QString::number(lch.H, 'f', 1));
}
