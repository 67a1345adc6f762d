#pragma once
// What a screen reader is told about the custom-drawn controls and lists: the widget's
// accessible name, a role, and a value said after the name ("Hue slider, 210"); a
// slider also gives its value as a number with its range. Where the control has no
// accessible description of its own, the value text is its description too, which is
// where readers on Linux find it.
//
// The controls hold their values themselves, so the text is asked for when a reader
// wants it and is always current; a changed value is announced from the next paint.

#include <QAccessible>
#include <QString>

#include "core/Color.h"

class QWidget;

class TAccessibleSource {
 public:
  virtual ~TAccessibleSource() = default;

  virtual QAccessible::Role AccessibleRole() const { return QAccessible::Client; }
  // The value said after the name; empty for none.
  virtual QString AccessibleValue() const { return QString(); }
  // A value that is one number in Min..Max (sliders, the hue ring); false otherwise.
  virtual bool AccessibleRange(int& Value, int& Min, int& Max) const {
    Q_UNUSED(Value);
    Q_UNUSED(Min);
    Q_UNUSED(Max);
    return false;
  }

 protected:
  // Announces the value to a listening reader when it differs from the one announced
  // last; Self is the widget that is this source. Cheap when no reader listens.
  void AnnounceValueChange(QWidget* Self);

 private:
  QString announced_;
};

// Makes Qt build the accessible interface of every widget that is a TAccessibleSource
// from it. Runs once; the controls' constructors call it.
void InstallAccessibleControls();

// A color as a reader says it: "#FF8000, red 255, green 128, blue 0"; "none" for clNone.
QString AccessibleColorText(TColor Color);
