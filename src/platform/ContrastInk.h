#pragma once
// Inks that stay readable on a given color, judged by the WCAG 2 contrast ratio: for
// markers, rings and lines drawn over pictures of any color, and for palette colors
// (links) that a theme may leave too close to its window color.

#include <QColor>

// Black or white, whichever has the higher contrast ratio on Back (at least 4.58:1).
QColor ContrastingInk(const QColor& Back);
// Ink itself when it reaches MinRatio (1..21) on Back; otherwise Ink mixed toward
// black or white (the one that can get there) just far enough to reach it, so a
// theme's hue stays recognisable. Alpha is dropped.
QColor ReadableInk(const QColor& Ink, const QColor& Back, double MinRatio);
