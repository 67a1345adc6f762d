#pragma once
// System colors (0x80000000 | index) resolved against the application's palette,
// and conversions between TColor (0x00BBGGRR) and Qt's colors.

#include <QColor>
#include <QRgb>

#include "core/Color.h"

// A plain RGB TColor: system colors resolved, markers (clNone, ...) kept as they are.
TColor ColorToRGB(TColor Color);
// The 0x00RRGGBB pixel of a color after resolving system colors.
QRgb ColorToQRgb(TColor Color);
QColor ToQColor(TColor Color);
TColor FromQColor(const QColor& Color);
