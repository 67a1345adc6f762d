#pragma once
// The window that holds the pointer and the keyboard while a screen color is grabbed.
//
// It takes the pointer (with the eyedropper cursor) and the keyboard for the whole
// desktop but draws nothing, so every window on the screen stays visible and live while
// the color under the pointer is read. Mouse positions it reports are desktop
// coordinates: 0,0 is the top-left corner of the virtual desktop, spanning all monitors.
// Where the screen cannot be read (Wayland), ShowModal asks the desktop's own color
// picker for one color instead, or says in a message why no color can be grabbed.
//
// With the loupe on, a magnifier follows the pointer and the wheel zooms it. The arrow
// keys move the pointer by one screen pixel (ten with Shift); Enter and Space take the
// pixel under it as a button release does.

#include <QString>
#include <QWidget>
#include <functional>

#include "core/Color.h"
#include "core/ColorValue.h"
#include "core/Geometry.h"
#include "xgrab/XDisplayProfile.h"
#include "platform/CustomControl.h"

class QEventLoop;
class TLoupe;

class TScreenForm : public QWidget {
  Q_OBJECT
 public:
  explicit TScreenForm(QWidget* Parent = nullptr);
  ~TScreenForm() override;

  // Color under the pointer; clNone before the first move and after a cancel.
  TColor SelColor = clNone;
  // The color the display shows for it (through its profile on X11, unless RawColors);
  // its Color is SelColor when no profile applies.
  TColorValue SelValue;
  // The description of the display profile SelValue went through; empty without one.
  QString ProfileName;
  // Whether pixels are taken as they are, not through the display's profile; set before ShowModal.
  bool RawColors() const { return rawColors_; }
  void SetRawColors(bool Value) { rawColors_ = Value; }
  // Hint text; %r, %g, %b become the decimal channels of SelColor, %h its RRGGBB hex.
  QString HintFormat;

  // After every pointer move (with the new SelColor) and once when the grab ends.
  TNotifyEvent OnPick;
  // Every key pressed during the grab, after the grab has ended when the key ends it.
  TKeyEvent OnPickKeyDown;
  // Wheel turns; MousePos in desktop coordinates.
  TMouseWheelUpDownEvent OnMouseWheelUp;
  TMouseWheelUpDownEvent OnMouseWheelDown;

  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool Value) { showHint_ = Value; }
  // Whether the loupe follows the pointer; set before ShowModal.
  bool ShowLoupe() const { return showLoupe_; }
  void SetShowLoupe(bool Value) { showLoupe_ = Value; }
  // The loupe while a grab with the loupe on runs, else null.
  TLoupe* Loupe() const { return loupe_; }
  // Where the hot spot was last seen (desktop coordinates).
  TPoint PointerPos() const { return pointer_; }
  // When the grab could not start: the sentence that says why (after ShowModal).
  QString FailureText() const { return failure_; }
  // Whether ShowModal shows FailureText in a message box itself (default) or leaves it
  // to the caller.
  bool ReportFailure = true;

  // Shows the window and runs a nested event loop until the grab ends.
  void ShowModal();
  // True from ShowModal until the grab ends.
  bool Grabbing() const { return loop_ != nullptr; }

  // Window kind: borderless, on top, kept out of the window manager's hands.
  void CreateParams();
  // Ends the grab: SelColor becomes the pixel at desktop point (X, Y) when Pick is
  // true, else clNone; the window closes, then OnPick is raised.
  void EndSelection(int X, int Y, bool Pick);

  void FormCreate();
  void FormShow();
  void FormKeyDown(int& Key, TShiftState Shift);
  void FormMouseMove(TShiftState Shift, int X, int Y);
  void FormMouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
  // Fills the hint for the pointer at HintInfo.CursorPos (desktop coordinates):
  // false when no hint is to show. Timeouts in milliseconds.
  bool CMHintShow(THintInfo& HintInfo);

 protected:
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  bool TakeInput();
  void ReleaseInput();
  void PickThroughDesktop(const QString& Reason);
  void Fail(const QString& Text);
  // Arrow keys: moves the hot spot by (DX, DY) screen pixels, as a pointer move would.
  void Nudge(int DX, int DY, TShiftState Shift);
  // The hot spot at desktop point (X, Y): reads its color (with the loupe's pixels
  // around it in the same request) and moves the loupe.
  TColor ReadAt(int X, int Y);
  // SelColor's value and profile at desktop point P.
  void Evaluate(TPoint P);
  // A global logical position of an event as a desktop point, and the hot spot as a
  // global logical position.
  TPoint DeviceOf(const QPointF& Global) const;
  QPoint LogicalPointer() const;

  QEventLoop* loop_ = nullptr;
  bool showHint_ = false;
  bool showLoupe_ = false;
  bool rawColors_ = false;
  TPickColors colors_;
  TLoupe* loupe_ = nullptr;
  TPoint pointer_;
  bool pointerKnown_ = false;
  QString failure_;
};

// Tests: bytes every grab takes as the display profile the X server announces for the
// whole screen, without asking a server (null: the program's own way).
void SetScreenProfileForTests(const std::vector<std::uint8_t>* Bytes);

// The hint of a color: every %r, %g and %b (any letter case) becomes the red, green and
// blue byte in decimal, every %h the six upper-case hex digits RRGGBB, in that order.
QString ScreenHintText(const QString& Format, TColor Color);
