/*
 * Loads LittleCMS at run time and fills one table of its entry points. The first call of
 * LittleCms() opens the library, looks up each function through Find, and then creates the context
 * with a memory plugin that refuses large allocations. Loaded ends up true only when all three
 * steps succeed, so callers test that one flag.
 */
#include "core/LittleCms.h"

#include <dlfcn.h>
#include <lcms2_plugin.h>

#include <cstdlib>

namespace {

template <class T>
bool Find(void* Library, const char* Name, T& Fn) {
  Fn = reinterpret_cast<T>(::dlsym(Library, Name));
  return Fn != nullptr;
}

// A profile's tags say how much LittleCMS allocates for them: no single allocation may
// be larger than the largest profile many times over.
constexpr cmsUInt32Number kMaxLcmsAllocation = 4 * kMaxProfileSize;
// The limit is 4 * 16 MiB = 64 MiB for one request; the total over many requests is not bounded.
void* LimitedMalloc(cmsContext, cmsUInt32Number Size) {
  return Size > kMaxLcmsAllocation ? nullptr : std::malloc(Size);
}
void LimitedFree(cmsContext, void* P) { std::free(P); }
// A refused request leaves the old block valid and still owned by the caller, as a failed realloc
// does.
void* LimitedRealloc(cmsContext, void* P, cmsUInt32Number Size) {
  return Size > kMaxLcmsAllocation ? nullptr : std::realloc(P, Size);
}
cmsPluginMemHandler kLimitedMemory = {
    {cmsPluginMagicNumber, 2060, cmsPluginMemHandlerSig, nullptr},
    LimitedMalloc, LimitedFree, LimitedRealloc, nullptr, nullptr, nullptr};

}  // namespace

const TLittleCms& LittleCms() {
  static const TLittleCms lcms = [] {
    TLittleCms l;
    // The handle is never closed, because the table's pointers lead into the library for the rest
    // of the process.
    void* lib = ::dlopen("liblcms2.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!lib) return l;
    l.Loaded = Find(lib, "cmsCreateContext", l.CreateContext) &&
               Find(lib, "cmsOpenProfileFromMemTHR", l.OpenProfileFromMemTHR) &&
               Find(lib, "cmsCreateXYZProfileTHR", l.CreateXYZProfileTHR) &&
               Find(lib, "cmsCreate_sRGBProfileTHR", l.Create_sRGBProfileTHR) &&
               Find(lib, "cmsCreateTransformTHR", l.CreateTransformTHR) &&
               Find(lib, "cmsCloseProfile", l.CloseProfile) &&
               Find(lib, "cmsGetProfileInfoASCII", l.GetProfileInfoASCII) &&
               Find(lib, "cmsGetColorSpace", l.GetColorSpace) && Find(lib, "cmsGetDeviceClass", l.GetDeviceClass) &&
               Find(lib, "cmsIsMatrixShaper", l.IsMatrixShaper) && Find(lib, "cmsReadTag", l.ReadTag) &&
               Find(lib, "cmsEvalToneCurveFloat", l.EvalToneCurveFloat) &&
               Find(lib, "cmsDoTransform", l.DoTransform) && Find(lib, "cmsDeleteTransform", l.DeleteTransform);
    if (l.Loaded) l.Context = l.CreateContext(&kLimitedMemory, nullptr);
    // Context is still null if a lookup failed, so this one test covers a missing function and a
    // failed creation.
    l.Loaded = l.Context != nullptr;
    return l;
  }();
  return lcms;
}
