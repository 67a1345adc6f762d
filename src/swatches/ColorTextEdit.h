#pragma once
// The hex readout of a color that the user can type into. Until it is hovered or has
// the focus it looks and reads like a label, "Hex: #rrggbb". Focused, it holds
// "#rrggbb" to edit; Enter or leaving the field reads the text as a color (any
// notation ParseColorText takes), Escape puts back the color's own text. A text that
// is no color changes nothing and leaves the reason in ErrorText; a color outside sRGB
// is entered as the nearest sRGB color and ErrorText says so (OutOfGamutText).

#include <QLineEdit>
#include <QString>
#include <functional>

#include "core/Color.h"
#include "core/ColorText.h"
#include "platform/CustomControl.h"

class TColorTextEdit : public QLineEdit {
  Q_OBJECT
 public:
  explicit TColorTextEdit(QWidget* Parent = nullptr);

  // The color shown; setting it never raises OnColorText.
  TColor Color() const { return color_; }
  void SetColor(TColor Value);
  // "not a color: ..." after a refused text, OutOfGamutText after a color outside
  // sRGB, empty otherwise.
  QString ErrorText() const { return error_; }
  // Reads Text as the user's entry: raises OnColorText when it is a color, else sets
  // ErrorText. Returns whether it was a color.
  bool ApplyText(const QString& Text);
  // What Enter does, when the field holds a typed text not yet entered: so a window
  // shortcut pressed right after typing (copy, the swatch's menu, Keep Color) acts on
  // the color typed. Does nothing otherwise.
  void ApplyPending();

  // "outside sRGB: nearest shown".
  static QString OutOfGamutText();
  // "Hex: #rrggbb", the readout of a color's three low bytes.
  static QString ReadoutText(TColor Color);

  // A color the user entered (Enter, leaving the field); the owner makes it current.
  std::function<void(QObject* Sender, const TColorText& Entered)> OnColorText;
  // ErrorText changed (set or cleared).
  TNotifyEvent OnErrorChange;

 protected:
  void focusInEvent(QFocusEvent* Event) override;
  void focusOutEvent(QFocusEvent* Event) override;
  void keyPressEvent(QKeyEvent* Event) override;

 private:
  QString EditText() const;
  void SetError(const QString& Value);
  void Revert();

  TColor color_ = clWhite;
  QString error_;
};
