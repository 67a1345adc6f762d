// Program entry: the application, its title, the main window, the message loop; or,
// started by the image picker, the metafile worker.
#include <QCoreApplication>

#include "app/MainForm.h"
#include "app/MetafileWorker.h"
#include "platform/Application.h"

int main(int argc, char** argv) {
  if (IsMetafileWorkerCall(argc, argv)) return RunMetafileWorker(argc, argv);
  TApplication app(argc, argv);
  TApplication::setApplicationName(QStringLiteral("Tintora"));
  TfrmMain frmMain(QCoreApplication::applicationDirPath());
  frmMain.show();
  return app.exec();
}
