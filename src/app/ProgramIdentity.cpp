#include "app/ProgramIdentity.h"

#include <QGuiApplication>

#include "app/ProgramInfo.h"

QIcon ProgramIcon() {
  // The renders of the icon are built into the program, so a copy that was never
  // installed shows it too and no icon theme is needed.
  static const int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
  QIcon icon;
  for (const int size : kSizes)
    icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
  return icon;
}

void ApplyProgramIdentity() {
  QGuiApplication::setApplicationName(QString::fromLatin1(kProgramName));
  QGuiApplication::setApplicationVersion(QString::fromLatin1(kProgramVersion));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
  QGuiApplication::setWindowIcon(ProgramIcon());
}
