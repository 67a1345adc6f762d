/*
 * Event delivery is wrapped so that a std::exception leaving a handler ends in an error box over
 * the active window, and the event counts as not handled.
 */
#include "platform/Application.h"

#include "platform/Dialogs.h"
#include "platform/PictureHeap.h"

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) { KeepPicturesInHeap(); }

bool TApplication::notify(QObject* Receiver, QEvent* Event) {
  try {
    return QApplication::notify(Receiver, Event);
  } catch (const std::exception& e) {
    ShowException(e);
  }
  return false;
}

void ShowException(const std::exception& E) {
  Dialogs().ShowError(QApplication::activeWindow(), QString::fromUtf8(E.what()));
}
