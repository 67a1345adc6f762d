#include "app/RGBBoxPage.h"

#include <QCheckBox>
#include <QComboBox>

#include "app/PageParts.h"
#include "pickers/BAxisColorPicker.h"
#include "pickers/BColorPicker.h"
#include "pickers/GAxisColorPicker.h"
#include "pickers/GColorPicker.h"
#include "pickers/RAxisColorPicker.h"
#include "pickers/RColorPicker.h"
#include "platform/Anchors.h"
#include "platform/SpinEdit.h"
#include "swatches/mbColorPreview.h"

namespace {

// The settings keys of each box's three channels.
constexpr const char* kChannelKeys[3][3] = {
    {"RBox R", "RBox G", "RBox B"}, {"GBox R", "GBox G", "GBox B"}, {"BBox R", "BBox G", "BBox B"}};

template <class Slider>
void SetUpSlider(Slider* s, const char* name, const QString& hint, TColor color) {
  s->setObjectName(QString::fromLatin1(name));
  s->setGeometry(282, 12, 40, 266);
  s->SetHintFormat(hint);
  s->SetArrowPlacement(spBoth);
  s->SetNewArrowStyle(true);
  s->SetSelectedColor(color);
}

}  // namespace

TRGBBoxPage::TRGBBoxPage(TmbColorPreview& Preview, QWidget* Parent) : TPickerPage(Preview, Parent) {
  RBox = new TRAxisColorPicker(this);
  GBox = new TGAxisColorPicker(this);
  BBox = new TBAxisColorPicker(this);
  RBox->setObjectName(QStringLiteral("RBox"));
  GBox->setObjectName(QStringLiteral("GBox"));
  BBox->setObjectName(QStringLiteral("BBox"));
  RBox->SetHintFormat(QStringLiteral("G: %g B: %b\rHex: %hex"));
  GBox->SetHintFormat(QStringLiteral("R: %r B: %b\rHex: %hex"));
  BBox->SetHintFormat(QStringLiteral("R: %r G: %g\rHex: %hex"));
  for (QWidget* box : {static_cast<QWidget*>(RBox), static_cast<QWidget*>(GBox), static_cast<QWidget*>(BBox)})
    box->setGeometry(25, 20, 255, 250);

  RPicker = new TRColorPicker(this);
  GPicker = new TGColorPicker(this);
  BPicker = new TBColorPicker(this);
  SetUpSlider(RPicker, "RPicker", QStringLiteral("Red: %r"), 8026879);   // 255, 122, 122
  SetUpSlider(GPicker, "GPicker", QStringLiteral("Green: %g"), 8060794); // 122, 255, 122
  SetUpSlider(BPicker, "BPicker", QStringLiteral("Blue: %b"), 16743034); // 122, 122, 255

  AddPageLabel(this, QStringLiteral("Box Type:"), 328, 32);
  cmbRGBBoxType = new QComboBox(this);
  cmbRGBBoxType->setObjectName(QStringLiteral("cmbRGBBoxType"));
  cmbRGBBoxType->addItems({QStringLiteral("Red"), QStringLiteral("Green"), QStringLiteral("Blue")});
  cmbRGBBoxType->setGeometry(328, 48, 59, 21);
  cmbRGBBoxType->setCurrentIndex(0);

  cbRGBBoxSafe = new QCheckBox(QStringLiteral("&Web"), this);
  cbRGBBoxSafe->setObjectName(QStringLiteral("cbRGBBoxSafe"));
  cbRGBBoxSafe->setGeometry(328, 150, 57, 17);

  sedtRGBBoxR = AddPageNumberRow(this, 0, "sedtRGBBoxR", QStringLiteral("R: "), 255);
  sedtRGBBoxG = AddPageNumberRow(this, 1, "sedtRGBBoxG", QStringLiteral("G: "), 255);
  sedtRGBBoxB = AddPageNumberRow(this, 2, "sedtRGBBoxB", QStringLiteral("B: "), 255);

  // The boxes take the room the page grows by; their sliders stay beside them, as tall
  // as they are, and the box type and "Web" stay at the top right.
  TAnchorLayout& anchors = TAnchorLayout::Of(this);
  for (QWidget* box : {static_cast<QWidget*>(RBox), static_cast<QWidget*>(GBox), static_cast<QWidget*>(BBox)})
    anchors.Anchor(box, akAll);
  for (QWidget* s : {static_cast<QWidget*>(RPicker), static_cast<QWidget*>(GPicker), static_cast<QWidget*>(BPicker)})
    anchors.Anchor(s, akTopRight | akBottom);
  anchors.AnchorWithin(QRect(326, 0, 100, 180), akTopRight);

  TRGBAxisColorPicker* boxes[] = {RBox, GBox, BBox};
  for (int i = 0; i < 3; ++i) {
    boxes[i]->OnMouseDown = [this, i](QObject*, TMouseButton, TShiftState, int, int) { boxPressed_[i] = true; };
    boxColor_[i] = boxes[i]->SelectedColor();
  }
  RBox->OnChange = [this](QObject* s) { RBoxChange(s); };
  GBox->OnChange = [this](QObject* s) { GBoxChange(s); };
  BBox->OnChange = [this](QObject* s) { BBoxChange(s); };
  RPicker->OnChange = [this](QObject* s) { RPickerChange(s); };
  GPicker->OnChange = [this](QObject* s) { GPickerChange(s); };
  BPicker->OnChange = [this](QObject* s) { BPickerChange(s); };
  // Only a choice by the user runs the handler; reading the settings runs it once.
  connect(cmbRGBBoxType, &QComboBox::activated, this, [this] { cmbRGBBoxTypeChange(cmbRGBBoxType); });
  connect(cbRGBBoxSafe, &QCheckBox::clicked, this, [this] { k(cbRGBBoxSafe); });
  sedtRGBBoxR->OnChange = [this](QObject* s) { sedtRGBBoxRChange(s); };
  sedtRGBBoxG->OnChange = [this](QObject* s) { sedtRGBBoxGChange(s); };
  sedtRGBBoxB->OnChange = [this](QObject* s) { sedtRGBBoxBChange(s); };
}

void TRGBBoxPage::BoxChanged(int Box, TColor Color, int R, int G, int B) {
  // A box reports on every paint; only a color it did not report before, or a
  // press on it, is the user's choice.
  if (Color != boxColor_[Box] || boxPressed_[Box]) {
    boxColor_[Box] = Color;
    boxPressed_[Box] = false;
    ReportColor(Color);
  }
  sedtRGBBoxR->SetValue(R);
  sedtRGBBoxG->SetValue(G);
  sedtRGBBoxB->SetValue(B);
}

void TRGBBoxPage::RBoxChange(QObject*) {
  BoxChanged(0, RBox->SelectedColor(), RBox->RValue(), RBox->GValue(), RBox->BValue());
}

void TRGBBoxPage::GBoxChange(QObject*) {
  BoxChanged(1, GBox->SelectedColor(), GBox->RValue(), GBox->GValue(), GBox->BValue());
}

void TRGBBoxPage::BBoxChange(QObject*) {
  BoxChanged(2, BBox->SelectedColor(), BBox->RValue(), BBox->GValue(), BBox->BValue());
}

void TRGBBoxPage::TakeBoxColors() {
  boxColor_[0] = RBox->SelectedColor();
  boxColor_[1] = GBox->SelectedColor();
  boxColor_[2] = BBox->SelectedColor();
}

// Coming into view repaints the visible box, which is no choice of the user's.
void TRGBBoxPage::showEvent(QShowEvent* Event) {
  TakeBoxColors();
  TPickerPage::showEvent(Event);
}

// Every box shows the color, so switching the box type keeps it.
void TRGBBoxPage::ShowColor(TColor Color) {
  const int rgb[3] = {GetRValue(Color), GetGValue(Color), GetBValue(Color)};
  for (int box = 0; box < 3; ++box)
    for (int channel = 0; channel < 3; ++channel) SetBoxChannel(box, channel, rgb[channel]);
  TakeBoxColors();
  // The fields at once, not only from the box's next paint.
  sedtRGBBoxR->SetValue(rgb[0]);
  sedtRGBBoxG->SetValue(rgb[1]);
  sedtRGBBoxB->SetValue(rgb[2]);
}

void TRGBBoxPage::SetBoxChannel(int Box, int Channel, int Value) {
  if (Channel == Box) {
    // The fixed channel goes through the box's slider, which passes it on to the box.
    if (Box == 0) RPicker->SetRed(Value);
    else if (Box == 1) GPicker->SetGreen(Value);
    else BPicker->SetBlue(Value);
    return;
  }
  TRGBAxisColorPicker* const boxes[] = {RBox, GBox, BBox};
  TRGBAxisColorPicker* box = boxes[Box];
  if (Channel == 0) box->SetRValue(Value);
  else if (Channel == 1) box->SetGValue(Value);
  else box->SetBValue(Value);
}

int TRGBBoxPage::BoxChannel(int Box, int Channel) const {
  if (Channel == Box) return Box == 0 ? RPicker->Red() : Box == 1 ? GPicker->Green() : BPicker->Blue();
  const TRGBAxisColorPicker* const boxes[] = {RBox, GBox, BBox};
  const TRGBAxisColorPicker* box = boxes[Box];
  return Channel == 0 ? box->RValue() : Channel == 1 ? box->GValue() : box->BValue();
}

void TRGBBoxPage::RPickerChange(QObject*) { RBox->SetRValue(RPicker->Red()); }
void TRGBBoxPage::GPickerChange(QObject*) { GBox->SetGValue(GPicker->Green()); }
void TRGBBoxPage::BPickerChange(QObject*) { BBox->SetBValue(BPicker->Blue()); }

void TRGBBoxPage::cmbRGBBoxTypeChange(QObject*) {
  const int shown = cmbRGBBoxType->currentIndex();
  if (shown < 0 || shown > 2) return;
  RBox->setVisible(shown == 0);
  RPicker->setVisible(shown == 0);
  GBox->setVisible(shown == 1);
  GPicker->setVisible(shown == 1);
  BBox->setVisible(shown == 2);
  BPicker->setVisible(shown == 2);
}

void TRGBBoxPage::k(QObject*) {
  const bool web = cbRGBBoxSafe->isChecked();
  RBox->SetWebSafe(web);
  GBox->SetWebSafe(web);
  BBox->SetWebSafe(web);
  RPicker->SetWebSafe(web);
  GPicker->SetWebSafe(web);
  BPicker->SetWebSafe(web);
}

// A number field sets its channel on the box of the chosen type; with no type chosen,
// on none.
void TRGBBoxPage::FieldChanged(int Channel, int Value) {
  const int box = cmbRGBBoxType->currentIndex();
  if (box >= 0 && box < 3) SetBoxChannel(box, Channel, Value);
}

void TRGBBoxPage::sedtRGBBoxRChange(QObject*) { FieldChanged(0, sedtRGBBoxR->Value()); }
void TRGBBoxPage::sedtRGBBoxGChange(QObject*) { FieldChanged(1, sedtRGBBoxG->Value()); }
void TRGBBoxPage::sedtRGBBoxBChange(QObject*) { FieldChanged(2, sedtRGBBoxB->Value()); }

void TRGBBoxPage::ReadSettings(const TSettingsReader& Settings) {
  for (int box = 0; box < 3; ++box)
    for (int channel = 0; channel < 3; ++channel)
      SetBoxChannel(box, channel, Settings.Int(kChannelKeys[box][channel], 0));
  // An index outside the three items leaves the combo box without selection, and
  // every box visible; otherwise only the stored type's box and slider stay visible.
  cmbRGBBoxType->setCurrentIndex(Settings.Int("Type", 0));
  cmbRGBBoxTypeChange(cmbRGBBoxType);
}

void TRGBBoxPage::WriteSettings(TSettingsWriter& Settings) const {
  for (int box = 0; box < 3; ++box)
    for (int channel = 0; channel < 3; ++channel) Settings.Int(kChannelKeys[box][channel], BoxChannel(box, channel));
  Settings.Int("Type", cmbRGBBoxType->currentIndex());
}
