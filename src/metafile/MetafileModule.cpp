// The metafile renderers as a module of their own: only the metafile worker loads it,
// so the program's window never maps libwmf, libemf2svg and Qt SVG.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstring>

#include "metafile/MetafileRender.h"

extern "C" __attribute__((visibility("default"))) void TintoraRenderMetafile(const QByteArray* Data,
                                                                             const char* Format, QImage* Picture,
                                                                             QString* Error) {
  if (std::strcmp(Format, "wmf") == 0)
    *Picture = RenderWmf(*Data, *Error);
  else if (std::strcmp(Format, "emf") == 0)
    *Picture = RenderEmf(*Data, *Error);
  else
    *Error = QStringLiteral("no metafile format \"%1\"").arg(QString::fromLatin1(Format));
}
