#pragma once
// What every custom-drawn widget shares, whether it is a control or the rows of a
// list: the hint it is asked for where the pointer rests (asked again as the pointer
// moves while the hint follows it, and shown where the control places it), the
// off-screen frame a paint draws into, and the value a screen reader hears of after
// each paint. A control passes its drawing surface's events through SurfaceEvent.

#include <QEvent>
#include <QImage>
#include <QString>
#include <optional>

#include "core/Geometry.h"
#include "platform/AccessibleControl.h"

class QFont;
class QWidget;
class TCanvas;

// The record a hint request carries: the control may change the text and time-outs,
// or refuse the hint by returning false from CMHintShow.
struct THintInfo {
  TPoint CursorPos;         // client coordinates of the pointer
  QString HintStr;          // text to show; starts as the control's ordinary Hint
  int ReshowTimeout = 0;    // > 0: the text is asked for again as the pointer moves
  int HideTimeout = -1;     // milliseconds; -1 lets the platform choose
  std::optional<TPoint> HintPos;  // screen position of the hint; unset: beside the pointer
};

// A hint's text as the tooltip shows it: each line end of the template ("\r", "\n",
// "\r\n" or "\n\r") one line break, and no line starting with a blank.
QString HintDisplayText(const QString& Hint);

class TDrawnControl : public TAccessibleSource {
 public:
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool Value) { showHint_ = Value; }

 protected:
  // Self is the control (its tooltip text is the hint); Surface the widget it draws
  // on and whose events carry the pointer: the control itself, or a list's viewport.
  TDrawnControl(QWidget* Self, QWidget* Surface) : self_(Self), surface_(Surface) {}

  // Asked before a hint shows; return false for no hint. Default: show the Hint text.
  virtual bool CMHintShow(THintInfo& HintInfo);

  // Every event of the surface, with ToolkitEvent the toolkit's own handling of it
  // (returning what that returns).
  template <class THandler>
  bool SurfaceEvent(QEvent* e, THandler&& ToolkitEvent) {
    switch (e->type()) {
      case QEvent::ToolTip: ShowHintFor(e); return true;
      case QEvent::Leave: hintFollows_ = false; return ToolkitEvent();
      case QEvent::MouseMove: {
        const bool done = ToolkitEvent();
        FollowPointer(e);
        return done;
      }
      case QEvent::Paint: {
        // A changed value shows in the next paint; a listening screen reader hears of it then.
        const bool done = ToolkitEvent();
        AnnounceValueChange(self_);
        return done;
      }
      default: return ToolkitEvent();
    }
  }

  // Makes Frame an image of Size logical pixels at Ratio device pixels each (rounded
  // up), kept when it already is one, and points Canvas at it with fresh tools.
  static void StartFrame(QImage& Frame, QSize Size, double Ratio, TCanvas& Canvas, const QFont& Font);
  // The tools a paint starts with: no clip, the default pen and brush, the given font.
  static void FreshTools(TCanvas& Canvas, const QFont& Font);

 private:
  void ShowHintFor(QEvent* HelpEvent);
  void FollowPointer(QEvent* MouseEvent);
  void ShowHintAt(const QPoint& Local, const QPoint& Global);

  QWidget* self_;
  QWidget* surface_;
  bool showHint_ = true;
  bool hintFollows_ = false;
};
