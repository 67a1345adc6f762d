#pragma once
// The metafile renderers of the module only the metafile worker loads (see
// app/MetafileWorker.h): each draws a file's bytes at 96 dots per inch over white, or
// gives a null image and sets Error when the file cannot be drawn.

#include <QByteArray>
#include <QImage>
#include <QString>

// Metafiles whose drawing would be larger than this are refused rather than allocated;
// the worker's answer is held to the same size.
inline constexpr qint64 kMaxPicturePixels = 64LL * 1024 * 1024;

QImage RenderWmf(const QByteArray& Data, QString& Error);
QImage RenderEmf(const QByteArray& Data, QString& Error);
