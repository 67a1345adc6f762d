/*
 * Recolors fixed grays under a dark palette by blending the widget's text and window colors, and
 * returns them untouched otherwise.
 */
#include "platform/Chrome.h"

#include <QWidget>

#include "platform/SysColors.h"

bool IsDarkPalette(const QPalette& Palette) { return Palette.color(QPalette::Window).lightnessF() < 0.5; }

TColor ChromeColor(TColor Fixed, const QWidget* W) {
  if (!W || !IsDarkPalette(W->palette())) return Fixed;
  // The gray's share of white picks the same share of the window color.
  const int level = (GetRValue(Fixed) * 299 + GetGValue(Fixed) * 587 + GetBValue(Fixed) * 114 + 500) / 1000;
  const QColor text = W->palette().color(QPalette::WindowText);
  const QColor window = W->palette().color(QPalette::Window);
  // Adding 127 rounds to nearest: level 128 with text 255 and window 30 gives (32385 + 3840 + 127)
  // / 255 = 142.
  auto mix = [level](int fromText, int fromWindow) { return (fromText * (255 - level) + fromWindow * level + 127) / 255; };
  return RGB(mix(text.red(), window.red()), mix(text.green(), window.green()), mix(text.blue(), window.blue()));
}
