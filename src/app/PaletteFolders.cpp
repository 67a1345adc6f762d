/*
 * Finds the palette folders that exist and lists the readable palette files in them.
 * PaletteFolders fixes the search order, and FindPaletteFiles keeps it: files are sorted only
 * within their folder, and a file reachable from two folders stays with the earlier one. No result
 * is kept between calls, so each call looks at the disk again.
 */
#include "app/PaletteFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <algorithm>

#include "core/PaletteFormats.h"

namespace {

// Folders named like versions ("2.10", "2.8", "3.0"), newest first: compared number by
// number, so 2.10 comes before 2.8.
QStringList VersionFolders(const QString& Parent) {
  // A parent that does not exist gives an empty list, so callers can loop over the result without
  // checking first.
  QStringList versions = QDir(Parent).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  const auto newer = [](const QString& a, const QString& b) {
    const QStringList x = a.split(QLatin1Char('.')), y = b.split(QLatin1Char('.'));
    for (qsizetype i = 0; i < std::min(x.size(), y.size()); ++i) {
      // A part that is no number counts as 0, so "2.x" compares like "2.0".
      const int p = x[i].toInt(), q = y[i].toInt();
      if (p != q) return p > q;
    }
    // When the shared parts are equal, the longer name comes first: "2.10.1" before "2.10". Names
    // with equal numbers, such as "2.8" and "2.08", fall back to text order, which keeps the
    // sort's result definite.
    return x.size() > y.size() || (x.size() == y.size() && a < b);
  };
  std::sort(versions.begin(), versions.end(), newer);
  return versions;
}

void AddIfThere(QList<TPaletteFolder>& Folders, const QString& Path, const QString& Program) {
  if (QFileInfo(Path).isDir()) Folders.append(TPaletteFolder{QDir::cleanPath(Path), Program});
}

QString Gimp() { return QStringLiteral("GIMP"); }
QString Inkscape() { return QStringLiteral("Inkscape"); }
QString Krita() { return QStringLiteral("Krita"); }

}  // namespace

QList<TPaletteFolder> PaletteFolders() {
  QList<TPaletteFolder> folders;
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  const QString gimpConfig = config + QStringLiteral("/GIMP");
  for (const QString& v : VersionFolders(gimpConfig)) AddIfThere(folders, gimpConfig + '/' + v + "/palettes", Gimp());
  const QStringList home = QDir::home().entryList({QStringLiteral(".gimp-*")}, QDir::Dirs | QDir::Hidden);
  for (const QString& g : home) AddIfThere(folders, QDir::home().filePath(g + "/palettes"), Gimp());
  AddIfThere(folders, config + QStringLiteral("/inkscape/palettes"), Inkscape());
  AddIfThere(folders, data + QStringLiteral("/krita/palettes"), Krita());

  QStringList system = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
  // The standard locations include the user's own data folder; left in, it would list Krita's user
  // folder a second time.
  system.removeAll(data);
  for (const QString& d : system) {
    const QString gimp = d + QStringLiteral("/gimp");
    for (const QString& v : VersionFolders(gimp)) AddIfThere(folders, gimp + '/' + v + "/palettes", Gimp());
    AddIfThere(folders, d + QStringLiteral("/inkscape/palettes"), Inkscape());
    AddIfThere(folders, d + QStringLiteral("/krita/palettes"), Krita());
  }
  return folders;
}

QList<TPaletteFile> FindPaletteFiles() {
  QStringList patterns;
  for (const TPaletteFormatInfo& f : PaletteFormats())
    if (f.Readable) patterns << QStringLiteral("*.") + QLatin1String(f.Extension);
  QList<TPaletteFile> files;
  QSet<QString> seen;
  for (const TPaletteFolder& folder : PaletteFolders()) {
    // QDir matches these patterns without regard to case unless told otherwise, so an extension in
    // capitals is found too.
    QFileInfoList entries = QDir(folder.Path).entryInfoList(patterns, QDir::Files | QDir::Readable);
    std::sort(entries.begin(), entries.end(), [&](const QFileInfo& a, const QFileInfo& b) {
      return a.fileName().compare(b.fileName(), Qt::CaseInsensitive) < 0;
    });
    for (const QFileInfo& f : entries) {
      // A link to a device or a FIFO passes the folder's filter; it is no palette.
      if (!f.isFile()) continue;
      // The canonical path has its links resolved and serves only to spot duplicates; the entry
      // keeps the path under which the file was found.
      const QString canonical = f.canonicalFilePath();
      if (seen.contains(canonical)) continue;
      seen.insert(canonical);
      // Only the last extension is dropped: "Warm_Tones.v2.gpl" in a GIMP folder becomes "Warm
      // Tones.v2 (GIMP)".
      QString name = f.completeBaseName();
      name.replace(QLatin1Char('_'), QLatin1Char(' '));
      files.append(TPaletteFile{f.absoluteFilePath(), QStringLiteral("%1 (%2)").arg(name, folder.Program)});
    }
  }
  return files;
}
