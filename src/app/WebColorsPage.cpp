#include "app/WebColorsPage.h"

#include <QStringList>

#include "core/WebColors.h"
#include "swatches/mbColorPalette.h"
#include "swatches/mbColorPreview.h"

TWebColorsPage::TWebColorsPage(TmbColorPreview& Preview, QWidget* Parent) : QWidget(Parent), preview_(Preview) {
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
  preview_.SetColor(WebCols->SelectedColor());
}
