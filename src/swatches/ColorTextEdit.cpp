#include "swatches/ColorTextEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

TColorTextEdit::TColorTextEdit(QWidget* Parent) : QLineEdit(Parent) {
  // A label's look: no frame or background until hovered or focused. The border is
  // always there (transparent) so the text does not move when it shows.
  setStyleSheet(QStringLiteral(
      "TColorTextEdit { border: 1px solid transparent; background: transparent; padding: 0px; }"
      "TColorTextEdit:hover, TColorTextEdit:focus { border: 1px solid palette(mid); background: palette(base); }"));
  setAttribute(Qt::WA_Hover);
  setText(ReadoutText(color_));
  setToolTip(QStringLiteral("Type a color: #rrggbb, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), "
                            "color() or a name; Enter applies, Escape reverts"));
}

QString TColorTextEdit::OutOfGamutText() { return QStringLiteral("outside sRGB: nearest shown"); }

QString TColorTextEdit::ReadoutText(TColor Color) {
  return QString::asprintf("Hex: #%.2x%.2x%.2x", GetRValue(Color), GetGValue(Color), GetBValue(Color));
}

QString TColorTextEdit::EditText() const {
  return QString::asprintf("#%.2x%.2x%.2x", GetRValue(color_), GetGValue(color_), GetBValue(color_));
}

void TColorTextEdit::SetColor(TColor Value) {
  color_ = Value;
  // A text the user is typing stays; otherwise the field shows the new color.
  if (!hasFocus()) setText(ReadoutText(color_));
  else if (!isModified()) Revert();
}

void TColorTextEdit::SetError(const QString& Value) {
  if (Value == error_) return;
  error_ = Value;
  if (OnErrorChange) OnErrorChange(this);
}

void TColorTextEdit::Revert() {
  setText(EditText());
  setModified(false);
  selectAll();
}

bool TColorTextEdit::ApplyText(const QString& Text) {
  const TColorText read = ParseColorText(Text.toStdString());
  if (!read.Ok) {
    SetError(QString::fromStdString(read.Error));
    return false;
  }
  // A color beyond sRGB is taken as the nearest sRGB color; the line under the field says so.
  SetError(read.OutOfGamut ? OutOfGamutText() : QString());
  if (OnColorText) OnColorText(this, read);
  return true;
}

void TColorTextEdit::focusInEvent(QFocusEvent* Event) {
  QLineEdit::focusInEvent(Event);
  if (Event->reason() == Qt::ActiveWindowFocusReason || Event->reason() == Qt::PopupFocusReason) return;
  Revert();
  // A click places the cursor after the focus arrives: select the text once it has.
  QTimer::singleShot(0, this, [this] {
    if (hasFocus() && !isModified()) selectAll();
  });
}

void TColorTextEdit::focusOutEvent(QFocusEvent* Event) {
  QLineEdit::focusOutEvent(Event);
  // Another window or the field's own menu taking the focus is no leaving.
  if (Event->reason() == Qt::ActiveWindowFocusReason || Event->reason() == Qt::PopupFocusReason) return;
  if (isModified()) ApplyText(text());
  setModified(false);
  setText(ReadoutText(color_));
}

void TColorTextEdit::ApplyPending() {
  if (!hasFocus() || !isModified()) return;
  if (ApplyText(text())) Revert();
}

void TColorTextEdit::keyPressEvent(QKeyEvent* Event) {
  switch (Event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (ApplyText(text())) Revert();
      Event->accept();
      return;
    case Qt::Key_Escape:
      SetError(QString());
      Revert();
      Event->accept();
      return;
    default:
      QLineEdit::keyPressEvent(Event);
  }
}
