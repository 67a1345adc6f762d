#pragma once
// A list box of named colors: each 48-pixel row shows a bevelled swatch of the
// color and the name in bold, cut with an ellipsis when too long. The entries
// (Colors) are the list's own; the visible text items are rebuilt from them by
// UpdateItems. Creating one sets the program-wide HSL scales to 360/255/255.

#include <QElapsedTimer>
#include <QFont>
#include <QString>
#include <functional>
#include <vector>

#include "core/Color.h"
#include "platform/ListBox.h"

struct TmbColor {
  QString Name;
  TColor Value = clBlack;
};

// Lets the owner change a row's caption or font before it is drawn.
using TDrawCaptionEvent =
    std::function<void(QObject* Sender, int AIndex, QFont& AFont, QString& AText, bool Selected)>;
// Lets the owner give a row's hint: set Handled and AHint, whose color placeholders
// are then filled in for the row's color.
using TGetHintEvent = std::function<void(int AIndex, QString& AHint, bool& Handled)>;

class TmbColorList : public TCustomListBox {
  Q_OBJECT
 public:
  explicit TmbColorList(QWidget* Parent = nullptr);

  // The entries in display order.
  std::vector<TmbColor> Colors;

  // Rebuilds the text items from the entries' names.
  void UpdateItems();
  void AddColor(const QString& Name, TColor Value, bool Refresh);
  void ClearColors();
  int ColorCount() const { return static_cast<int>(Colors.size()); }

  // A reader hears the selected entry's name and color.
  QString AccessibleValue() const override;
  // Raises EListError for an empty list or an index outside 0..ColorCount-1,
  // leaving the entries as they were.
  void DeleteColor(int Index, bool Refresh);

  // Rows as a palette's: the hex ("#rrggbb") in a column at the right of each row, and
  // a hint with the name and the color in the main models (off by default).
  bool ShowValues() const { return showValues_; }
  void SetShowValues(bool Value);

  // Type-to-find: the first entry from From on (wrapping) whose name starts with Text,
  // else whose name holds it, else whose hex starts with it ("#1e9", "1E9"); letter
  // case aside. -1 when none. Typing into the list selects that entry; a pause of a
  // second starts a new search.
  int FindEntry(const QString& Text, int From) const;

  // Swatch frames in the theme's edit-box look (default) or in plain 3-D edges.
  bool ThemedSwatches() const { return themed_; }
  void SetThemedSwatches(bool Value);

  TDrawCaptionEvent OnDrawCaption;
  TGetHintEvent OnGetHint;

 protected:
  void DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  bool CMHintShow(THintInfo& HintInfo) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void DrawSwatch(const TRect& S, TColor Value, bool Selected);

  int mx_ = -1;
  int my_ = -1;
  bool themed_ = true;
  bool showValues_ = false;
  QString search_;
  QElapsedTimer lastKey_;
};

// "#rrggbb" of a color's stored bytes, as the list's value column shows it.
QString ColorListHex(TColor Color);
