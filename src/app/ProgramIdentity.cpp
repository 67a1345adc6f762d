#include "app/ProgramIdentity.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>

#include "app/ProgramIconPixels.h"
#include "core/ProgramInfo.h"

QString ProgramTitle() {
  return QString::fromLatin1(kProgramName) + QLatin1Char(' ') + QString::fromLatin1(kProgramVersion);
}

QIcon ProgramIcon() {
  // The renders of the icon are built into the program, so a copy that was never
  // installed shows it too and no icon theme is needed. Only the sizes a window or
  // tray shows: on X11 every size goes into the window's icon property at start-up,
  // and the large ones alone cost about a tenth of a second there. Launchers take
  // the installed icons. They are kept as pixels, not PNG files: decoding six PNGs
  // was a few milliseconds of every start.
  QIcon icon;
  for (int i = 0; i < kProgramIconRenderCount; ++i) {
    const TIconRender& render = kProgramIconRenders[i];
    const QImage image(reinterpret_cast<const uchar*>(render.Pixels), render.Size, render.Size,
                       QImage::Format_ARGB32_Premultiplied);
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

void ApplyProgramIdentity() {
  QGuiApplication::setApplicationName(QString::fromLatin1(kProgramName));
  QGuiApplication::setApplicationVersion(QString::fromLatin1(kProgramVersion));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
  QGuiApplication::setWindowIcon(ProgramIcon());
}
