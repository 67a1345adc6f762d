#pragma once
// The popup menu of the preview swatch: lighten or darken the current color, copy it
// to the clipboard as text (six classic forms, then CSS's notations with the opacity,
// then every form of CopyFormatList, the user's own included, in a submenu), edit the
// user's copy formats, or set it through the color dialog. It opens on a right click, and from the keyboard
// (Menu key, Shift+F10) when the swatch has the focus. The
// same menu can be opened from other swatches (AttachTo); whichever swatch opened
// it, every item acts on the current color, the one held by the swatch given at
// construction.

#include <QMenu>
#include <QString>

#include "core/Color.h"
#include "core/CopyTemplates.h"
#include "platform/CustomControl.h"

class QAction;
class TmbColorPreview;

// One step lighter or darker: each channel of the color (system colors resolved,
// markers taken by their low bytes) moved up or down by 64 and kept in 0..255. The
// result is a plain RGB color.
TColor LightenColor(TColor Color);
TColor DarkenColor(TColor Color);

class TPreviewMenu : public QMenu {
  Q_OBJECT
 public:
  // Current is the swatch holding the current color; UserFormats the user's own copy
  // formats, which the submenu offers and the "Copy formats" dialog replaces. Both
  // outlive the menu.
  TPreviewMenu(TmbColorPreview& Current, TCopyTemplates& UserFormats, QWidget* Parent);

  // Opens this menu on a right click (context-menu request) on Swatch, and on the
  // Menu key or Shift+F10 while Swatch has the focus.
  void AttachTo(QWidget& Swatch);
  // Opens the menu below the middle of Swatch, as the keyboard opens it.
  void PopupAt(QWidget& Swatch);

  QAction* Lighter1 = nullptr;
  QAction* Darken1 = nullptr;
  QAction* N2 = nullptr;
  QAction* CopyHexRRGGBB1 = nullptr;
  QAction* CopyHexrrggbb2 = nullptr;
  QAction* CopyRGBRGBrgb1 = nullptr;
  QAction* CopyRGBrgbrgb2 = nullptr;
  QAction* Copyrgb1 = nullptr;
  QAction* Copyrgba1 = nullptr;
  QAction* CopyHexRRGGBBAA1 = nullptr;
  QAction* CopyCssRGBA1 = nullptr;
  QAction* CopyCssHSL1 = nullptr;
  QAction* CopyCssHSLA1 = nullptr;
  QAction* CopyCssOKLCH1 = nullptr;
  QMenu* CopyAs1 = nullptr;            // every form of CopyFormatList(UserFormats), rebuilt as it opens
  QAction* CopyFormats1 = nullptr;     // the "Copy formats" dialog
  QAction* N1 = nullptr;
  QAction* SetColor1 = nullptr;

  void Lighter1Click(QObject* Sender);
  void Darken1Click(QObject* Sender);
  void CopyHexRRGGBB1Click(QObject* Sender);
  void CopyHexrrggbb2Click(QObject* Sender);
  void CopyRGBRGBrgb1Click(QObject* Sender);
  void CopyRGBrgbrgb2Click(QObject* Sender);
  void Copyrgb1Click(QObject* Sender);
  void Copyrgba1Click(QObject* Sender);
  void SetColor1Click(QObject* Sender);
  void CopyFormats1Click(QObject* Sender);

  // The user's copy formats were changed in the dialog (UserFormats holds them).
  TNotifyEvent OnCopyFormatsChange;

 protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  void Copy(TCopyFormat Format);

  TmbColorPreview& current_;
  TCopyTemplates& userFormats_;
};
