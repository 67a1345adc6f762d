#pragma once
// The Image Picker page's extracted palette: the picture's dominant colors as a strip
// of swatches, the largest share first, each showing its share in percent (the hint
// gives its hex and share), and what can be done with them: Keep all (into the
// repository, one undoable step), Copy as CSS (custom properties) and Export... (any
// writable palette format). Made when the first palette is taken.

#include <QPushButton>
#include <QWidget>
#include <functional>
#include <vector>

#include "core/Palette.h"
#include "core/PaletteExtract.h"

// The swatches, in rows of at most kSwatchesPerRow equal cells.
class TExtractSwatches : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kSwatchesPerRow = 16;
  static constexpr int kRowHeight = 22;

  explicit TExtractSwatches(QWidget* Parent = nullptr);

  void SetColors(std::vector<TExtractedColor> Colors);
  const std::vector<TExtractedColor>& Colors() const { return colors_; }
  int Rows() const;
  // Cell Index's rectangle, and the cell at Point (-1 for none): one the inverse of the other.
  QRect CellRect(int Index) const;
  int CellAt(QPoint Point) const;

  // A press on a swatch, with its color.
  std::function<void(TColor Color)> OnSwatchClick;

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void mousePressEvent(QMouseEvent* Event) override;
  bool event(QEvent* Event) override;

 private:
  std::vector<TExtractedColor> colors_;
};

class TExtractPanel : public QWidget {
  Q_OBJECT
 public:
  explicit TExtractPanel(QWidget* Parent = nullptr);

  TExtractSwatches* Swatches = nullptr;
  QPushButton* btnKeepAll = nullptr;
  QPushButton* btnCopyCss = nullptr;
  QPushButton* btnExport = nullptr;

  // Shows Colors; Title names the palette in exported files.
  void SetColors(std::vector<TExtractedColor> Colors, const QString& Title);
  // The height the panel needs for its colors at its width.
  int NeededHeight() const;

  // The colors as a palette, each named by its nearest color name.
  TPalette Palette() const;
  QString CssText() const;

  // Handlers; failures are raised as exceptions with the user's message.
  void btnCopyCssClick(QObject* Sender);
  void btnExportClick(QObject* Sender);

  std::function<void(TColor Color)> OnSwatchClick;
  // Keep all: the colors in order.
  std::function<void(const std::vector<TColor>& Colors)> OnKeepAll;

 protected:
  void resizeEvent(QResizeEvent* Event) override;

 private:
  void LayOut();
  QString title_;
};
