#pragma once
// Expansion of hint templates: placeholders replaced by the values of one color in
// every color model.

#include <cstddef>
#include <string>

#include "core/Color.h"

// The tooltip of the two-dimensional pickers: seven lines, each pair separated by
// line feed then carriage return; 155 characters.
inline constexpr char DefaultHintFormat[] =
    "Hex #%hex\n\r"
    "RGB[%r, %g, %b]\n\r"
    "HSL[%hslH, %hslS, %hslL]\n\r"
    "HSV[%hsvH, %hsvS, %hsvV]\n\r"
    "CMYK[%c, %m, %y, %k]\n\r"
    "L*a*b*[%cieL, %cieA, %cieB]\n\r"
    "XYZ[%cieX, %cieY, %cieZ]";

// Replaces, in this order and ignoring letter case, every occurrence of
//   %oklabL %oklabA %oklabB %oklab  %oklchL %oklchC %oklchH %oklch
//   %labL %labA %labB %lab  %lchL %lchC %lchH %lch  %hwbH %hwbW %hwbB %hwb
//   %p3R %p3G %p3B %p3
//   %name (the color's nearest name, NearestColorName)
//   %hex  %cieL %cieA %cieB %cieX %cieY %cieZ %cieC %cieH
//   %hslH %hslS %hslL  %hsvH %hsvS %hsvV  %r %g %b  %c %m %y %k  %h %s %l %v
// with the color's value (hex digits, or a decimal integer; CIE values rounded half
// to even). Each step works on the result of the one before, so long forms are
// consumed before the short ones could match their first letters, and a word that
// is no placeholder is still cut by a short step (%hsvX gives the HSL hue then
// "svX"). %h, %s, %l are the HSL triple on the current scales; %v is the HSV value.
// The first group are CSS's: %lab, %lch, %oklab, %oklch, %hwb and %p3 the whole
// notation as the copy menu writes it; the others one number of it, written as the
// notation writes it (up to six significant digits; Lab and LCh are CIE's on D50,
// adapted as CSS adapts them; %oklchL 0..1; %hwbW and %hwbB in percent without the
// sign; %p3R/G/B 0..1).
// Only the three low bytes of Color count (clNone reads as white).
std::string FormatHint(const std::string& Format, TColor Color);

// The length of the placeholder that starts at Text[Pos] (as FormatHint would take
// it there, the first of the list above that matches), 0 when none does.
std::size_t HintPlaceholderAt(const std::string& Text, std::size_t Pos);
// Whether Text holds any placeholder.
bool HintHasPlaceholder(const std::string& Text);

// The hint text as the lines a tooltip shows: every "\r\n", "\n\r", "\r" and "\n"
// becomes one "\n" (templates end their lines in any of these, the wheel's default
// with line feed then carriage return), and blanks at the start of a line go.
std::string HintLines(const std::string& Text);
