#pragma once
// The dominant colors of a loaded picture, as the command line and the Image Picker
// page take them: the picture as it looks in sRGB (through its color profile, if it
// has one), its fully transparent pixels left out.

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>
#include <optional>
#include <vector>

#include "core/PaletteExtract.h"

// Picture converted to sRGB through Profile (the bytes LoadPictureFile gave; empty for
// none) as Format_RGBA8888, its alpha kept. A profile that cannot be used leaves the
// channels as they are and says why in Problem.
QImage SrgbPicture(const QImage& Picture, const QByteArray& Profile, QString& Problem);

// ExtractPalette over Picture (any format; converted to Format_RGBA8888 when it is
// not), or over its part inside Rect.
std::vector<TExtractedColor> PictureColors(const QImage& Picture, int Count,
                                           const std::optional<QRect>& Rect = std::nullopt);
