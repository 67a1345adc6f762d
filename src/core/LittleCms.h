#pragma once
// LittleCMS, the color library that reads ICC profiles, looked up when a profile is
// first needed: a window that never meets one never maps the library, and neither the
// program's library nor the pick module lists it. Every profile is read in one context
// whose single allocations are bounded, so a few hostile bytes cannot make it ask for
// hundreds of megabytes.

#include <lcms2.h>

#include <cstddef>

// The largest profile any reader takes (a display's or a picture's).
inline constexpr std::size_t kMaxProfileSize = 16u << 20;

// The entry points, each of the header's own type. Loaded is false when the library
// is missing or lacks one of them; then none may be called.
struct TLittleCms {
  bool Loaded = false;
  cmsContext Context = nullptr;
  decltype(&::cmsCreateContext) CreateContext = nullptr;
  decltype(&::cmsOpenProfileFromMemTHR) OpenProfileFromMemTHR = nullptr;
  decltype(&::cmsCreateXYZProfileTHR) CreateXYZProfileTHR = nullptr;
  decltype(&::cmsCreate_sRGBProfileTHR) Create_sRGBProfileTHR = nullptr;
  decltype(&::cmsCreateTransformTHR) CreateTransformTHR = nullptr;
  decltype(&::cmsCloseProfile) CloseProfile = nullptr;
  decltype(&::cmsGetProfileInfoASCII) GetProfileInfoASCII = nullptr;
  decltype(&::cmsGetColorSpace) GetColorSpace = nullptr;
  decltype(&::cmsGetDeviceClass) GetDeviceClass = nullptr;
  decltype(&::cmsIsMatrixShaper) IsMatrixShaper = nullptr;
  decltype(&::cmsReadTag) ReadTag = nullptr;
  decltype(&::cmsEvalToneCurveFloat) EvalToneCurveFloat = nullptr;
  decltype(&::cmsDoTransform) DoTransform = nullptr;
  decltype(&::cmsDeleteTransform) DeleteTransform = nullptr;
};

// The library, loaded on the first call (thread-safe), kept for the process.
const TLittleCms& LittleCms();
