#pragma once
// The eyedropper pointer shown while a screen color is grabbed, as Qt's cursor.

#include <QCursor>
#include <QImage>
#include <QPoint>

#include "core/PickerCursorShape.h"

// Number of the eyedropper in the program's table of cursors.
constexpr int crPickerCursor = 13;

// Hot spot of the eyedropper, in cursor pixels from its top-left corner.
constexpr QPoint kPickerCursorHotSpot{kPickerCursorHotX, kPickerCursorHotY};

// The eyedropper as a 32 x 32 ARGB image: black outline, white glass, the rest transparent.
QImage PickerCursorImage();
QCursor PickerCursor();
