#include "app/SLHBoxPage.h"

#include "app/PageParts.h"
#include "pickers/SLHColorPicker.h"
#include "platform/SpinEdit.h"
#include "swatches/mbColorPreview.h"

TSLHBoxPage::TSLHBoxPage(TmbColorPreview& Preview, QWidget* Parent) : QWidget(Parent), preview_(Preview) {
  SLHBox = new TSLHColorPicker(this);
  SLHBox->setObjectName(QStringLiteral("SLHBox"));
  SLHBox->setGeometry(25, 10, 300, 270);
  SLHBox->SetHPickerHintFormat(QStringLiteral("Hue: %h"));
  SLHBox->SetSLPickerHintFormat(QStringLiteral("S: %s L: %l\rHex: %hex"));

  sedtSLHBoxS = AddPageSpinEdit(this, "sedtSLHBoxS", 344, 201, 255);
  AddPageLabel(this, QStringLiteral("S: "), 328, 205);
  sedtSLHBoxL = AddPageSpinEdit(this, "sedtSLHBoxL", 344, 225, 255);
  AddPageLabel(this, QStringLiteral("L: "), 328, 229);
  sedtSLHBoxH = AddPageSpinEdit(this, "sedtSLHBoxH", 344, 249, 360);
  AddPageLabel(this, QStringLiteral("H: "), 328, 253);

  SLHBox->OnChange = [this](QObject* s) { SLHBoxChange(s); };
  sedtSLHBoxS->OnChange = [this](QObject* s) { sedtSLHBoxSChange(s); };
  sedtSLHBoxL->OnChange = [this](QObject* s) { sedtSLHBoxLChange(s); };
  sedtSLHBoxH->OnChange = [this](QObject* s) { sedtSLHBoxHChange(s); };
}

void TSLHBoxPage::SLHBoxChange(QObject*) {
  preview_.SetColor(SLHBox->SelectedColor());
  if (sedtSLHBoxS->Value() != SLHBox->Saturation()) sedtSLHBoxS->SetValue(SLHBox->Saturation());
  if (sedtSLHBoxL->Value() != SLHBox->Luminance()) sedtSLHBoxL->SetValue(SLHBox->Luminance());
  if (sedtSLHBoxH->Value() != SLHBox->Hue()) sedtSLHBoxH->SetValue(SLHBox->Hue());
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
