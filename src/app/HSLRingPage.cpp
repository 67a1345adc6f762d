/*
 * Keeps a hue ring, three number fields and the current color in step. A change of the ring
 * reports its color and fills the fields, while a typed number goes to the ring and returns
 * through the ring's handler. ShowColor brings in a color from outside.
 */
#include "app/HSLRingPage.h"

#include "app/PageParts.h"
#include "pickers/HSLRingPicker.h"
#include "platform/Anchors.h"
#include "platform/SpinEdit.h"
#include "swatches/mbColorPreview.h"

THSLRingPage::THSLRingPage(TmbColorPreview& Preview, QWidget* Parent) : TPickerPage(Preview, Parent) {
  HSLRing = new THSLRingPicker(this);
  HSLRing->setObjectName(QStringLiteral("HSLRing"));
  HSLRing->setGeometry(25, 10, 270, 270);
  HSLRing->SetRingPickerHintFormat(QStringLiteral("Hue: %h"));
  HSLRing->SetSLPickerHintFormat(QStringLiteral("S: %s L: %l\rHex: %hex"));

  sedtHSLRingH = AddPageNumberRow(this, 0, "sedtHSLRingH", QStringLiteral("H: "), 360);
  sedtHSLRingS = AddPageNumberRow(this, 1, "sedtHSLRingS", QStringLiteral("S: "), 255);
  sedtHSLRingL = AddPageNumberRow(this, 2, "sedtHSLRingL", QStringLiteral("L: "), 255);

  // The ring stays round as it grows with the page.
  TAnchorLayout::Of(this).OnGrow = [this, design = HSLRing->geometry()](QSize Growth) {
    // Computed from the rectangle captured at construction, not the current one, so rounding does
    // not build up over many resizes.
    HSLRing->setGeometry(AspectRect(design.size(), AnchoredRect(design, akAll, Growth)));
  };

  // Connected last: HSLRingChange uses all three fields, which must exist before the ring can
  // notify.
  HSLRing->OnChange = [this](QObject* s) { HSLRingChange(s); };
  sedtHSLRingH->OnChange = [this](QObject* s) { sedtHSLRingHChange(s); };
  sedtHSLRingS->OnChange = [this](QObject* s) { sedtHSLRingSChange(s); };
  sedtHSLRingL->OnChange = [this](QObject* s) { sedtHSLRingLChange(s); };
}

void THSLRingPage::HSLRingChange(QObject*) {
  // Reported before the fields are filled, since a field that changes calls back into the ring.
  ReportColor(HSLRing->SelectedColor());
  sedtHSLRingS->SetValue(HSLRing->Saturation());
  sedtHSLRingL->SetValue(HSLRing->Luminance());
  sedtHSLRingH->SetValue(HSLRing->Hue());
}

// As on the SLH Box page: the fields show the square's own numbers for the color.
void THSLRingPage::ShowColor(TColor Color) {
  HSLRing->SetSelectedColor(Color);
  const TSLColorPicker& square = *HSLRing->SLPicker();
  // The reference reads the square afresh on each line, after the setter before it has run.
  HSLRing->SetHue(square.Hue());
  HSLRing->SetSaturation(square.Saturation());
  HSLRing->SetLuminance(square.Luminance());
  sedtHSLRingH->SetValue(HSLRing->Hue());
  sedtHSLRingS->SetValue(HSLRing->Saturation());
  sedtHSLRingL->SetValue(HSLRing->Luminance());
}

void THSLRingPage::sedtHSLRingSChange(QObject*) { HSLRing->SetSaturation(sedtHSLRingS->Value()); }

void THSLRingPage::sedtHSLRingLChange(QObject*) { HSLRing->SetLuminance(sedtHSLRingL->Value()); }

void THSLRingPage::sedtHSLRingHChange(QObject*) { HSLRing->SetHue(sedtHSLRingH->Value()); }

void THSLRingPage::ReadSettings(const TSettingsReader& Settings) {
  // A missing key reads as 0. Going through the ring's setters lets changed values reach the
  // fields and the current color by way of HSLRingChange.
  HSLRing->SetHue(Settings.Int("H", 0));
  HSLRing->SetSaturation(Settings.Int("S", 0));
  HSLRing->SetLuminance(Settings.Int("L", 0));
}

void THSLRingPage::WriteSettings(TSettingsWriter& Settings) const {
  Settings.Int("H", HSLRing->Hue());
  Settings.Int("S", HSLRing->Saturation());
  Settings.Int("L", HSLRing->Luminance());
}
