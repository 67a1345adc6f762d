// Program entry: the application, its title, the main window, the message loop.
#include <QCoreApplication>

#include "app/MainForm.h"
#include "platform/Application.h"

int main(int argc, char** argv) {
  TApplication app(argc, argv);
  TApplication::setApplicationName(QStringLiteral("Tintora"));
  TApplication::setApplicationDisplayName(QStringLiteral("Tintora 1.0"));
  TfrmMain frmMain(QCoreApplication::applicationDirPath());
  frmMain.show();
  return app.exec();
}
