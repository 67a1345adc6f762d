/*
 * Keeps an HSV wheel, a value slider, three number fields and the current color in step. The H and
 * S fields write to the wheel directly, while a typed V goes to the slider, from there to the
 * wheel, and back to the fields through HSVCircleChange. That handler is also where the page
 * reports its color.
 */
#include "app/HSVCirclePage.h"

#include "app/PageParts.h"
#include "pickers/HSVColorPicker.h"
#include "pickers/VColorPicker.h"
#include "platform/Anchors.h"
#include "core/RGBHSVUtils.h"
#include "platform/SpinEdit.h"
#include "swatches/mbColorPreview.h"

THSVCirclePage::THSVCirclePage(TmbColorPreview& Preview, QWidget* Parent) : TPickerPage(Preview, Parent) {
  HSVCircle = new THSVColorPicker(this);
  HSVCircle->setObjectName(QStringLiteral("HSVCircle"));
  HSVCircle->setGeometry(25, 10, 250, 270);
  HSVCircle->SetHintFormat(QStringLiteral(
      "Hex #%hex\n\rRGB[%r, %g, %b]\n\rHSL[%hslH, %hslS, %hslL]\n\rHSV[%hsvH, %hsvS, %hsvV]\n\r"
      "CMYK[%c, %m, %y, %k]\n\rL*a*b*[%cieL, %cieA, %cieB]\n\rXYZ[%cieX, %cieY, %cieZ]"));

  VPicker = new TVColorPicker(this);
  VPicker->setObjectName(QStringLiteral("VPicker"));
  VPicker->setGeometry(284, 10, 40, 270);
  VPicker->SetHintFormat(QStringLiteral("Value: %v"));
  VPicker->SetArrowPlacement(spBoth);
  VPicker->SetNewArrowStyle(true);
  // Set before the handlers are connected, so this starting color is not passed on to the wheel.
  VPicker->SetSelectedColor(clWhite);

  sedtHSVCircleH = AddPageNumberRow(this, 0, "sedtHSVCircleH", QStringLiteral("H: "), 360);
  sedtHSVCircleS = AddPageNumberRow(this, 1, "sedtHSVCircleS", QStringLiteral("S: "), 255);
  sedtHSVCircleV = AddPageNumberRow(this, 2, "sedtHSVCircleV", QStringLiteral("V: "), 255);

  // The wheel grows with the page in its own proportions; the value slider stays
  // beside it, as tall as it is.
  TAnchorLayout::Of(this).OnGrow = [this, wheel = HSVCircle->geometry(), slider = VPicker->geometry()](QSize Growth) {
    const QRect w = AspectRect(wheel.size(), AnchoredRect(wheel, akAll, Growth));
    HSVCircle->setGeometry(w);
    // QRect::right() is the last column inside, hence the + 1. The design gap is 284 - 274 - 1 = 9
    // pixels: a wheel grown to 300 by 324 at left 25 ends at 324, which puts the slider at 334
    // with a height of 270 + 324 - 270 = 324.
    VPicker->setGeometry(w.right() + 1 + (slider.left() - wheel.right() - 1), slider.top(), slider.width(),
                         slider.height() + w.height() - wheel.height());
  };

  HSVCircle->OnChange = [this](QObject* s) { HSVCircleChange(s); };
  VPicker->OnChange = [this](QObject* s) { VPickerChange(s); };
  sedtHSVCircleH->OnChange = [this](QObject* s) { sedtHSVCircleHChange(s); };
  sedtHSVCircleS->OnChange = [this](QObject* s) { sedtHSVCircleSChange(s); };
  sedtHSVCircleV->OnChange = [this](QObject* s) { sedtHSVCircleVChange(s); };
}

void THSVCirclePage::HSVCircleChange(QObject*) {
  // The slider gets hue and saturation here; a new value reaches it through the V field's handler
  // below.
  VPicker->SetHue(HSVCircle->Hue());
  VPicker->SetSaturation(HSVCircle->Saturation());
  sedtHSVCircleH->SetValue(HSVCircle->Hue());
  sedtHSVCircleS->SetValue(HSVCircle->Saturation());
  sedtHSVCircleV->SetValue(HSVCircle->Value());
  // Reported last, once the slider and the fields have taken the wheel's numbers.
  ReportColor(WheelColor());
}

// A new wheel reads clNone until its first selection, also after a typed H or S; the
// current color then takes the wheel's own numbers rather than "no color".
TColor THSVCirclePage::WheelColor() const {
  const TColor c = HSVCircle->SelectedColor();
  return c != clNone ? c : HSVToColor(HSVCircle->Hue(), HSVCircle->Saturation(), HSVCircle->Value());
}

void THSVCirclePage::ShowColor(TColor Color) {
  HSVCircle->SetSelectedColor(Color);
  // The value is taken from Color itself; if that moves the slider, VPickerChange hands it on to
  // the wheel.
  VPicker->SetValue(GetHSVVal(Color));
}

// Closes a circle of wheel, V field and slider, which comes to rest because setting an unchanged
// value must not notify again.
void THSVCirclePage::VPickerChange(QObject*) { HSVCircle->SetValue(VPicker->Value()); }

void THSVCirclePage::sedtHSVCircleHChange(QObject*) { HSVCircle->SetHue(sedtHSVCircleH->Value()); }

void THSVCirclePage::sedtHSVCircleSChange(QObject*) { HSVCircle->SetSaturation(sedtHSVCircleS->Value()); }

// The value reaches the wheel through the slider's change handler.
void THSVCirclePage::sedtHSVCircleVChange(QObject*) { VPicker->SetValue(sedtHSVCircleV->Value()); }

void THSVCirclePage::ReadSettings(const TSettingsReader& Settings) {
  HSVCircle->SetHue(Settings.Int("H", 0));
  HSVCircle->SetSaturation(Settings.Int("S", 0));
  VPicker->SetValue(Settings.Int("V", 0));  // reaches the wheel through the slider's handler
}

void THSVCirclePage::WriteSettings(TSettingsWriter& Settings) const {
  Settings.Int("H", HSVCircle->Hue());
  Settings.Int("S", HSVCircle->Saturation());
  // Taken from the slider, where ReadSettings puts it back.
  Settings.Int("V", VPicker->Value());
}
