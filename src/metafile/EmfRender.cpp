// Enhanced metafiles: converted to SVG by libemf2svg, then drawn by Qt SVG.
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>
#include <cstdlib>
#include <cstring>

#include "metafile/MetafileRender.h"

#include <emf2svg.h>

namespace {

// Copies through memcpy since Offset need not be aligned; the caller must ensure that four bytes
// exist there.
quint32 U32At(const QByteArray& Data, int Offset) {
  quint32 v = 0;
  std::memcpy(&v, Data.constData() + Offset, sizeof v);
  return qFromLittleEndian(v);
}

}  // namespace

// Works in one direction: header check, SVG text, size check, drawing. The length test comes first
// in the condition, so both header reads stay inside Data.
QImage RenderEmf(const QByteArray& Data, QString& Error) {
  // The first record must be the header with the " EMF" signature.
  if (Data.size() < 88 || U32At(Data, 0) != 1 || U32At(Data, 40) != 0x464D4520u) {
    Error = QStringLiteral("no enhanced metafile header");
    return {};
  }
  generatorOptions options{};
  char nameSpace[] = "";
  options.nameSpace = nameSpace;
  options.verbose = false;
  options.emfplus = true;
  options.svgDelimiter = true;
  char* svg = nullptr;
  size_t svgLength = 0;
  QByteArray input = Data;  // the converter takes a non-const buffer
  const int ok = emf2svg(input.data(), static_cast<size_t>(input.size()), &svg, &svgLength, &options);
  // The text is copied so the converter's buffer can be freed before any return below.
  const QByteArray svgText = svg ? QByteArray(svg, static_cast<qsizetype>(svgLength)) : QByteArray();
  std::free(svg);
  if (!ok || svgText.isEmpty()) {
    Error = QStringLiteral("its records cannot be converted");
    return {};
  }
  QSvgRenderer renderer(svgText);
  const QSize size = renderer.defaultSize();
  if (!renderer.isValid() || size.isEmpty()) {
    Error = QStringLiteral("it draws nothing");
    return {};
  }
  // Widened before multiplying, as 65536 x 65536 overflows an int. 8192 x 8192 is exactly the
  // limit and passes.
  if (static_cast<qint64>(size.width()) * size.height() > kMaxPicturePixels) {
    Error = QStringLiteral("it is too large (%1 x %2)").arg(size.width()).arg(size.height());
    return {};
  }
  QImage image(size, QImage::Format_RGB32);
  if (image.isNull()) {
    Error = QStringLiteral("not enough memory");
    return {};
  }
  // A new QImage has undefined pixels and the drawing may leave gaps, so the white must come
  // first.
  image.fill(Qt::white);
  QPainter p(&image);
  renderer.render(&p);
  return image;
}
