#include "app/PictureFile.h"

#include "app/MetafileWorker.h"

#include <QBuffer>
#include <QColorSpace>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <zlib.h>

#include <algorithm>

#include "core/EmbeddedProfile.h"
#include "core/UserFile.h"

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
  // Regular files only, never a wait in the open, and never more than the ceiling.
  QByteArray data;
  const TUserFileRead file =
      ReadUserFileInto(QFile::encodeName(FileName).toStdString(), PictureLimits().FileBytes, data);
  if (file.Status != TUserFileStatus::Read) RaiseUnreadable(FileName, QString::fromStdString(file.Reason) + '.');
  return data;
}

// The bytes the decoded picture would take, from what the file's header says.
qint64 DecodedBytes(const QSize& Size, QImage::Format Format) {
  int depth = 32;
  if (Format != QImage::Format_Invalid) depth = std::max<int>(depth, QImage::toPixelFormat(Format).bitsPerPixel());
  return (static_cast<qint64>(Size.width()) * depth + 31) / 32 * 4 * Size.height();
}

[[noreturn]] void RaiseTooLarge(const QString& FileName, const QSize& Size) {
  RaiseUnreadable(FileName, QStringLiteral("it is too large to open (%1 x %2; pictures up to %3 decoded open).")
                                .arg(Size.width())
                                .arg(Size.height())
                                .arg(QString::fromStdString(ByteSizeText(PictureLimits().DecodedBytes))));
}

// PNG keeps its profile deflated. Profiles are kilobytes, a few megabytes at most;
// a stream that unpacks to more is no profile worth reading.
constexpr uLong kMaxProfileBytes = 32u << 20;

QByteArray Inflate(const std::string& Stream) {
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return {};
  QByteArray out;
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Stream.data()));
  z.avail_in = static_cast<uInt>(Stream.size());
  int status = Z_OK;
  while (status == Z_OK) {
    if (static_cast<uLong>(out.size()) >= kMaxProfileBytes) break;
    const qsizetype done = out.size();
    out.resize(std::min<qsizetype>(done + 65536, kMaxProfileBytes));
    z.next_out = reinterpret_cast<Bytef*>(out.data() + done);
    z.avail_out = static_cast<uInt>(out.size() - done);
    status = inflate(&z, Z_NO_FLUSH);
    out.resize(out.size() - z.avail_out);
    if (status == Z_BUF_ERROR && z.avail_in == 0) break;  // the stream stops short
  }
  inflateEnd(&z);
  return status == Z_STREAM_END ? out : QByteArray();
}

}  // namespace

QByteArray PictureProfileBytes(const QImage& Picture, const QByteArray& Data) {
  // Only a profile the file carries counts: Qt also makes a color space of PNG's
  // gamma and chromaticity chunks, which old programs wrote on plain sRGB pictures.
  TEmbeddedProfile found;
  if (!FindEmbeddedProfile(reinterpret_cast<const unsigned char*>(Data.constData()), static_cast<std::size_t>(Data.size()),
                           found))
    return {};
  const QColorSpace space = Picture.colorSpace();
  if (space.isValid()) return space.iccProfile();
  if (!found.Compressed) return QByteArray(found.Bytes.data(), static_cast<qsizetype>(found.Bytes.size()));
  return Inflate(found.Bytes);
}

TPictureLimits& PictureLimits() {
  static TPictureLimits limits;
  return limits;
}

QImage DecodePicture(const QByteArray& Data, const QString& Extension, const QString& FileName) {
  if (const char* format = RasterFormat(Extension)) {
    QByteArray data = Data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    // The extension names the format; content of another format is an error.
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    // Qt's own ceiling (256 MB) would refuse a large photograph as damaged data; the
    // size is checked here instead, so that a picture past the limit is named too large.
    const qint64 limit = PictureLimits().DecodedBytes;
    QImageReader::setAllocationLimit(static_cast<int>(std::max<qint64>(1, limit >> 20)));
    const QSize size = reader.size();
    if (size.isValid() && DecodedBytes(size, reader.imageFormat()) > limit) RaiseTooLarge(FileName, size);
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

QImage LoadPictureFile(const QString& FileName, QByteArray* Profile) {
  const QString ext = QFileInfo(FileName).suffix().toLower();
  // An unknown extension is refused before the file is read.
  const bool known = RasterFormat(ext) || IsMetafile(ext);
  const QByteArray data = known ? ReadAll(FileName) : QByteArray();
  QImage image = DecodePicture(data, ext, FileName);
  if (Profile) *Profile = RasterFormat(ext) ? PictureProfileBytes(image, data) : QByteArray();
  return image;
}
