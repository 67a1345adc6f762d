#pragma once
// Where GIMP, Inkscape and Krita keep palettes: the user's folders first, then the
// system's, found through the XDG base directories those programs use.

#include <QList>
#include <QString>

struct TPaletteFile {
  QString Path;
  QString Title;  // "Bears (GIMP)": the file's name, and the program whose folder holds it
};

// The folders that exist, each with the program it belongs to, in this order:
// GIMP's user folders ($XDG_CONFIG_HOME/GIMP/<version>/palettes, newest version
// first, and the older ~/.gimp-<version>/palettes), Inkscape's
// ($XDG_CONFIG_HOME/inkscape/palettes) and Krita's ($XDG_DATA_HOME/krita/palettes),
// then for each system data folder D ($XDG_DATA_DIRS): D/gimp/<version>/palettes,
// D/inkscape/palettes and D/krita/palettes.
struct TPaletteFolder {
  QString Path;
  QString Program;
};
QList<TPaletteFolder> PaletteFolders();

// The palette files of those folders that the program reads, sorted by name within
// each folder; a file reached twice (through a link) is listed once. Reads only the
// folders' listings, never the files.
QList<TPaletteFile> FindPaletteFiles();
