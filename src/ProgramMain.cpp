// The program: the command line, then the application, its title, the main window and
// the message loop; or only the eyedropper (--pick); or a picture's colors (--extract);
// or a palette conversion (--convert); or, started by the program itself, the metafile
// worker or the clipboard keeper.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <csignal>

#include "ProgramEntry.h"

#include "app/AppPaths.h"
#include "app/ClipboardKeeper.h"
#include "app/CommandLine.h"
#include "app/ExtractCommand.h"
#include "app/ConvertCommand.h"
#include "app/MainForm.h"
#include "app/MetafileWorker.h"
#include "app/PickCommand.h"
#include "app/ProgramIdentity.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/PlatformTheme.h"
#include "platform/SessionEnd.h"
#include "platform/SingleInstance.h"
#include "xgrab/PickSettings.h"
#include "xgrab/ProgramFile.h"

extern "C" __attribute__((visibility("default"))) int TintoraMain(int argc, char** argv) {
  if (IsMetafileWorkerCall(argc, argv)) return RunMetafileWorker(argc, argv);
  if (IsClipboardKeeperCall(argc, argv)) return RunClipboardKeeper(argc, argv);
  // Read before the application object, so --help and --version need no display.
  const TCommandLineRequest request = ParseCommandLine(CommandLineArguments(argc, argv),
                                                       [] { return PickCopyTemplates(ExecutableDir()); });
  if (request.Action == TCommandLineRequest::caExit) return FinishCommandLine(request);
  if (request.Action == TCommandLineRequest::caPick) return RunPick(request, argc, argv);
  if (request.Action == TCommandLineRequest::caExtract) return RunExtract(request, argc, argv);
  if (request.Action == TCommandLineRequest::caConvert) return RunConvert(request);
  // A peer that closes a socket or pipe early gives a failed write, never the end of
  // the window and its unsaved work.
  std::signal(SIGPIPE, SIG_IGN);
  TPlatformThemeChoice theme(argc, argv);
  TApplication app(argc, argv);
  theme.Restore();
  ApplyProgramIdentity();
  // One window for one set of files: a second start shows the first window and ends.
  const QString appDir = QCoreApplication::applicationDirPath();
  TSingleInstance instance(QGuiApplication::desktopFileName(), InstanceScope(ProgramPaths(appDir)));
  if (instance.Claim() == TSingleInstance::icActivated) return 0;
  TfrmMain frmMain(appDir, nullptr, TfrmMain::pmWhenShown);
  instance.OnActivate = [&frmMain](QObject*) { frmMain.BringToFront(); };
  frmMain.show();
  // A running instance that did not answer, or a socket that could not be made: said
  // once the window is up.
  if (!instance.Notice().isEmpty())
    QTimer::singleShot(0, &frmMain, [&frmMain, text = instance.Notice()] { Dialogs().ShowMessage(&frmMain, text); });
  // Asked to stop from outside (the session ends, SIGTERM): as "Exit" in the tray menu,
  // the window closes and saves the settings.
  TSessionEndWatch sessionEnd;
  sessionEnd.OnEnd = [&frmMain](QObject*) { frmMain.Exit1Click(nullptr); };
  return app.exec();
}
