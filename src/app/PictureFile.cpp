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

const char* const kRasterFormats[] = {"png", "gif", "jpg", "jpeg", "bmp", "ico"};

const char* RasterFormat(const QString& Extension) {
  for (const char* format : kRasterFormats)
    if (Extension == QLatin1String(format)) return format;
  return nullptr;
}

bool IsMetafile(const QString& Extension) {
  return Extension == QLatin1String("wmf") || Extension == QLatin1String("emf");
}

QByteArray ReadAll(const QString& FileName) {
  QFile f(FileName);
  if (!f.open(QIODevice::ReadOnly)) RaiseUnreadable(FileName, f.errorString());
  QByteArray data = f.readAll();
  if (f.error() != QFileDevice::NoError) RaiseUnreadable(FileName, f.errorString());
  return data;
}

}  // namespace

QImage DecodePicture(const QByteArray& Data, const QString& Extension, const QString& FileName) {
  if (const char* format = RasterFormat(Extension)) {
    QByteArray data = Data;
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
  if (IsMetafile(Extension)) {
    QString error;
    QImage image = RenderMetafileInWorker(Data, Extension, error);
    if (image.isNull())
      RaiseUnreadable(FileName,
                      QStringLiteral("it is not a valid %1 file (%2).").arg(Extension.toUpper(), error));
    return image;
  }
  throw EInvalidGraphic(QStringLiteral("Unknown picture file extension (.%1): \"%2\" cannot be loaded.")
                            .arg(Extension, Native(FileName))
                            .toStdString());
}

QImage LoadPictureFile(const QString& FileName) {
  const QString ext = QFileInfo(FileName).suffix().toLower();
  // An unknown extension is refused before the file is read.
  const bool known = RasterFormat(ext) || IsMetafile(ext);
  return DecodePicture(known ? ReadAll(FileName) : QByteArray(), ext, FileName);
}
