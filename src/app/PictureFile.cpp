#include "app/PictureFile.h"

#include "app/MetafileWorker.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {

QString Native(const QString& Path) { return QDir::toNativeSeparators(Path); }

[[noreturn]] void RaiseUnreadable(const QString& FileName, const QString& Reason) {
  throw EInvalidGraphic(QStringLiteral("The picture \"%1\" cannot be loaded: %2")
                            .arg(Native(FileName), Reason)
                            .toStdString());
}

QByteArray ReadAll(const QString& FileName) {
  QFile f(FileName);
  if (!f.open(QIODevice::ReadOnly)) RaiseUnreadable(FileName, f.errorString());
  QByteArray data = f.readAll();
  if (f.error() != QFileDevice::NoError) RaiseUnreadable(FileName, f.errorString());
  return data;
}

}  // namespace

QImage LoadPictureFile(const QString& FileName) {
  const QString ext = QFileInfo(FileName).suffix().toLower();
  static const char* const raster[] = {"png", "gif", "jpg", "jpeg", "bmp", "ico"};
  for (const char* format : raster) {
    if (ext != QLatin1String(format)) continue;
    QByteArray data = ReadAll(FileName);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    // The extension names the format; content of another format is an error.
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    QImage image = reader.read();
    if (image.isNull())
      RaiseUnreadable(FileName, QStringLiteral("it is not a valid %1 file (%2).")
                                    .arg(QString::fromLatin1(format).toUpper(), reader.errorString()));
    return image;
  }
  if (ext == QLatin1String("wmf") || ext == QLatin1String("emf")) {
    const QByteArray data = ReadAll(FileName);
    QString error;
    QImage image = RenderMetafileInWorker(data, ext, error);
    if (image.isNull())
      RaiseUnreadable(FileName, QStringLiteral("it is not a valid %1 file (%2).").arg(ext.toUpper(), error));
    return image;
  }
  throw EInvalidGraphic(
      QStringLiteral("Unknown picture file extension (.%1): \"%2\" cannot be loaded.").arg(ext, Native(FileName))
          .toStdString());
}
