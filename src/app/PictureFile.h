#pragma once
// Reading picture files for the image picker. The decoder is chosen by the file's
// extension: ".png", ".gif", ".jpg", ".jpeg", ".bmp" and ".ico" through Qt's image
// readers, ".wmf" and ".emf" through the metafile renderers in a worker process.
// Metafiles are drawn at 96 dots per inch over white.

#include <QByteArray>
#include <QImage>
#include <QString>

#include "core/Exceptions.h"

// A picture that cannot be loaded: unknown extension, unreadable or undecodable file.
class EInvalidGraphic : public Exception {
 public:
  using Exception::Exception;
};

// The decoded picture at its own width and height; raises EInvalidGraphic. Profile,
// when given, receives the ICC profile the file carries (PictureProfileBytes).
QImage LoadPictureFile(const QString& FileName, QByteArray* Profile = nullptr);

// The same for a file's bytes already read, Extension in lower case without the dot;
// FileName only names the file in the error text.
QImage DecodePicture(const QByteArray& Data, const QString& Extension, const QString& FileName);

// The ICC profile a picture file's bytes Data carry, Picture being what they decoded
// to: the one Qt read into the picture's color space, else the file's own (Qt leaves
// out profiles it cannot use, such as table-based or damaged ones, which the picker
// then reads or reports). Empty for none, and for a color space Qt made of PNG's
// gamma chunks. A compressed profile that would unpack past 32 MB is taken as none.
QByteArray PictureProfileBytes(const QImage& Picture, const QByteArray& Data);

// How large a picture file may be read and decoded. Pictures up to DecodedBytes once
// decoded (16384 x 16384 at four bytes a pixel) open; larger ones are refused as "too
// large to open (W x H)". Files above FileBytes are refused before they are read.
struct TPictureLimits {
  qint64 FileBytes = 1LL << 30;
  qint64 DecodedBytes = 1LL << 30;
};
// The limits in force; tests and the fuzz target lower them.
TPictureLimits& PictureLimits();
