#include "platform/SpinEdit.h"

#include <QLineEdit>
#include <algorithm>

namespace {

// Whole number of the text, or false when the text is none (empty, "-", too long).
bool ParseWhole(const QString& Text, int& Out) {
  bool ok = false;
  const int v = Text.toInt(&ok, 10);
  if (ok) Out = v;
  return ok;
}

}  // namespace

TSpinEdit::TSpinEdit(QWidget* Parent) : QAbstractSpinBox(Parent) {
  setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  setAccelerated(true);
  // Keep the user's text as typed; range checks happen on leaving the edit.
  setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
  lineEdit()->setText(QStringLiteral("0"));
  shown_ = QStringLiteral("0");
  connect(lineEdit(), &QLineEdit::textChanged, this, [this](const QString& t) { TextChanged(t); });
}

void TSpinEdit::SetMinValue(int Value) {
  min_ = Value;
  if (max_ < min_) max_ = min_;
}

void TSpinEdit::SetMaxValue(int Value) {
  max_ = Value;
  if (min_ > max_) min_ = max_;
}

int TSpinEdit::Value() const {
  int v = 0;
  return ParseWhole(Text(), v) ? v : min_;
}

void TSpinEdit::SetValue(int Value) { ShowText(QString::number(Clamped(Value))); }

QString TSpinEdit::Text() const { return lineEdit()->text(); }

int TSpinEdit::Clamped(long long Value) const { return static_cast<int>(std::clamp<long long>(Value, min_, max_)); }

void TSpinEdit::ShowText(const QString& Text) {
  if (lineEdit()->text() == Text) return;
  lineEdit()->setText(Text);
}

void TSpinEdit::TextChanged(const QString& Text) {
  if (Text == shown_) return;
  shown_ = Text;
  if (OnChange) OnChange(this);
}

void TSpinEdit::stepBy(int Steps) {
  SetValue(Clamped(static_cast<long long>(Value()) + static_cast<long long>(Steps) * increment_));
  selectAll();
}

QValidator::State TSpinEdit::validate(QString& Input, int&) const {
  // Digits with an optional leading minus; anything else cannot be typed. Range is
  // not checked here: an out-of-range number stays as typed until focus leaves.
  for (qsizetype i = 0; i < Input.size(); ++i) {
    const QChar c = Input[i];
    if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9')) && !(i == 0 && c == QLatin1Char('-'))) return QValidator::Invalid;
  }
  return QValidator::Acceptable;
}

void TSpinEdit::fixup(QString&) const {}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const {
  if (isReadOnly()) return StepNone;
  const int v = Value();
  StepEnabled s = StepNone;
  if (v < max_) s |= StepUpEnabled;
  if (v > min_) s |= StepDownEnabled;
  return s;
}

void TSpinEdit::focusOutEvent(QFocusEvent* Event) {
  QAbstractSpinBox::focusOutEvent(Event);
  // A number typed outside the range is brought into it now; text that is no number
  // reads as MinValue already, so it is shown as such.
  const int v = Value();
  SetValue(v);
}
