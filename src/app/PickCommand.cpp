#include "app/PickCommand.h"

#include <QApplication>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

#include "app/ClipboardKeeper.h"
#include "core/HistoryFile.h"
#include "core/PickText.h"
#include "grab/ScreenWin.h"
#include "platform/ScreenPixels.h"
#include "xgrab/PickSettings.h"

namespace {

void PrintError(const QString& Text) {
  std::fputs(("tintora: " + Text + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
}

// Without a display Qt gives up before any window exists; say so in the program's own
// words and end with the status of an unreadable screen.
void OnQtMessage(QtMsgType Type, const QMessageLogContext&, const QString& Message) {
  if (Type != QtFatalMsg) {
    std::fputs((Message + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
    return;
  }
  PrintError(QStringLiteral("cannot read the screen: no display could be opened (is DISPLAY or "
                            "WAYLAND_DISPLAY set?)."));
  std::_Exit(kPickUnavailable);
}

}  // namespace

int RunPick(const TCommandLineRequest& Request, int& argc, char** argv) {
  qInstallMessageHandler(OnQtMessage);
  QApplication app(argc, argv);
  qInstallMessageHandler(nullptr);
  // No identity and no icons: the eyedropper's windows are the desktop's own kind, kept
  // out of task bars, and every millisecond before the pointer is held counts.

  TScreenForm form;
  form.ReportFailure = false;
  form.SetShowLoupe(PickLoupeSetting(QCoreApplication::applicationDirPath().toStdString()));
  form.SetRawColors(Request.PickRaw || PickRawColorsSetting(QCoreApplication::applicationDirPath().toStdString()));
  form.ShowModal();
  if (!form.FailureText().isEmpty()) {
    PrintError(form.FailureText().replace(QLatin1Char('\n'), QLatin1Char(' ')));
    return kPickUnavailable;
  }
  const TColor color = form.SelColor;
  if (color == clNone) return kPickCancelled;
  if (color == CLR_INVALID) {
    PrintError(QStringLiteral("the pixel under the pointer could not be read."));
    return kPickUnavailable;
  }
  const QString text = QString::fromStdString(PickText(Request.PickFormat.toStdString(), form.SelValue));
  std::fputs((text + QLatin1Char('\n')).toLocal8Bit().constData(), stdout);
  std::fflush(stdout);
  if (Request.PickCopy) {
    QString error;
    if (!LeaveOnClipboard(text, error)) PrintError(QStringLiteral("the color was not copied: ") + error + '.');
  }
  // The pick's only write: its color joins the window's history.
  TPickHistory history;
  std::string note;
  if (PickHistorySetting(QCoreApplication::applicationDirPath().toStdString(), history)) {
    AddToHistoryFile(history.File, form.SelValue, history.Capacity, note);
    if (!note.empty()) PrintError(QString::fromStdString(note));
  }
  return 0;
}
