/*
 * Builds the palette dialogs' filter strings from the PaletteFormats table and turns a chosen
 * filter back into a format. Both directions share the "*.ext" text made by Pattern, so its form
 * must stay the same for both.
 */
#include "app/PaletteFilters.h"

#include <QFile>
#include <QStringList>

namespace {

QString Pattern(const TPaletteFormatInfo& f) { return QStringLiteral("*.") + QLatin1String(f.Extension); }

QString Single(const TPaletteFormatInfo& f) {
  return QStringLiteral("%1 (%2)|%2").arg(QLatin1String(f.Description), Pattern(f));
}

}  // namespace

QString ReadablePaletteFilter() {
  QStringList all, each;
  for (const TPaletteFormatInfo& f : PaletteFormats()) {
    if (!f.Readable) continue;
    all << Pattern(f);
    each << Single(f);
  }
  return QStringLiteral("All palettes|") + all.join(QLatin1Char(';')) + QLatin1Char('|') + each.join(QLatin1Char('|'));
}

QString WritablePaletteFilter() {
  QStringList each;
  for (const TPaletteFormatInfo& f : PaletteFormats())
    if (f.Writable) each << Single(f);
  return each.join(QLatin1Char('|'));
}

TPaletteFormat WritableFormatOfFilter(const QString& Filter) {
  // A search for the bare pattern finds it in either filter form; the first writable format in
  // table order wins.
  for (const TPaletteFormatInfo& f : PaletteFormats())
    if (f.Writable && Filter.contains(Pattern(f))) return f.Format;
  return TPaletteFormat::Cls;
}

TPaletteFormat PaletteFormatToWrite(QString& FileName, const QString& Filter) {
  const TPaletteFormat named = PaletteFormatOfName(QFile::encodeName(FileName).toStdString());
  const TPaletteFormatInfo* info = PaletteFormatInfo(named);
  if (info && info->Writable) return named;
  const TPaletteFormat format = WritableFormatOfFilter(Filter);
  // The extension is appended, not swapped: "sky.v2", if v2 names no writable format, keeps its
  // v2.
  FileName += QStringLiteral(".") + QLatin1String(PaletteFormatInfo(format)->Extension);
  return format;
}
