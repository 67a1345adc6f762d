#pragma once
// A picture's embedded color profile (ICC), read with LittleCMS: what the picture's
// channels mean, the sRGB picture to show, and the value of one pixel. LittleCMS is
// loaded when the first profile needs it, never at start-up.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <memory>

#include "core/ColorValue.h"

class TPictureProfile {
 public:
  ~TPictureProfile();
  TPictureProfile(const TPictureProfile&) = delete;
  TPictureProfile& operator=(const TPictureProfile&) = delete;

  // The profile in Icc; null with Problem saying why when LittleCMS is missing or the
  // bytes are no RGB display, input or color space profile it can use.
  static std::unique_ptr<TPictureProfile> Read(const QByteArray& Icc, QString& Problem);

  // The CSS space the channels are in exactly (Display P3, Adobe 98 RGB, ...); false
  // for a profile of no such space, whose pixels are then converted.
  bool ExactSpace(TValueSpace& Space) const;

  // The value of a pixel whose channels are R, G, B (0..1): the channels themselves
  // in the exact space, else the color converted to Display P3, unclamped.
  TColorValue Value(double R, double G, double B) const;

  // Source (Format_RGB32 or Format_RGBX64, opaque) converted to sRGB for the screen
  // (relative colorimetric, clipped), as Format_RGB32.
  QImage ToSrgb(const QImage& Source) const;

 private:
  TPictureProfile() = default;
  void* profile_ = nullptr;
  void* toXyz_ = nullptr;
  bool exact_ = false;
  TValueSpace space_ = TValueSpace::Srgb;
};
