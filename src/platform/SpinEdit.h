#pragma once
// An integer edit with up/down arrows whose value is its text.
//
// - Assigning Value clamps it into MinValue..MaxValue and shows it.
// - OnChange is raised whenever the shown text changes, by typing or by assignment,
//   and never when an assignment leaves the text as it was. This is what ends the
//   echo between a picker and its number fields.
// - Reading Value while the text is not a whole number gives MinValue.
// - A typed number outside the range is read as typed; it is clamped (and shown
//   clamped) only when the edit loses the focus.

#include <QAbstractSpinBox>
#include <QString>

#include "platform/CustomControl.h"

class TSpinEdit : public QAbstractSpinBox {
  Q_OBJECT
 public:
  explicit TSpinEdit(QWidget* Parent = nullptr);

  int MinValue() const { return min_; }
  void SetMinValue(int Value);
  int MaxValue() const { return max_; }
  void SetMaxValue(int Value);
  // Step of the arrows, the arrow keys and the wheel (default 1).
  int Increment() const { return increment_; }
  void SetIncrement(int Value) { increment_ = Value; }

  int Value() const;
  void SetValue(int Value);

  QString Text() const;

  TNotifyEvent OnChange;

  // QAbstractSpinBox
  void stepBy(int Steps) override;
  QValidator::State validate(QString& Input, int& Pos) const override;
  void fixup(QString& Input) const override;

 protected:
  StepEnabled stepEnabled() const override;
  void focusOutEvent(QFocusEvent* Event) override;

 private:
  int Clamped(long long Value) const;
  void ShowText(const QString& Text);
  void TextChanged(const QString& Text);

  int min_ = 0;
  int max_ = 100;
  int increment_ = 1;
  QString shown_;
};
