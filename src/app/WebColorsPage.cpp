#include "app/WebColorsPage.h"

#include <QStringList>

#include "core/PalUtils.h"
#include "core/WebColors.h"
#include "swatches/mbColorPalette.h"
#include "swatches/mbColorPreview.h"

TWebColorsPage::TWebColorsPage(TmbColorPreview& Preview, QWidget* Parent) : TPickerPage(Preview, Parent) {
  WebCols = new TmbColorPalette(this);
  WebCols->setObjectName(QStringLiteral("WebCols"));
  WebCols->setGeometry(24, 16, 324, 265);
  WebCols->SetHintFormat(QStringLiteral("RGB(%r, %g, %b)\rHex: %hex"));
  WebCols->SetCellStyle(csCorel);
  WebCols->SetShowHint(true);
  WebCols->OnMouseDown = [this](QObject* s, TMouseButton b, TShiftState sh, int x, int y) {
    WebColsMouseDown(s, b, sh, x, y);
  };
}

void TWebColorsPage::AddWebColors() {
  QStringList texts = WebCols->Colors();
  for (TColor c : WebColors()) texts.append(QString::number(c));
  WebCols->SetColors(texts);
}

void TWebColorsPage::WebColsMouseDown(QObject*, TMouseButton, TShiftState, int, int) {
  ReportColor(WebCols->SelectedColor());
}

// The cell of that color, or none. The cells hold decimal texts, so they are
// compared as colors.
void TWebColorsPage::ShowColor(TColor Color) {
  const QStringList& cells = WebCols->Colors();
  int found = -1;
  for (int i = 0; i < cells.size() && found < 0; ++i) {
    try {
      if (TextToColor(cells[i].toStdString()) == Color) found = i;
    } catch (const std::exception&) {
      // a cell that is no color matches nothing
    }
  }
  WebCols->SetSelectedCell(found);
}
