#pragma once
// The application object: an exception that escapes an event handler is shown in the
// standard error box and the program goes on with the next event.

#include <QApplication>
#include <exception>

class TApplication : public QApplication {
 public:
  TApplication(int& argc, char** argv);
  bool notify(QObject* Receiver, QEvent* Event) override;
};

// Shows the message of a caught exception in the standard error box.
void ShowException(const std::exception& E);

// Runs a handler, showing an exception that escapes it in the standard error box: the
// form for slots, which must not let an exception pass through Qt's event code.
template <typename F>
void RunHandler(F&& Handler) {
  try {
    Handler();
  } catch (const std::exception& e) {
    ShowException(e);
  }
}
