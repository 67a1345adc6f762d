/*
 * Picks a legible ink by contrast ratio: ReadableInk keeps an ink that suffices and otherwise
 * moves it in 5 % steps toward the black or white ContrastingInk chooses.
 */
#include "platform/ContrastInk.h"

#include "core/Contrast.h"
#include "platform/SysColors.h"

namespace {

double Ratio(const QColor& A, const QColor& B) { return ContrastRatio(FromQColor(A), FromQColor(B)); }

QColor Mixed(const QColor& From, const QColor& To, int Percent) {
  const auto mix = [Percent](int a, int b) { return (a * (100 - Percent) + b * Percent + 50) / 100; };
  return QColor(mix(From.red(), To.red()), mix(From.green(), To.green()), mix(From.blue(), To.blue()));
}

}  // namespace

QColor ContrastingInk(const QColor& Back) {
  return Ratio(Qt::black, Back) >= Ratio(Qt::white, Back) ? QColor(Qt::black) : QColor(Qt::white);
}

QColor ReadableInk(const QColor& Ink, const QColor& Back, double MinRatio) {
  const QColor ink(Ink.rgb());
  if (Ratio(ink, Back) >= MinRatio) return ink;
  const QColor end = ContrastingInk(Back);
  // Mixing toward the end that stands out more raises the ratio step by step.
  for (int percent = 5; percent < 100; percent += 5) {
    const QColor c = Mixed(ink, end, percent);
    if (Ratio(c, Back) >= MinRatio) return c;
  }
  // Reached when even 95 % falls short. The end color is returned even if it misses MinRatio, as
  // it would for 21 on a mid-gray.
  return end;
}
