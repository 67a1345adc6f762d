#pragma once
// LibreOffice color palettes (".soc"): an XML color table, one element per color.
//
//   <?xml version="1.0" encoding="UTF-8"?>
//   <office:color-table xmlns:office="http://openoffice.org/2000/office"
//                       xmlns:draw="http://openoffice.org/2000/drawing" ...>
//     <draw:color draw:name="Dark Red 2" draw:color="#a51d2d"/>
//   </office:color-table>
//
// The reader takes the prefixes the root declares for the office and drawing
// namespaces (OpenOffice's or OpenDocument's), or "office" and "draw" when it declares
// none; color elements may sit at any depth below the root. A color is "#rrggbb"
// (either letter case); a color element without one, or with another text, raises
// EConvertError naming its line. The file has no title and no column count.

#include <string>
#include <string_view>

#include "core/Palette.h"

TPackedPalette ReadSocText(std::string_view Text);

// The file as LibreOffice writes it: UTF-8 with the XML declaration, the root with
// LibreOffice's namespace declarations, one draw:color element a line, names escaped.
std::string FormatSoc(const TPalette& Palette);
