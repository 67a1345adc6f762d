#include "app/HexaPickerPage.h"

#include "pickers/HexaColorPicker.h"
#include "platform/Anchors.h"
#include "swatches/mbColorPreview.h"

THexaPickerPage::THexaPickerPage(TmbColorPreview& Preview, QWidget* Parent) : TPickerPage(Preview, Parent) {
  HexaPicker = new THexaColorPicker(this);
  HexaPicker->setObjectName(QStringLiteral("HexaPicker"));
  HexaPicker->setGeometry(25, 10, 300, 270);
  HexaPicker->setMinimumSize(93, 85);
  HexaPicker->SetHintFormat(QStringLiteral("RGB(%r, %g, %b)\rHex: #%hex"));
  HexaPicker->SetNewArrowStyle(true);
  HexaPicker->SetIntensityText(QStringLiteral("Intensity"));
  HexaPicker->OnChange = [this](QObject* s) { HexaPickerChange(s); };

  // The honeycomb grows with the page in its own proportions, in the middle of the
  // room it has across (the page holds nothing else).
  TAnchorLayout::Of(this).OnGrow = [this, design = HexaPicker->geometry()](QSize Growth) {
    const QRect room = AnchoredRect(design, akAll, Growth);
    const QRect comb = AspectRect(design.size(), room);
    HexaPicker->setGeometry(comb.translated((room.width() - comb.width()) / 2, 0));
  };
}

void THexaPickerPage::HexaPickerChange(QObject*) { ReportColor(HexaPicker->SelectedColor()); }

// The picker selects the cell of that color, or no cell.
void THexaPickerPage::ShowColor(TColor Color) { HexaPicker->SetSelectedColor(Color); }

void THexaPickerPage::ReadSettings(const TSettingsReader& Settings) {
  HexaPicker->SetIntensity(Settings.Int("Intensity", 0));
  HexaPicker->SetSelectedColor(Settings.Int("Color", 0));
}

void THexaPickerPage::WriteSettings(TSettingsWriter& Settings) const {
  Settings.Int("Intensity", HexaPicker->Intensity());
  Settings.Int("Color", HexaPicker->SelectedColor());
}
