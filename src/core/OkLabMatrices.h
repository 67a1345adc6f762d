#pragma once
// The matrices of OKLab and the RGB spaces it is seen through, shared by the exact
// conversions (OkLab.cpp, CssColorSpaces.cpp) and the fast picture code (OkLchRaster.cpp). The RGB ones are
// the rational matrices CSS uses; all map column vectors.

#include "core/OkLab.h"

namespace oklab_matrices {

using TMatrix = double[3][3];

// M times the column (X, Y, Z), into (A, B, C).
inline void ApplyMatrix(const TMatrix& M, double X, double Y, double Z, double& A, double& B, double& C) {
  A = M[0][0] * X + M[0][1] * Y + M[0][2] * Z;
  B = M[1][0] * X + M[1][1] * Y + M[1][2] * Z;
  C = M[2][0] * X + M[2][1] * Y + M[2][2] * Z;
}

// M applied to a record, giving the record of the space it maps into.
inline TXyz ToXyz(const TMatrix& M, const TRgbF& V) {
  TXyz r;
  ApplyMatrix(M, V.R, V.G, V.B, r.X, r.Y, r.Z);
  return r;
}
inline TXyz ToXyz(const TMatrix& M, const TXyz& V) {
  TXyz r;
  ApplyMatrix(M, V.X, V.Y, V.Z, r.X, r.Y, r.Z);
  return r;
}
inline TRgbF ToRgb(const TMatrix& M, const TXyz& V) {
  TRgbF r;
  ApplyMatrix(M, V.X, V.Y, V.Z, r.R, r.G, r.B);
  return r;
}

inline constexpr TMatrix kLinearSrgbToXyz = {
    {506752.0 / 1228815, 87881.0 / 245763, 12673.0 / 70218},
    {87098.0 / 409605, 175762.0 / 245763, 12673.0 / 175545},
    {7918.0 / 409605, 87881.0 / 737289, 1001167.0 / 1053270},
};
inline constexpr TMatrix kXyzToLinearSrgb = {
    {12831.0 / 3959, -329.0 / 214, -1974.0 / 3959},
    {-851781.0 / 878810, 1648619.0 / 878810, 36519.0 / 878810},
    {705.0 / 12673, -2585.0 / 12673, 705.0 / 667},
};
inline constexpr TMatrix kLinearP3ToXyz = {
    {608311.0 / 1250200, 189793.0 / 714400, 198249.0 / 1000160},
    {35783.0 / 156275, 247089.0 / 357200, 198249.0 / 2500400},
    {0.0, 32229.0 / 714400, 5220557.0 / 5000800},
};
inline constexpr TMatrix kXyzToLinearP3 = {
    {446124.0 / 178915, -333277.0 / 357830, -72051.0 / 178915},
    {-14852.0 / 17905, 63121.0 / 35810, 423.0 / 17905},
    {11844.0 / 330415, -50337.0 / 660830, 316169.0 / 330415},
};
inline constexpr TMatrix kXyzToLms = {
    {0.8190224379967030, 0.3619062600528904, -0.1288737815209879},
    {0.0329836539323885, 0.9292868615863434, 0.0361446663506424},
    {0.0481771893596242, 0.2642395317527308, 0.6335478284694309},
};
inline constexpr TMatrix kLmsToOkLab = {
    {0.2104542683093140, 0.7936177747023054, -0.0040720430116193},
    {1.9779985324311684, -2.4285922420485799, 0.4505937096174110},
    {0.0259040424655478, 0.7827717124575296, -0.8086757549230774},
};
inline constexpr TMatrix kOkLabToLms = {
    {1.0000000000000000, 0.3963377773761749, 0.2158037573099136},
    {1.0000000000000000, -0.1055613458156586, -0.0638541728258133},
    {1.0000000000000000, -0.0894841775298119, -1.2914855480194092},
};
inline constexpr TMatrix kLmsToXyz = {
    {1.2268798758459243, -0.5578149944602171, 0.2813910456659647},
    {-0.0405757452148008, 1.1122868032803170, -0.0717110580655164},
    {-0.0763729366746601, -0.4214933324022432, 1.5869240198367816},
};

}  // namespace oklab_matrices
