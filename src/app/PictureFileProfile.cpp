/*
 * Turns the ICC bytes embedded in a picture into an object that can convert its pixels. Read opens
 * the profile, refuses classes and color spaces it cannot use, builds a transform to XYZ and lets
 * MatchProfileSpace probe it for a known space. Value then answers for single pixels from that
 * match or that transform, while ToSrgb builds a transform of its own from the profile for a whole
 * image. Both need the handles Read made, which the destructor frees.
 */
#include "app/PictureFileProfile.h"

#include <algorithm>
#include <thread>

#include "core/LittleCms.h"
#include "core/ProfileSpace.h"

namespace {

using TLcms = TLittleCms;
// Null when the library did not load. Read gives up then, so Value and ToSrgb, reached only
// through an object Read returned, dereference the result without a check.
const TLcms* Lcms() { return LittleCms().Loaded ? &LittleCms() : nullptr; }

TXyz ToXyz(const TLcms& l, void* transform, const TRgbF& c) {
  const double in[3] = {c.R, c.G, c.B};
  double out[3] = {0, 0, 0};
  l.DoTransform(transform, in, out, 1);
  return {out[0], out[1], out[2]};
}

}  // namespace

// Either handle may still be null: when Read returns early, its unique_ptr destroys a half-built
// object here.
TPictureProfile::~TPictureProfile() {
  if (const TLcms* l = Lcms()) {
    if (toXyz_) l->DeleteTransform(toXyz_);
    if (profile_) l->CloseProfile(profile_);
  }
}

std::unique_ptr<TPictureProfile> TPictureProfile::Read(const QByteArray& Icc, QString& Problem) {
  const TLcms* l = Lcms();
  if (!l) {
    Problem = QStringLiteral("the color library LittleCMS (liblcms2) is not installed");
    return nullptr;
  }
  std::unique_ptr<TPictureProfile> p(new TPictureProfile);
  // Empty input never reaches the library and ends in the same message as bytes it rejects. From
  // here on p owns the handle, so the early returns below need no cleanup.
  p->profile_ = Icc.isEmpty() ? nullptr : l->OpenProfileFromMemTHR(l->Context, Icc.constData(), static_cast<cmsUInt32Number>(Icc.size()));
  if (!p->profile_) {
    Problem = QStringLiteral("it is damaged or not an ICC profile");
    return nullptr;
  }
  // A picture's channels are described by an input, display or color space profile;
  // the other classes (printers, links, abstract effects) say nothing of them.
  const cmsProfileClassSignature cls = l->GetDeviceClass(p->profile_);
  if (cls != cmsSigInputClass && cls != cmsSigDisplayClass && cls != cmsSigColorSpaceClass) {
    Problem = QStringLiteral("it is not a profile for pictures (its class is none of input, display, color space)");
    return nullptr;
  }
  if (l->GetColorSpace(p->profile_) != cmsSigRgbData) {
    Problem = QStringLiteral("it is not an RGB profile");
    return nullptr;
  }
  cmsHPROFILE xyz = l->CreateXYZProfileTHR(l->Context);
  p->toXyz_ = l->CreateTransformTHR(l->Context, p->profile_, TYPE_RGB_DBL, xyz, TYPE_XYZ_DBL, INTENT_RELATIVE_COLORIMETRIC,
                                 cmsFLAGS_NOCACHE | cmsFLAGS_NOOPTIMIZE);
  // LittleCMS needs a profile no longer once the transform is made. The picture's own profile
  // stays open because ToSrgb builds another transform from it.
  l->CloseProfile(xyz);
  if (!p->toXyz_) {
    Problem = QStringLiteral("its colors cannot be converted");
    return nullptr;
  }
  void* t = p->toXyz_;
  // space_ counts only while exact_ is true.
  p->exact_ = MatchProfileSpace([l, t](const TRgbF& c) { return ToXyz(*l, t, c); }, p->space_);
  return p;
}

bool TPictureProfile::ExactSpace(TValueSpace& Space) const {
  if (exact_) Space = space_;
  return exact_;
}

TColorValue TPictureProfile::Value(double R, double G, double B) const {
  TColorValue v;
  // Three steps, best first: the channels as they stand in the matched space, the color converted
  // through XYZ, and last the channels rounded to bytes as a plain RGB color, where 0.5 gives
  // 127.5 + 0.5 = 128.
  if (exact_ && MakeColorValue(space_, R, G, B, v)) return v;
  if (ProfileColorValue(ToXyz(*Lcms(), toXyz_, {R, G, B}), v)) return v;
  return ColorValueOf(RGB(static_cast<int>(R * 255 + 0.5), static_cast<int>(G * 255 + 0.5),
                          static_cast<int>(B * 255 + 0.5)));
}

QImage TPictureProfile::ToSrgb(const QImage& Source) const {
  const TLcms& l = *Lcms();
  // Sixteen-bit sources go into the transform at full depth; other formats are brought to 8 bits
  // first.
  const bool deep = Source.format() == QImage::Format_RGBX64;
  const QImage src = deep || Source.format() == QImage::Format_RGB32 ? Source
                                                                      : Source.convertToFormat(QImage::Format_RGB32);
  QImage out(src.size(), QImage::Format_RGB32);
  out.fill(0xFFFFFFFFu);  // the alpha bytes the transform leaves alone
  cmsHPROFILE srgb = l.Create_sRGBProfileTHR(l.Context);
  // The layouts must match the bytes in memory: Format_RGB32 lies as B, G, R, unused on a
  // little-endian machine, Format_RGBX64 as four 16-bit words from R.
  cmsHTRANSFORM t = l.CreateTransformTHR(l.Context, profile_, deep ? TYPE_RGBA_16 : TYPE_BGRA_8, srgb, TYPE_BGRA_8,
                                      INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOCACHE);
  l.CloseProfile(srgb);
  // Without a transform the picture is still shown, its channels unconverted.
  if (!t) return src.convertToFormat(QImage::Format_RGB32);
  // A large photograph takes a good part of a second on one core: the rows are shared
  // with one short-lived worker, joined before the picture is used.
  const int h = src.height(), w = src.width();
  // Both threads may run this at once: their row ranges do not overlap, and out shares its pixels
  // with no other image, so scanLine does not detach.
  auto rows = [&](int from, int to) {
    for (int y = from; y < to; ++y) l.DoTransform(t, src.constScanLine(y), out.scanLine(y), static_cast<cmsUInt32Number>(w));
  };
  const int half = h / 2;
  // The threshold is 1,048,576 pixels: 1024 x 1024 is split, 1000 x 1000 is not. The product is
  // taken in 64 bits so that it cannot overflow. With h = 5 this thread does rows 0 and 1, the
  // worker 2 to 4.
  if (static_cast<qint64>(w) * h >= 1 << 20 && std::thread::hardware_concurrency() > 1) {
    std::thread worker(rows, half, h);
    rows(0, half);
    worker.join();
  } else {
    rows(0, h);
  }
  l.DeleteTransform(t);
  return out;
}
