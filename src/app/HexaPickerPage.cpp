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

  // The honeycomb grows with the page in its own proportions.
  TAnchorLayout& anchors = TAnchorLayout::Of(this);
  anchors.OnGrow = [this, design = HexaPicker->geometry()](QSize Growth) {
    HexaPicker->setGeometry(AspectRect(design.size(), AnchoredRect(design, akAll, Growth)));
  };
}

void THexaPickerPage::HexaPickerChange(QObject*) { ReportColor(HexaPicker->SelectedColor()); }

// The picker selects the cell of that color, or no cell.
void THexaPickerPage::ShowColor(TColor Color) { HexaPicker->SetSelectedColor(Color); }
