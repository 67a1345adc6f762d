/*
 * Keeps named colors in Colors and paints a swatch and a caption for each row. The text items of
 * the base list mirror the names through UpdateItems, so adding or deleting with Refresh false
 * leaves the two out of step until it is called. Typed characters gather in search_, FindEntry
 * turns them into a row, and OnClick tells the owner. MouseMove records the pointer position that
 * CMHintShow later uses to find the row whose hint is due.
 */
#include "swatches/mbColorList.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cctype>

#include "core/Exceptions.h"
#include "core/HintFormat.h"
#include "core/RGBHSLUtils.h"
#include "platform/Chrome.h"
#include "swatches/mbColorPreview.h"

namespace {

constexpr int kDefaultItemHeight = 48;

TRect Inset(const TRect& R, int K) { return TRect{R.Left + K, R.Top + K, R.Right - K, R.Bottom - K}; }

void Fill(TCanvas& C, const TRect& R, TColor Color) {
  C.Brush.Style = bsSolid;
  C.Brush.Color = Color;
  C.FillRect(R);
}

// The theme's frame of an edit box on R.
void DrawThemedEditFrame(QImage& Target, const TRect& R, const QWidget* Widget) {
  QPainter p(&Target);
  QStyleOptionFrame opt;
  opt.rect = QRect(R.Left, R.Top, R.Width(), R.Height());
  opt.state = QStyle::State_Enabled | QStyle::State_Sunken;
  opt.lineWidth = 1;
  opt.midLineWidth = 0;
  opt.palette = Widget->palette();
  Widget->style()->drawPrimitive(QStyle::PE_FrameLineEdit, &opt, &p, Widget);
}

// A one-pixel sunken edge on R's border: shadow top and left, highlight bottom and right.
void DrawSunkenOuter(TCanvas& C, const TRect& R) {
  // The shadow lines stop one pixel short, which leaves the top right and bottom left corners to
  // the highlight.
  Fill(C, TRect{R.Left, R.Top, R.Right - 1, R.Top + 1}, clBtnShadow);
  Fill(C, TRect{R.Left, R.Top, R.Left + 1, R.Bottom - 1}, clBtnShadow);
  Fill(C, TRect{R.Left, R.Bottom - 1, R.Right, R.Bottom}, clBtnHighlight);
  Fill(C, TRect{R.Right - 1, R.Top, R.Right, R.Bottom}, clBtnHighlight);
}

}  // namespace

QString ColorListHex(TColor Color) {
  return QString::asprintf("#%.2x%.2x%.2x", GetRValue(Color), GetGValue(Color), GetBValue(Color));
}

void TmbColorList::SetShowValues(bool Value) {
  if (showValues_ == Value) return;
  showValues_ = Value;
  viewport()->update();
}

int TmbColorList::FindEntry(const QString& Text, int From) const {
  const int n = ColorCount();
  if (n == 0 || Text.isEmpty()) return -1;
  From = std::clamp(From, 0, n - 1);
  QString hex = Text.startsWith(QLatin1Char('#')) ? Text.mid(1) : Text;
  // Up to six hex digits, with or without the leading #, qualify for the last pass; a lone #
  // leaves nothing to check and does not.
  bool isHex = !hex.isEmpty() && hex.size() <= 6;
  // The cast keeps the argument of isxdigit from being negative, which the function does not
  // allow.
  for (QChar ch : hex) isHex = isHex && std::isxdigit(static_cast<unsigned char>(ch.toLatin1()));
  hex = QLatin1Char('#') + hex.toLower();
  // The passes are the outer loop, so a better kind of match wins over a nearer one. With "Dark
  // Red" and "Red" searched for "red" from 0, the first pass skips entry 0 and returns 1, though
  // entry 0 holds the word too.
  for (int pass = 0; pass < 3; ++pass) {
    for (int k = 0; k < n; ++k) {
      // Wraps round the end: from 2 with 5 entries the order is 2, 3, 4, 0, 1.
      const int i = (From + k) % n;
      const TmbColor& e = Colors[static_cast<std::size_t>(i)];
      const bool hit = pass == 0   ? e.Name.startsWith(Text, Qt::CaseInsensitive)
                       : pass == 1 ? e.Name.contains(Text, Qt::CaseInsensitive)
                                   : isHex && ColorListHex(e.Value).startsWith(hex);
      if (hit) return i;
    }
  }
  return -1;
}

void TmbColorList::keyPressEvent(QKeyEvent* e) {
  const QString text = e->text();
  const bool typed = !text.isEmpty() && text.at(0).isPrint() &&
                     !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  // Arrows, Enter and shortcuts with Ctrl, Alt or Meta stay with the base list and leave the
  // search text as it is.
  if (!typed) {
    TCustomListBox::keyPressEvent(e);
    return;
  }
  // Before the first key the timer is not valid and its elapsed time has no meaning, so that is
  // tested first.
  if (!lastKey_.isValid() || lastKey_.elapsed() > 1000) search_.clear();
  lastKey_.start();
  // A blank starts no search: it is a key of its own to the list.
  if (search_.isEmpty() && text == QStringLiteral(" ")) {
    TCustomListBox::keyPressEvent(e);
    return;
  }
  // A blank gets here once a search has begun, so a name of two words can be typed whole.
  search_ += text;
  // The first letter looks past the selected entry, so typing it again steps on; more
  // letters refine the match from the selected entry on.
  const int from = std::max(0, ItemIndex()) + (search_.size() == 1 ? 1 : 0);
  const int i = FindEntry(search_, from);
  // A miss keeps the selection but also keeps the text, so adding letters cannot match either; the
  // next search starts after the pause.
  if (i >= 0) {
    SetItemIndex(i);
    if (OnClick) OnClick(this);
  }
  e->accept();
}

QString TmbColorList::AccessibleValue() const {
  const int i = ItemIndex();
  if (i < 0 || i >= ColorCount()) return QString();
  const TmbColor& c = Colors[static_cast<std::size_t>(i)];
  return c.Name + QStringLiteral(", ") + AccessibleColorText(c.Value);
}

TmbColorList::TmbColorList(QWidget* Parent) : TCustomListBox(Parent) {
  setAccessibleName(QStringLiteral("Colors"));
  // Every HSL value of the program (hints, sorting, number fields) uses these scales.
  SetHSLScale(kPickerHSLScale);
  SetItemHeight(kDefaultItemHeight);
  SetIntegralHeight(true);
}

// Item k takes the name of entry k. The color values are not copied: drawing and hints read them
// from Colors.
void TmbColorList::UpdateItems() {
  QStringList names;
  names.reserve(static_cast<qsizetype>(Colors.size()));
  for (const TmbColor& c : Colors) names.append(c.Name);
  SetItems(names);
}

// With Refresh false, many entries can be added and the items rebuilt once at the end by
// UpdateItems.
void TmbColorList::AddColor(const QString& Name, TColor Value, bool Refresh) {
  Colors.push_back(TmbColor{Name, Value});
  if (Refresh) UpdateItems();
}

void TmbColorList::ClearColors() {
  Colors.clear();
  UpdateItems();
}

void TmbColorList::DeleteColor(int Index, bool Refresh) {
  // No index is valid for an empty list; testing for that first gives the case a message of its
  // own.
  if (Colors.empty()) throw EListError("There's nothing to delete! The length of the array is 0.");
  if (Index < 0 || Index >= ColorCount())
    throw EListError(QString::asprintf("List index out of bounds (%d)", Index).toStdString());
  Colors.erase(Colors.begin() + Index);
  if (Refresh) UpdateItems();
}

void TmbColorList::SetThemedSwatches(bool Value) {
  if (themed_ == Value) return;
  themed_ = Value;
  viewport()->update();
}

void TmbColorList::DrawSwatch(const TRect& S, TColor Value, bool Selected) {
  TCanvas& c = Canvas();
  if (themed_) {
    DrawThemedEditFrame(*c.Target(), S, this);
    if (Selected) {
      // Each fill covers the middle of the one before, so the two blends remain as rings one pixel
      // wide around the plain color. The order must run from the outside in.
      Fill(c, Inset(S, 2), Blend(Value, clBlack, 80));
      Fill(c, Inset(S, 3), Blend(Value, clBlack, 90));
      Fill(c, Inset(S, 4), Value);
    } else {
      Fill(c, Inset(S, 2), Value);
    }
    return;
  }
  if (Selected) {
    c.Pen.Color = clBackground;
    c.Brush.Style = bsSolid;
    c.Brush.Color = clWindow;
    c.Rectangle(S);
    Fill(c, Inset(S, 2), Blend(Value, clBlack, 75));
    Fill(c, Inset(S, 3), Blend(Value, clBlack, 87));
    Fill(c, Inset(S, 4), Value);
  } else {
    // The sunken edge takes the outermost pixel and the outlined box starts two pixels in, so one
    // pixel of the row's own fill shows between them.
    DrawSunkenOuter(c, S);
    c.Pen.Color = ChromeColor(clBlack, this);
    c.Brush.Style = bsSolid;
    c.Brush.Color = Value;
    c.Rectangle(Inset(S, 2));
  }
}

void TmbColorList::DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) {
  if (Colors.empty() || Index < 0 || Index >= ColorCount()) return;
  TCanvas& c = Canvas();
  const bool sel = (State & odSelected) != 0;
  const int h = ItemHeight();
  const TmbColor& e = Colors[static_cast<std::size_t>(Index)];

  Fill(c, Rect, sel ? clHighlight : clBtnFace);
  // The bottom pixel line of the row is painted over as a separator, on selected rows too.
  Fill(c, TRect{Rect.Left, Rect.Bottom - 1, Rect.Right, Rect.Bottom}, clWindow);

  // At the default height of 48 this is a square of 36 pixels, from 6 to 42, which leaves 6 pixels
  // before the caption at 48.
  DrawSwatch(TRect{Rect.Left + 6, Rect.Top + 6, Rect.Left + h - 6, Rect.Top + h - 6}, e.Value, sel);

  QFont font = c.Font;
  font.setBold(true);
  // Entries added without a refresh may have no text item yet; their own name stands in.
  QString text = Index < Count() ? Items()[Index] : e.Name;
  const int d = (h - QFontMetrics(font).height()) / 2;
  TRect caption{Rect.Left + h, Rect.Top + d, Rect.Right, Rect.Bottom - d};
  // Called before the value column is measured, so a font changed by the owner also applies there,
  // apart from its weight. The caption's top was worked out from the font as it was before the
  // call.
  if (OnDrawCaption) OnDrawCaption(this, Index, font, text, sel);
  c.FontColor = sel ? clHighlightText : clWindowText;
  c.Brush.Style = bsClear;
  if (showValues_) {
    // The value column: plain weight, right-aligned, the name cut before it.
    QFont plain = font;
    plain.setBold(false);
    const QString hex = ColorListHex(e.Value);
    const QFontMetrics fm(plain);
    const int hexWidth = fm.horizontalAdvance(hex);
    c.Font = plain;
    c.TextOut(caption.Right - 6 - hexWidth, Rect.Top + (h - fm.height()) / 2, hex);
    // Leaves 6 pixels at the right edge and 8 between the columns: for a hex text 50 wide, it
    // starts 56 from the right and the name ends at 64.
    caption.Right -= 6 + hexWidth + 8;
  }
  c.Font = font;
  c.TextOut(caption.Left, caption.Top,
            QFontMetrics(font).elidedText(text, Qt::ElideRight, std::max(0, caption.Width())));
  c.Brush.Style = bsSolid;
}

void TmbColorList::MouseMove(TShiftState Shift, int X, int Y) {
  TCustomListBox::MouseMove(Shift, X, Y);
  mx_ = X;
  my_ = Y;
}

bool TmbColorList::CMHintShow(THintInfo& HintInfo) {
  const QRect client = viewport()->rect();
  // Until the mouse has moved over the list, the stored position is -1, -1, which lies outside the
  // viewport and so names no row.
  if (ShowHint() && client.contains(mx_, my_)) {
    const int row = ItemAtPos(TPoint{mx_, my_});
    if (row >= 0 && row < ColorCount()) {
      HintInfo.ReshowTimeout = 2000;
      HintInfo.HideTimeout = 1000;
      const TmbColor& e = Colors[static_cast<std::size_t>(row)];
      bool handled = false;
      QString hint = HintInfo.HintStr;
      // The owner's text counts just when it sets handled; otherwise a change to hint is dropped
      // and the default text is used.
      if (OnGetHint) OnGetHint(row, hint, handled);
      if (handled)
        HintInfo.HintStr = QString::fromStdString(FormatHint(hint.toStdString(), e.Value));
      else if (showValues_)
        HintInfo.HintStr = e.Name + QStringLiteral("\n") + QString::fromStdString(FormatHint(DefaultHintFormat, e.Value));
      else
        HintInfo.HintStr = e.Name;
    }
  }
  // The base has the last word on showing the hint, and also gets the call, with HintStr
  // untouched, when no row is under the pointer.
  return TCustomListBox::CMHintShow(HintInfo);
}
