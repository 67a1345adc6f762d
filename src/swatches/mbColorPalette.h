#pragma once
// A grid of square color cells the user picks from with the mouse or the arrow keys.
//
// The cells are the entries of Colors, each the text form of a color (TextToColor):
// a constant name, a decimal or "$" hexadecimal number, or one of the marker cells
// "clCustom" (frame only) and "clTransparent" (a transparency glyph). The grid can
// sort its colors by any channel of the color models and load palette files.

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>

#include "core/Color.h"
#include "core/PalUtils.h"
#include "platform/CustomControl.h"

enum TCellStyle {
  csDefault,  // separate framed swatches
  csCorel     // a joined grid with black lines
};
enum TTransparentStyle { tsPhotoshop, tsPhotoshop2, tsCorel, tsMicroangelo, tsNone };
enum TColorCellState { ccsNone, ccsOver, ccsDown, ccsChecked, ccsCheckedHover };

// Raised before a cell's content is painted; setting PaintingHandled skips the
// control's own content. Changing AStyle changes the grid's TransparentStyle.
using TPaintCellEvent = std::function<void(TCanvas& ACanvas, TRect ACellRect, TColor AColor, int Index,
                                           TColorCellState AState, TTransparentStyle& AStyle, bool& PaintingHandled)>;
// Left-button release over the grid; setting DontCheck restores the selection the
// press replaced.
using TCellClickEvent =
    std::function<void(TMouseButton Button, TShiftState Shift, int Index, TColor AColor, bool& DontCheck)>;
// The hint of the cell under the pointer (Index -1 and clNone when there is none);
// setting Handled makes HintStr the hint.
using TGetHintTextEvent = std::function<void(TColor AColor, int Index, QString& HintStr, bool& Handled)>;
using TArrowKeyEvent = std::function<void(int Key, TShiftState Shift)>;

class TmbColorPalette : public TCustomControl {
  Q_OBJECT
 public:
  explicit TmbColorPalette(QWidget* Parent = nullptr);

  // The cells in display order. Assigning pads with "clNone" up to MinColors, cuts
  // to MaxColors (when above 0), then lays out and sorts.
  const QStringList& Colors() const { return colors_; }
  void SetColors(const QStringList& Value);
  // Optional hint text per cell, by index; cut to MaxColors, never padded.
  const QStringList& ColorNames() const { return colorNames_; }
  void SetColorNames(const QStringList& Value);

  // Index of the selected cell, -1 for none. Values outside 0..count-1 give -1.
  int SelectedCell() const { return selectedCell_; }
  void SetSelectedCell(int Value);
  // The selected cell's color; without a selection, the last color assigned here
  // (clNone at first). Assigning selects the first cell whose text is ColorToText
  // of the value, ignoring letter case (matching is by text: "255" is not clRed).
  TColor SelectedColor() const;
  void SetSelectedColor(TColor Value);

  // A reader hears the selected cell's color.
  QAccessible::Role AccessibleRole() const override { return QAccessible::ColorChooser; }
  QString AccessibleValue() const override { return AccessibleColorText(SelectedColor()); }

  // Side of a cell in pixels, 1 and up (smaller values are ignored).
  int CellSize() const { return cellSize_; }
  void SetCellSize(int Value);
  // Height follows the number of rows.
  bool AutoHeight() const { return autoHeight_; }
  void SetAutoHeight(bool Value);
  // The list is padded with "clNone" up to MinColors (never above MaxColors when
  // that is set) and, with MaxColors above 0, cut to MaxColors.
  int MinColors() const { return minColors_; }
  void SetMinColors(int Value);
  int MaxColors() const { return maxColors_; }
  void SetMaxColors(int Value);
  // Automatic sort; going back to smNone keeps the current order.
  TSortMode SortMode() const { return sortMode_; }
  void SetSortMode(TSortMode Value);
  TSortOrder SortOrder() const { return sortOrder_; }
  void SetSortOrder(TSortOrder Value);
  TCellStyle CellStyle() const { return cellStyle_; }
  void SetCellStyle(TCellStyle Value);
  TTransparentStyle TransparentStyle() const { return transparentStyle_; }
  void SetTransparentStyle(TTransparentStyle Value);
  // Hint template with the placeholders of FormatHint.
  QString HintFormat() const { return hintFormat_; }
  void SetHintFormat(const QString& Value) { hintFormat_ = Value; }

  // Loads a palette file by its extension (".pal", ".aco", ".act", any case): the
  // colors replace the cells (MinColors and MaxColors do not apply) and the names of
  // a swatch file become ColorNames. Any failure raises and leaves the grid as it
  // was. Reading gives an empty text: the grid keeps no file name.
  QString Palette() const { return QString(); }
  void SetPalette(const QString& FileName);

  // Cells per row (Width div CellSize), the last index, and the cell under the
  // pointer (-1 for none).
  int Columns() const { return columns_; }
  int LastIndex() const { return lastIndex_; }
  int HotCell() const { return hotCell_; }
  // The cell an arrow key (VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN) moves the selection to.
  // Left and right wrap around the list; up from the top row goes to the previous
  // column on the last row that reaches it; down from the bottom goes to the next
  // column on the top row.
  int NextCell(int Key) const;
  // The cell index under a client point (-1 outside the client area); it may be
  // above LastIndex on an empty part of the last row.
  int CellAt(int X, int Y) const;

  TNotifyEvent OnSelColorChange;
  TNotifyEvent OnColorsChange;
  TPaintCellEvent OnPaintCell;
  TCellClickEvent OnCellClick;
  TGetHintTextEvent OnGetHintText;
  TArrowKeyEvent OnArrowKey;

 protected:
  void CreateWnd() override;
  void Paint() override;
  QRect PaintArea(const QRect& Exposed) const override;
  void Resize() override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  bool CNKeyDown(int& Key, TShiftState Shift) override;
  bool CMHintShow(THintInfo& HintInfo) override;
  void CMEnter() override;
  void CMExit() override;
  void CMMouseEnter() override;
  void CMMouseLeave() override;
  void changeEvent(QEvent* e) override;

 private:
  void Layout();
  void ApplySort();
  // One change of the list (an assignment, one entry padded, cut or sorted back
  // in): the last index follows and OnColorsChange is raised.
  void ListStep();
  // After a run of changes: the last index, layout and repaint once.
  void ListChanged();
  // Pads with clNone entries up to MinColors, one change per entry.
  void Pad();
  // Cuts entries from the end down to Count, one change per entry.
  void CutTo(int Count);
  void DrawCell(const QString& S, TRect R, int Index);
  void DrawFrame(TRect& R, int Index);
  void DrawTransparentGlyph(const TRect& R);
  void ComputeCellState(int Index);
  TColor CellColor(int Index) const;
  void SelColorChanged();

  QStringList colors_;
  QStringList colorNames_;
  int selectedCell_ = -1;
  TColor storedSelectedColor_ = clNone;
  int cellSize_ = 18;
  bool autoHeight_ = false;
  int minColors_ = 0;
  int maxColors_ = 0;
  TSortMode sortMode_ = smNone;
  TSortOrder sortOrder_ = soAscending;
  TCellStyle cellStyle_ = csDefault;
  TTransparentStyle transparentStyle_ = tsNone;
  QString hintFormat_ = QStringLiteral("RGB(%r, %g, %b)\rHex: %hex");

  int columns_ = 0;
  int lastIndex_ = -1;
  int hotCell_ = -1;
  bool mouseInside_ = false;
  bool buttonDown_ = false;
  int mouseState_ = 0;  // 0 pointer outside, 1 inside, 2 left button pressed
  int previousCell_ = -1;
  TColorCellState cellState_ = ccsNone;
  QImage background_;  // the band being painted, in the background color
  int bandTop_ = 0;
  bool hasEmptyEntry_ = false;     // while painting: the band's top row in the control's pixels
};
