/*
 * Ties a combined color picker to three number fields so that a change in either reaches the
 * other, and reports the picker's color as the page's color. The picker holds the page's state:
 * the fields write into it, its change handler copies its numbers back to them, and the settings
 * are read into and written from it alone. A color that comes from outside goes to the picker
 * first and to the fields last.
 */
#include "app/SLHBoxPage.h"

#include "app/PageParts.h"
#include "pickers/SLHColorPicker.h"
#include "platform/Anchors.h"
#include "platform/SpinEdit.h"
#include "swatches/mbColorPreview.h"

TSLHBoxPage::TSLHBoxPage(TmbColorPreview& Preview, QWidget* Parent) : TPickerPage(Preview, Parent) {
  SLHBox = new TSLHColorPicker(this);
  SLHBox->setObjectName(QStringLiteral("SLHBox"));
  SLHBox->setGeometry(25, 10, 300, 270);
  SLHBox->SetHPickerHintFormat(QStringLiteral("Hue: %h"));
  SLHBox->SetSLPickerHintFormat(QStringLiteral("S: %s L: %l\rHex: %hex"));

  sedtSLHBoxS = AddPageNumberRow(this, 0, "sedtSLHBoxS", QStringLiteral("S: "), 255);
  sedtSLHBoxL = AddPageNumberRow(this, 1, "sedtSLHBoxL", QStringLiteral("L: "), 255);
  sedtSLHBoxH = AddPageNumberRow(this, 2, "sedtSLHBoxH", QStringLiteral("H: "), 360);
  // The square and its slider take the room the page grows by.
  TAnchorLayout::Of(this).Anchor(SLHBox, akAll);

  // The handlers are attached last, when all four controls exist, because each handler reads both
  // the picker and a field.
  SLHBox->OnChange = [this](QObject* s) { SLHBoxChange(s); };
  sedtSLHBoxS->OnChange = [this](QObject* s) { sedtSLHBoxSChange(s); };
  sedtSLHBoxL->OnChange = [this](QObject* s) { sedtSLHBoxLChange(s); };
  sedtSLHBoxH->OnChange = [this](QObject* s) { sedtSLHBoxHChange(s); };
}

void TSLHBoxPage::SLHBoxChange(QObject*) {
  ReportColor(SLHBox->SelectedColor());
  if (sedtSLHBoxS->Value() != SLHBox->Saturation()) sedtSLHBoxS->SetValue(SLHBox->Saturation());
  if (sedtSLHBoxL->Value() != SLHBox->Luminance()) sedtSLHBoxL->SetValue(SLHBox->Luminance());
  if (sedtSLHBoxH->Value() != SLHBox->Hue()) sedtSLHBoxH->SetValue(SLHBox->Hue());
}

// The square reads the color as hue, saturation and value; the composite and the
// number fields take the square's own numbers, so that the fields, the marker and
// the color agree and typing the fields back gives the marked color.
void TSLHBoxPage::ShowColor(TColor Color) {
  SLHBox->SetSelectedColor(Color);
  const TSLColorPicker& square = *SLHBox->SLPicker();
  SLHBox->SetHue(square.Hue());
  SLHBox->SetSaturation(square.Saturation());
  SLHBox->SetLuminance(square.Luminance());
  // The picker already holds these numbers, so a field that raises its handler here finds them
  // equal and writes nothing back: with the hue at 210, sedtSLHBoxHChange compares 210 with 210.
  sedtSLHBoxS->SetValue(SLHBox->Saturation());
  sedtSLHBoxL->SetValue(SLHBox->Luminance());
  sedtSLHBoxH->SetValue(SLHBox->Hue());
}

void TSLHBoxPage::sedtSLHBoxSChange(QObject*) {
  if (sedtSLHBoxS->Value() != SLHBox->Saturation()) SLHBox->SetSaturation(sedtSLHBoxS->Value());
}

void TSLHBoxPage::sedtSLHBoxLChange(QObject*) {
  if (sedtSLHBoxL->Value() != SLHBox->Luminance()) SLHBox->SetLuminance(sedtSLHBoxL->Value());
}

void TSLHBoxPage::sedtSLHBoxHChange(QObject*) {
  if (sedtSLHBoxH->Value() != SLHBox->Hue()) SLHBox->SetHue(sedtSLHBoxH->Value());
}

// A missing key counts as 0. Only the picker is set here; the fields take its numbers in
// SLHBoxChange.
void TSLHBoxPage::ReadSettings(const TSettingsReader& Settings) {
  SLHBox->SetSaturation(Settings.Int("S", 0));
  SLHBox->SetLuminance(Settings.Int("L", 0));
  SLHBox->SetHue(Settings.Int("H", 0));
}

void TSLHBoxPage::WriteSettings(TSettingsWriter& Settings) const {
  Settings.Int("S", SLHBox->Saturation());
  Settings.Int("L", SLHBox->Luminance());
  Settings.Int("H", SLHBox->Hue());
}
