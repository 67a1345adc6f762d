/*
 * Turns one picture into lines of color text on standard output. The picture is loaded, converted
 * to sRGB, reduced to its main colors and formatted, in that order. A failed load or an empty
 * color list ends the run with kExtractFailed.
 */
#include "app/ExtractCommand.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "app/PictureColors.h"
#include "app/PictureFile.h"
#include "core/PickText.h"

namespace {

void PrintError(const QString& Text) {
  // The temporary byte array lives until the end of this statement, so the pointer from constData
  // stays valid for fputs.
  std::fputs(("tintora: " + Text + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
}

}  // namespace

int RunExtract(const TCommandLineRequest& Request, int& argc, char** argv) {
  // No GUI application: nothing here needs a display. The application object is for
  // Qt's image format plugins and the metafile worker's process.
  QCoreApplication app(argc, argv);
  const QString name = QDir::toNativeSeparators(Request.ExtractFile);
  QImage picture;
  QByteArray profile;
  try {
    picture = LoadPictureFile(Request.ExtractFile, &profile);
  } catch (const std::exception& e) {
    PrintError(QString::fromUtf8(e.what()));
    return kExtractFailed;
  }
  QString problem;
  const QImage srgb = SrgbPicture(picture, profile, problem);
  // Only a warning: the run goes on and can still return 0.
  if (!problem.isEmpty())
    PrintError(QStringLiteral("the color profile in \"%1\" cannot be used (%2); its colors are read as sRGB.")
                   .arg(name, problem));
  const std::vector<TExtractedColor> colors = PictureColors(srgb, Request.ExtractColors);
  if (colors.empty()) {
    PrintError(QStringLiteral("\"%1\" has no visible pixel to take colors from.").arg(name));
    return kExtractFailed;
  }
  const std::string format = Request.PickFormat.toStdString();
  std::string out;
  // Collected in full before printing, so an exception from PickText leaves standard output empty.
  for (const TExtractedColor& c : colors) out += PickText(format, c.Color) + '\n';
  std::fputs(out.c_str(), stdout);
  return 0;
}
