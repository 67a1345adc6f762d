/*
 * Turns colors that may be palette references into concrete RGB and carries them to and from Qt's
 * color types. ToQColor goes through ColorToQRgb, which goes through ColorToRGB, so the palette
 * lookup happens in one place. Nothing is cached: each lookup reads the application palette again,
 * so a changed palette shows in the next conversion, but results a caller kept do not follow it.
 */
#include "platform/SysColors.h"

#include <QApplication>
#include <QPalette>

namespace {

QColor SystemColor(int index) {
  const QPalette pal = QApplication::palette();
  switch (index) {
    case 0: return pal.color(QPalette::Button);                            // clScrollBar
    case 1: return pal.color(QPalette::Window);                            // clBackground
    // Roles given without a group use the palette's current group; the caption pair names its
    // groups so that the two states can differ.
    case 2: return pal.color(QPalette::Active, QPalette::Highlight);       // clActiveCaption
    case 3: return pal.color(QPalette::Inactive, QPalette::Highlight);     // clInactiveCaption
    case 4: return pal.color(QPalette::Window);                            // clMenu
    case 5: return pal.color(QPalette::Base);                              // clWindow
    case 6: return pal.color(QPalette::Shadow);                            // clWindowFrame
    case 7: return pal.color(QPalette::WindowText);                        // clMenuText
    case 8: return pal.color(QPalette::Text);                              // clWindowText
    case 9: return pal.color(QPalette::HighlightedText);                   // clCaptionText
    case 10: return pal.color(QPalette::Mid);                              // clActiveBorder
    case 11: return pal.color(QPalette::Mid);                              // clInactiveBorder
    case 12: return pal.color(QPalette::Dark);                             // clAppWorkSpace
    case 13: return pal.color(QPalette::Highlight);                        // clHighlight
    case 14: return pal.color(QPalette::HighlightedText);                  // clHighlightText
    case 15: return pal.color(QPalette::Button);                           // clBtnFace
    case 16: return pal.color(QPalette::Dark);                             // clBtnShadow
    case 17: return pal.color(QPalette::Disabled, QPalette::Text);         // clGrayText
    case 18: return pal.color(QPalette::ButtonText);                       // clBtnText
    // Text to go over the inactive caption color of case 3.
    case 19: return pal.color(QPalette::Inactive, QPalette::HighlightedText);
    case 20: return pal.color(QPalette::Light);                            // clBtnHighlight
    case 21: return pal.color(QPalette::Shadow);                           // cl3DDkShadow
    case 22: return pal.color(QPalette::Midlight);                         // cl3DLight
    case 23: return pal.color(QPalette::ToolTipText);                      // clInfoText
    case 24: return pal.color(QPalette::ToolTipBase);                      // clInfoBk
    // An index outside the table still yields a usable color, the window background.
    default: return pal.color(QPalette::Window);
  }
}

}  // namespace

TColor ColorToRGB(TColor Color) {
  if (!IsSystemColor(Color)) return Color;
  // The low byte is the index: 0x8000000F gives 15, the Button color.
  const QColor c = SystemColor(Color & 0xFF);
  return RGB(c.red(), c.green(), c.blue());
}

QRgb ColorToQRgb(TColor Color) {
  // Resolving comes first, since the bytes of a system color hold an index, not channels.
  const TColor c = ColorToRGB(Color);
  return qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

QColor ToQColor(TColor Color) { return QColor(ColorToQRgb(Color)); }

// Alpha is dropped, and a system color that went through ToQColor comes back as plain RGB, no
// longer tied to the palette.
TColor FromQColor(const QColor& Color) { return RGB(Color.red(), Color.green(), Color.blue()); }
