#include "app/ProgramIdentity.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>

#include "app/ProgramInfo.h"

QIcon ProgramIcon() {
  // The renders of the icon are built into the program, so a copy that was never
  // installed shows it too and no icon theme is needed. Only the sizes a window or
  // tray shows: on X11 every size goes into the window's icon property at start-up,
  // and the large ones alone cost about a tenth of a second there. Launchers take
  // the installed icons.
  // Read by Qt's own PNG reader alone: a reader that may guess the format offers the
  // file to every image plugin first, which loads them all at start-up.
  static const int kSizes[] = {16, 22, 24, 32, 48, 64};
  QIcon icon;
  for (const int size : kSizes) {
    QImageReader reader(QStringLiteral(":/icons/%1.png").arg(size), "png");
    reader.setAutoDetectImageFormat(false);
    icon.addPixmap(QPixmap::fromImage(reader.read()));
  }
  return icon;
}

void ApplyProgramIdentity() {
  QGuiApplication::setApplicationName(QString::fromLatin1(kProgramName));
  QGuiApplication::setApplicationVersion(QString::fromLatin1(kProgramVersion));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
  QGuiApplication::setWindowIcon(ProgramIcon());
}
