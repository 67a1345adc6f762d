#pragma once
// A grid of square color cells the user picks from with the mouse or the arrow keys.
//
// The cells are the entries of Colors, each the text form of a color (TextToColor):
// a constant name, a decimal or "$" hexadecimal number, or one of the marker cells
// "clCustom" (frame only) and "clTransparent" (a transparency glyph). The grid can
// sort its colors by any channel of the color models and load palette files.
//
// Each cell's color is read from its text once, when it is assigned; a palette given
// as colors (SetColorValues, SetPalette) keeps no text at all, and its names are held
// in one store, so a palette of millions of colors stays small.

#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/Color.h"
#include "core/PalUtils.h"
#include "core/Palette.h"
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

  // The cells' texts in display order. Assigning pads with "clNone" up to MinColors,
  // cuts to MaxColors (when above 0), then lays out and sorts.
  QStringList Colors() const;
  void SetColors(const QStringList& Value);
  // Cells given as colors (clCustom and clTransparent are the markers), kept as they
  // are; their texts are made when Colors asks for them: decimal numbers when Decimal,
  // else ColorToText. Names become ColorNames. Pads, cuts and sorts as SetColors (a
  // padded cell is clNone).
  void SetColorValues(std::vector<TColor> Values, TPaletteNames Names, bool Decimal);
  // The number of cells, and the first cell holding the color Value (a cell whose
  // text is no color holds none), or -1.
  int ColorCount() const { return static_cast<int>(cells_.size()); }
  int IndexOfColor(TColor Value) const;
  // The cells' colors, as read from their texts (clBlack for a text that is none).
  const std::vector<TColor>& ColorValues() const { return cells_; }
  // Optional hint text per cell, by index; cut to MaxColors, never padded.
  QStringList ColorNames() const;
  void SetColorNames(const QStringList& Value);
  // One of them, empty beyond the last; and how many there are.
  QString ColorName(int Index) const;
  int ColorNameCount() const { return static_cast<int>(names_.size()); }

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

  // Loads a palette file by its extension (".pal", ".aco", ".act", any case; a file
  // whose content declares another format is refused too): the colors replace the
  // cells (MinColors and MaxColors do not apply) and the names of a swatch file become
  // ColorNames. Any failure raises and leaves the grid as it was. Reading gives an
  // empty text: the grid keeps no file name.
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
  // After new cells were assigned: padded, cut, laid out and sorted.
  void CellsAssigned();
  // What a cell holds; a text cell may hold no color at all.
  enum TCellKind : std::uint8_t { ckColor, ckCustom, ckTransparent, ckEmpty, ckNoColor };
  static TCellKind KindOfValue(TColor Value);
  void AppendText(const QString& Text);
  void AppendValue(TColor Value);
  void RemoveLastCell();
  QString CellText(int Index) const;
  // Cell is the list index, Index the place in the grid.
  void DrawCell(int Cell, TRect R, int Index);
  void DrawFrame(TRect& R, int Index);
  void DrawTransparentGlyph(const TRect& R);
  void ComputeCellState(int Index);
  TColor CellColor(int Index) const;
  void SelColorChanged();

  std::vector<TColor> cells_;       // each cell's color, read once
  std::vector<TCellKind> kinds_;    // one per cell
  bool textCells_ = true;           // the cells were given as texts, kept in texts_
  QStringList texts_;
  bool decimalTexts_ = false;       // texts of cells given as colors: decimal, else ColorToText
  TPaletteNames names_;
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
