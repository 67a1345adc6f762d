#pragma once
// The "Web Colors" page: a grid of the 216 web-safe colors, or of a palette chosen in
// the drop-down under it. Any mouse press on the grid makes the selected cell's color
// the current color (a left press selects the cell under the pointer first).
//
// The drop-down offers "Web-safe colors" (the grid as it always was), every palette
// in the GIMP, Inkscape and Krita palette folders (listed only when the drop-down is
// first opened or focused, never at start-up), then "Open palette file...". A palette
// shows its names in the cells' hints; one with more rows than fit scrolls.

#include <QComboBox>
#include <functional>
#include <vector>

#include "app/PickerPage.h"
#include "app/SettingsFile.h"
#include "platform/CustomControl.h"

class QScrollArea;
class TmbColorPreview;
class TmbColorPalette;

// A drop-down that lets its owner fill it when it is first opened or focused.
class TLazyComboBox : public QComboBox {
  Q_OBJECT
 public:
  using QComboBox::QComboBox;
  std::function<void()> OnFirstUse;  // called once

  void showPopup() override;

 protected:
  void focusInEvent(QFocusEvent* e) override;

 private:
  void Fill();
  bool filled_ = false;
};

class TWebColorsPage : public TPickerPage, public TPageSettings {
  Q_OBJECT
 public:
  // Preview holds the current color; it outlives the page.
  explicit TWebColorsPage(TmbColorPreview& Preview, QWidget* Parent = nullptr);

  // Its keys in its section of the settings file.
  void ReadSettings(const TSettingsReader& Settings) override;
  void WriteSettings(TSettingsWriter& Settings) const override;

  TmbColorPalette* WebCols = nullptr;
  QScrollArea* scrWebCols = nullptr;     // holds the grid; scrolls a long palette
  TLazyComboBox* cmbPalette = nullptr;  // what the grid shows

  // Adds the web-safe colors to the grid's cells, white first; their texts are decimal.
  void AddWebColors();

  // The palette file the grid shows, empty for the web-safe colors.
  const QString& PaletteFile() const { return paletteFile_; }
  // Shows the palette of FileName (empty: the web-safe colors), with no cell
  // selected. A file that cannot be read raises an error naming it and what is
  // wrong; the grid and the drop-down stay as they were.
  void LoadPalette(const QString& FileName);
  // LoadPalette for a stored choice: a palette that is gone or no longer reads gives
  // the web-safe colors, without an error.
  void RestorePalette(const QString& FileName);
  // Whether the palette folders have been listed into the drop-down.
  bool PalettesListed() const { return listed_; }

  void WebColsMouseDown(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

 protected:
  void ShowColor(TColor Color) override;

 private:
  void ListPalettes();
  void PaletteChosen(int Index);
  // The drop-down's entry for FileName (added after the listed ones when missing).
  int EntryOf(const QString& FileName);
  void ShowChoice();
  // Sizes the grid for its cells: the web-safe colors keep the grid's own size, a
  // palette grows it row by row inside the scrolling area.
  void FitGrid();
  void ScrollToSelection();

  std::vector<TColor> webColors_;
  QString paletteFile_;
  bool listed_ = false;
};
