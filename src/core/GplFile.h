#pragma once
// GIMP palettes (".gpl"), the text format GIMP, Inkscape and Krita share:
//
//   GIMP Palette
//   Name: Warm
//   Columns: 4
//   # comment
//   255   0   0	Red
//     0 128   0
//
// The reader takes what GIMP itself takes: CR LF or LF, a UTF-8 byte-order mark,
// blanks (spaces and tabs) anywhere between the numbers, before them and around the
// name, blank lines, "#" comments, "Name:" and "Columns:" lines (a Columns value that
// is no number from 0 to 256 is ignored, as GIMP does), and color lines without a
// name. A first line that does not start with "GIMP Palette", a color line without
// three whole numbers, or a number outside 0..255 raises EConvertError naming the
// line. Names are kept as the file's bytes (UTF-8 in every palette GIMP writes).

#include <string>
#include <string_view>

#include "core/Palette.h"

TPackedPalette ReadGplText(std::string_view Text);
// The same as named colors.
TPalette ParseGpl(std::string_view Text);

// The file text GIMP writes: the header, "Name:" (Title), "Columns: 16", then one
// "%3d %3d %3d<tab>name" line per color, LF line ends. Line breaks inside a name or
// the title become spaces, so each color stays one line.
std::string FormatGpl(const TPalette& Palette);
