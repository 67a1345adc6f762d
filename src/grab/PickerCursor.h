#pragma once
// The eyedropper pointer shown while a screen color is grabbed: a 32 x 32 two-color
// cursor whose hot spot is the dropper's tip.

#include <QCursor>
#include <QImage>
#include <QPoint>

// Number of the eyedropper in the program's table of cursors.
constexpr int crPickerCursor = 13;

// Hot spot of the eyedropper, in cursor pixels from its top-left corner.
constexpr QPoint kPickerCursorHotSpot{8, 23};

// The eyedropper as a 32 x 32 ARGB image: black outline, white glass, the rest transparent.
QImage PickerCursorImage();
QCursor PickerCursor();
