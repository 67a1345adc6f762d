#pragma once
// Writing Photoshop swatch files (".aco") as Photoshop does: a version 1 block (RGB
// swatches, no names) that every reader understands, followed by a version 2 block
// with the same swatches and their names (UTF-16), which newer readers take instead.

#include <string>

#include "core/Palette.h"

// RGB swatches, each channel c stored as c * 257 (0..65535). A swatch file counts its
// swatches in 16 bits: more than 65535 colors raise EConvertError.
std::string FormatAco(const TPalette& Palette);
