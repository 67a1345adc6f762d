#include "core/DisplayProfile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>

#include "core/CssColorSpaces.h"
#include "core/LittleCms.h"

namespace {

using TLcms = TLittleCms;

std::uint32_t BigEndian32(const std::uint8_t* P) {
  return std::uint32_t{P[0]} << 24 | std::uint32_t{P[1]} << 16 | std::uint32_t{P[2]} << 8 | P[3];
}

std::string Signature(const std::uint8_t* P) {
  std::string s;
  for (int i = 0; i < 4; ++i) s += P[i] >= 0x20 && P[i] < 0x7f ? static_cast<char>(P[i]) : '?';
  return s;
}

// What a profile of another class than a display's describes, for the message.
std::string ClassText(const std::string& Class) {
  if (Class == "scnr") return "an input device";
  if (Class == "prtr") return "a printer";
  if (Class == "link") return "a device link";
  if (Class == "abst") return "an abstract space";
  if (Class == "spac") return "a color space";
  if (Class == "nmcl") return "named colors";
  return "a device of class '" + Class + "'";
}

// The header's own checks, before LittleCMS is asked: an empty string when the bytes
// can be a display's RGB profile.
std::string HeaderError(const std::uint8_t* Bytes, std::size_t Size) {
  if (Size == 0) return "it is empty";
  if (Size > kMaxDisplayProfileSize)
    return "it is larger than a display profile can be (" + std::to_string(kMaxDisplayProfileSize >> 20) + " MiB)";
  if (Size < 132 || std::memcmp(Bytes + 36, "acsp", 4) != 0) return "it is no ICC profile";
  const std::uint32_t declared = BigEndian32(Bytes);
  if (declared > Size)
    return "it is cut short (" + std::to_string(Size) + " of its " + std::to_string(declared) + " bytes)";
  const std::string cls = Signature(Bytes + 12);
  if (cls != "mntr") return "it describes " + ClassText(cls) + ", not a display";
  const std::string space = Signature(Bytes + 16);
  if (space != "RGB ") return "its colors are not RGB (" + space + ")";
  return {};
}

std::string CleanDescription(const char* Text) {
  std::string s;
  for (const char* p = Text; *p && s.size() < 120; ++p) s += (*p >= 0x20 && *p < 0x7f) ? *p : ' ';
  while (!s.empty() && s.back() == ' ') s.pop_back();
  while (!s.empty() && s.front() == ' ') s.erase(s.begin());
  return s;
}

// The spaces a matrix/TRC profile is recognised as, with the colorants (D50, as a
// profile stores them) and the curve CSS gives each.
struct TKnownSpace {
  TValueSpace Value;
  TCssRgbSpace Css;
};
constexpr TKnownSpace kKnownSpaces[] = {
    {TValueSpace::Srgb, TCssRgbSpace::Srgb},
    {TValueSpace::DisplayP3, TCssRgbSpace::DisplayP3},
    {TValueSpace::A98Rgb, TCssRgbSpace::A98Rgb},
    {TValueSpace::Rec2020, TCssRgbSpace::Rec2020},
};
// Colorants are stored as s15.16 numbers and adapted to D50 by whatever made the
// profile; curves may be tables. Real spaces differ by far more than either.
constexpr double kColorantTolerance = 0.002;
constexpr double kCurveTolerance = 0.002;

bool Near(const cmsCIEXYZ& A, const TXyz& B) {
  return std::fabs(A.X - B.X) <= kColorantTolerance && std::fabs(A.Y - B.Y) <= kColorantTolerance &&
         std::fabs(A.Z - B.Z) <= kColorantTolerance;
}

bool IsKnown(const TLcms& L, cmsHPROFILE H, TKnownSpace Space) {
  const cmsTagSignature colorantTags[3] = {cmsSigRedColorantTag, cmsSigGreenColorantTag, cmsSigBlueColorantTag};
  const cmsTagSignature curveTags[3] = {cmsSigRedTRCTag, cmsSigGreenTRCTag, cmsSigBlueTRCTag};
  for (int i = 0; i < 3; ++i) {
    const auto* colorant = static_cast<const cmsCIEXYZ*>(L.ReadTag(H, colorantTags[i]));
    if (!colorant) return false;
    TRgbF unit;
    (i == 0 ? unit.R : i == 1 ? unit.G : unit.B) = 1;
    if (!Near(*colorant, XyzD65ToD50(CssSpaceToXyz(Space.Css, unit)))) return false;
  }
  for (int i = 0; i < 3; ++i) {
    const auto* curve = static_cast<const cmsToneCurve*>(L.ReadTag(H, curveTags[i]));
    if (!curve) return false;
    for (int step = 0; step <= 32; ++step) {
      const double v = step / 32.0;
      // A grey's luminance is the curve's linear value.
      const double expected = CssSpaceToXyz(Space.Css, TRgbF{v, v, v}).Y;
      if (std::fabs(L.EvalToneCurveFloat(curve, static_cast<cmsFloat32Number>(v)) - expected) > kCurveTolerance)
        return false;
    }
  }
  return true;
}

// LittleCMS's D50 white and CSS's differ in the fourth decimal: PCS values are scaled
// to CSS's so the display's white stays exactly white.
constexpr double kCssD50X = 0.3457 / 0.3585, kCssD50Z = (1.0 - 0.3457 - 0.3585) / 0.3585;
constexpr double kLcmsD50X = 0.9642, kLcmsD50Z = 0.8249;

}  // namespace

struct TDisplayProfileData {
  cmsHPROFILE Profile = nullptr;
  cmsHTRANSFORM ToXyz = nullptr;
  ~TDisplayProfileData() {
    const TLcms& l = LittleCms();
    if (ToXyz) l.DeleteTransform(ToXyz);
    if (Profile) l.CloseProfile(Profile);
  }
};

TDisplayProfile::TDisplayProfile() : data_(std::make_unique<TDisplayProfileData>()) {}
TDisplayProfile::~TDisplayProfile() = default;

std::shared_ptr<const TDisplayProfile> TDisplayProfile::Read(const std::uint8_t* Bytes, std::size_t Size,
                                                             std::string& Error) {
  Error = HeaderError(Bytes, Size);
  if (!Error.empty()) return nullptr;
  const TLcms& l = LittleCms();
  if (!l.Loaded) {
    Error = "LittleCMS (liblcms2.so.2) could not be loaded";
    return nullptr;
  }
  std::shared_ptr<TDisplayProfile> p(new TDisplayProfile());
  p->data_->Profile = l.OpenProfileFromMemTHR(l.Context, Bytes, static_cast<cmsUInt32Number>(Size));
  if (!p->data_->Profile) {
    Error = "it is damaged (LittleCMS cannot read it)";
    return nullptr;
  }
  cmsHPROFILE xyz = l.CreateXYZProfileTHR(l.Context);
  if (xyz) {
    // One pixel at a time, at full precision: no cache, no 8-bit shortcut tables.
    p->data_->ToXyz = l.CreateTransformTHR(l.Context, p->data_->Profile, TYPE_RGB_DBL, xyz, TYPE_XYZ_DBL,
                                        INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOOPTIMIZE | cmsFLAGS_NOCACHE);
    l.CloseProfile(xyz);
  }
  if (!p->data_->ToXyz) {
    Error = "it is damaged (LittleCMS cannot convert its colors)";
    return nullptr;
  }
  char text[256] = {0};
  if (l.GetProfileInfoASCII(p->data_->Profile, cmsInfoDescription, "en", "US", text, sizeof text) > 0)
    p->description_ = CleanDescription(text);
  if (p->description_.empty()) p->description_ = "display profile";
  if (l.IsMatrixShaper(p->data_->Profile))
    for (const TKnownSpace& s : kKnownSpaces)
      if (IsKnown(l, p->data_->Profile, s)) {
        p->known_ = true;
        p->space_ = s.Value;
        break;
      }
  return p;
}

TColorValue TDisplayProfile::ValueOf(TColor Pixel) const {
  if (Pixel == CLR_INVALID) return ColorValueOf(Pixel);
  const double rgb[3] = {GetRValue(Pixel) / 255.0, GetGValue(Pixel) / 255.0, GetBValue(Pixel) / 255.0};
  TColorValue value;
  if (known_) {
    if (MakeColorValue(space_, rgb[0], rgb[1], rgb[2], value)) return value;
    return ColorValueOf(Pixel);
  }
  double pcs[3] = {0, 0, 0};
  LittleCms().DoTransform(data_->ToXyz, rgb, pcs, 1);
  const TXyz d50{pcs[0] * kCssD50X / kLcmsD50X, pcs[1], pcs[2] * kCssD50Z / kLcmsD50Z};
  const TRgbF p3 = XyzToCssSpace(TCssRgbSpace::DisplayP3, XyzD50ToD65(d50));
  if (MakeColorValue(TValueSpace::DisplayP3, p3.R, p3.G, p3.B, value)) return value;
  return ColorValueOf(Pixel);
}

TColorValue DisplayPixelValue(const TDisplayProfile* Profile, TColor Pixel) {
  return Profile ? Profile->ValueOf(Pixel) : ColorValueOf(Pixel);
}

TDisplayProfileLookup LookUpDisplayProfile(const std::vector<std::uint8_t>& Bytes) {
  struct TEntry {
    std::shared_ptr<const TDisplayProfile> Profile;
    std::string Error;
  };
  // A desktop has a few displays; each pick asks again, since a color manager may
  // change a profile at any time.
  static std::mutex lock;
  static std::map<std::vector<std::uint8_t>, TEntry> read;
  std::lock_guard<std::mutex> hold(lock);
  TDisplayProfileLookup result;
  auto it = read.find(Bytes);
  if (it == read.end()) {
    if (read.size() >= 8) read.clear();
    TEntry entry;
    entry.Profile = TDisplayProfile::Read(Bytes.data(), Bytes.size(), entry.Error);
    it = read.emplace(Bytes, std::move(entry)).first;
    result.Fresh = true;
  }
  result.Profile = it->second.Profile;
  result.Error = it->second.Error;
  return result;
}

std::string DisplayProfileErrorText(const std::string& Error) {
  return "the display's color profile cannot be used: " + Error + "; screen colors are taken as sRGB.";
}
