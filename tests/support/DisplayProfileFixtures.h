#pragma once
// Display profiles made by the tests with LittleCMS, the way a color manager's would be:
// matrix/TRC profiles from primaries and a curve, and a LUT profile whose table gives
// Display P3's colors. Each returns the profile's bytes.

#include <lcms2.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace fixtures {

inline std::vector<std::uint8_t> SaveProfile(cmsHPROFILE H) {
  cmsUInt32Number size = 0;
  cmsSaveProfileToMem(H, nullptr, &size);
  std::vector<std::uint8_t> bytes(size);
  cmsSaveProfileToMem(H, bytes.data(), &size);
  cmsCloseProfile(H);
  return bytes;
}

inline void Describe(cmsHPROFILE H, const char* Description) {
  cmsMLU* mlu = cmsMLUalloc(nullptr, 1);
  cmsMLUsetASCII(mlu, "en", "US", Description);
  cmsWriteTag(H, cmsSigProfileDescriptionTag, mlu);
  cmsMLUfree(mlu);
}

// sRGB's curve as a parametric one (IEC 61966-2-1).
inline cmsToneCurve* SrgbCurve() {
  const cmsFloat64Number p[5] = {2.4, 1 / 1.055, 0.055 / 1.055, 1 / 12.92, 0.04045};
  return cmsBuildParametricToneCurve(nullptr, 4, p);
}

inline std::vector<std::uint8_t> MatrixProfile(const char* Description, const cmsCIExyYTRIPLE& Primaries,
                                               cmsToneCurve* Curve) {
  cmsCIExyY d65 = {0.3127, 0.3290, 1.0};
  cmsToneCurve* curves[3] = {Curve, Curve, Curve};
  cmsHPROFILE h = cmsCreateRGBProfile(&d65, &Primaries, curves);
  cmsFreeToneCurve(Curve);
  Describe(h, Description);
  return SaveProfile(h);
}

constexpr cmsCIExyYTRIPLE kP3Primaries = {{0.680, 0.320, 1}, {0.265, 0.690, 1}, {0.150, 0.060, 1}};
constexpr cmsCIExyYTRIPLE kSrgbPrimaries = {{0.640, 0.330, 1}, {0.300, 0.600, 1}, {0.150, 0.060, 1}};
constexpr cmsCIExyYTRIPLE kA98Primaries = {{0.640, 0.330, 1}, {0.210, 0.710, 1}, {0.150, 0.060, 1}};
constexpr cmsCIExyYTRIPLE kRec2020Primaries = {{0.708, 0.292, 1}, {0.170, 0.797, 1}, {0.131, 0.046, 1}};

inline std::vector<std::uint8_t> DisplayP3Profile() { return MatrixProfile("Test Display P3", kP3Primaries, SrgbCurve()); }
inline std::vector<std::uint8_t> SrgbProfile() { return MatrixProfile("Test sRGB", kSrgbPrimaries, SrgbCurve()); }
inline std::vector<std::uint8_t> AdobeRgbProfile() {
  return MatrixProfile("Test Adobe RGB (1998)", kA98Primaries, cmsBuildGamma(nullptr, 563.0 / 256));
}
// Rec. 2020's primaries on a plain 2.2 gamma: a matrix profile of no space CSS names.
inline std::vector<std::uint8_t> Rec2020Gamma22Profile() {
  return MatrixProfile("Test Rec. 2020 gamma 2.2", kRec2020Primaries, cmsBuildGamma(nullptr, 2.2));
}

// A LUT profile (lutAtoBType: curves, a color table, curves, a matrix, curves) whose
// colors are Display P3's up to the encoding's steps.
inline std::vector<std::uint8_t> DisplayP3LutProfile() {
  // Display P3's colorants as a matrix/TRC profile stores them (LittleCMS's D50).
  const std::vector<std::uint8_t> matrix = DisplayP3Profile();
  cmsHPROFILE m = cmsOpenProfileFromMem(matrix.data(), static_cast<cmsUInt32Number>(matrix.size()));
  const auto* r = static_cast<const cmsCIEXYZ*>(cmsReadTag(m, cmsSigRedColorantTag));
  const auto* g = static_cast<const cmsCIEXYZ*>(cmsReadTag(m, cmsSigGreenColorantTag));
  const auto* b = static_cast<const cmsCIEXYZ*>(cmsReadTag(m, cmsSigBlueColorantTag));
  const cmsCIEXYZ colorants[3] = {*r, *g, *b};
  cmsCloseProfile(m);

  cmsHPROFILE h = cmsCreateProfilePlaceholder(nullptr);
  cmsSetProfileVersion(h, 4.3);
  cmsSetDeviceClass(h, cmsSigDisplayClass);
  cmsSetColorSpace(h, cmsSigRgbData);
  cmsSetPCS(h, cmsSigXYZData);
  cmsWriteTag(h, cmsSigMediaWhitePointTag, cmsD50_XYZ());
  Describe(h, "Test P3 LUT");
  cmsPipeline* lut = cmsPipelineAlloc(nullptr, 3, 3);
  cmsToneCurve* curve = SrgbCurve();
  cmsToneCurve* curves[3] = {curve, curve, curve};
  cmsPipelineInsertStage(lut, cmsAT_END, cmsStageAllocToneCurves(nullptr, 3, curves));
  cmsFreeToneCurve(curve);
  // The table passes the linear channels on (its corners are the channels themselves, so
  // its interpolation is exact); the matrix after it lights the colorants, in the PCS's
  // 16-bit XYZ encoding (1.0 stands for 65535 / 32768).
  cmsUInt16Number table[2 * 2 * 2 * 3];
  int at = 0;
  for (int ri = 0; ri < 2; ++ri)
    for (int gi = 0; gi < 2; ++gi)
      for (int bi = 0; bi < 2; ++bi)
        for (int on : {ri, gi, bi}) table[at++] = static_cast<cmsUInt16Number>(on * 65535);
  cmsPipelineInsertStage(lut, cmsAT_END, cmsStageAllocCLut16bit(nullptr, 2, 3, 3, table));
  cmsPipelineInsertStage(lut, cmsAT_END, cmsStageAllocToneCurves(nullptr, 3, nullptr));
  const double scale = 32768.0 / 65535.0;
  const cmsFloat64Number toPcs[9] = {
      colorants[0].X * scale, colorants[1].X * scale, colorants[2].X * scale,
      colorants[0].Y * scale, colorants[1].Y * scale, colorants[2].Y * scale,
      colorants[0].Z * scale, colorants[1].Z * scale, colorants[2].Z * scale,
  };
  cmsPipelineInsertStage(lut, cmsAT_END, cmsStageAllocMatrix(nullptr, 3, 3, toPcs, nullptr));
  cmsPipelineInsertStage(lut, cmsAT_END, cmsStageAllocToneCurves(nullptr, 3, nullptr));
  cmsWriteTag(h, cmsSigAToB0Tag, lut);
  cmsPipelineFree(lut);
  return SaveProfile(h);
}

// A profile of another class (a printer's, with an RGB device side).
inline std::vector<std::uint8_t> PrinterClassProfile() {
  std::vector<std::uint8_t> bytes = DisplayP3Profile();
  const char cls[] = "prtr";
  std::copy(cls, cls + 4, bytes.begin() + 12);
  return bytes;
}

// A grey display (its colors are not RGB).
inline std::vector<std::uint8_t> GreyProfile() {
  cmsToneCurve* gamma = cmsBuildGamma(nullptr, 2.2);
  cmsHPROFILE h = cmsCreateGrayProfile(cmsD50_xyY(), gamma);
  cmsFreeToneCurve(gamma);
  return SaveProfile(h);
}

}  // namespace fixtures
