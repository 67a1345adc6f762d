// A grid far taller than its scrolling area (a long palette) draws only the rows in
// view: its off-screen image stays the size of the view, and what it shows there is
// pixel for pixel what a whole drawing of the grid has at that place.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>

#include "swatches/mbColorPalette.h"

namespace {

struct TBandPalette : TmbColorPalette {
  using TmbColorPalette::PaintedArea;
  using TmbColorPalette::TmbColorPalette;
};

}  // namespace

TEST(ColorPaletteBand, ALongGridDrawsOnlyTheRowsInView) {
  for (TCellStyle style : {csDefault, csCorel}) {
    SCOPED_TRACE(style);
    QScrollArea area;
    area.resize(220, 200);
    area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* grid = new TBandPalette;
    grid->SetCellStyle(style);
    grid->setGeometry(0, 0, 198, 18);
    grid->SetAutoHeight(true);
    QStringList colors;
    for (int i = 0; i < 20000; ++i) colors << QString::number((i * 2654435761u) & 0xFFFFFF);
    grid->SetColors(colors);
    area.setWidget(grid);
    area.show();
    ASSERT_EQ(grid->height(), (20000 + 10) / 11 * 18);

    const QImage whole = grid->RenderAt(1.0);  // every row, drawn at once
    for (int pos : {0, 9000, 12345, area.verticalScrollBar()->maximum()}) {
      SCOPED_TRACE(pos);
      area.verticalScrollBar()->setValue(pos);
      grid->repaint();
      QApplication::processEvents();
      // The band: the rows in view, a row's worth of rounding at each end.
      const QRect band = grid->PaintedArea();
      EXPECT_LE(band.height(), area.viewport()->height() + 2 * 18);
      EXPECT_LE(band.top(), pos);
      EXPECT_GE(band.bottom(), pos + area.viewport()->height() - 1);

      const QImage view = area.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
      EXPECT_EQ(view.copy(0, 0, grid->width(), view.height()), whole.copy(0, pos, grid->width(), view.height()));
    }
  }
}
