#pragma once
// The file dialogs' filters for palettes, in the program's "Text (*.ext)|*.ext" form
// (QtFileFilter turns them into Qt's).

#include <QString>

#include "core/PaletteFormats.h"

// "All palettes" with every readable extension, then each readable format alone.
QString ReadablePaletteFilter();
// Each writable format, color lists first.
QString WritablePaletteFilter();
// The writable format a chosen filter (either form) names; color lists when none.
TPaletteFormat WritableFormatOfFilter(const QString& Filter);
// The format a file is exported in: the one its extension names when that format is
// written, else the chosen filter's, whose extension is then added to FileName.
TPaletteFormat PaletteFormatToWrite(QString& FileName, const QString& Filter);
