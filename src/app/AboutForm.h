#pragma once
// The About box: the program's logo, name and version, and two links. With the home
// page and contact address the build was given, they open the browser and the mail
// program; without them, they show the version and open the installed manual (the
// README and the manual page in the documentation folder).

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

#include "platform/CustomControl.h"

// A label that acts as a hyperlink: navy, underlined, with the hand cursor, raising
// OnClick when the left button is released over it.
class TLinkLabel : public QLabel {
  Q_OBJECT
 public:
  explicit TLinkLabel(const QString& Text, QWidget* Parent = nullptr);
  TNotifyEvent OnClick;

 protected:
  void mouseReleaseEvent(QMouseEvent* Event) override;
};

class TfrmAbout : public QDialog {
  Q_OBJECT
 public:
  // The home page and contact address the build was given (empty when none); the
  // labels show them as they are.
  static const QString WebAddress;
  static const QString EmailAddress;

  // ManualFolder: where README.md and tintora.1 lie (the program's ManualDir when
  // empty).
  explicit TfrmAbout(QWidget* Parent = nullptr, const QString& ManualFolder = QString());

  // What the two links open: the home page or the README, "mailto:" with the contact
  // address or the manual page.
  QUrl UrlTarget() const;
  QUrl EmailTarget() const;

  QFrame* pnlMain = nullptr;
  QLabel* imgLogo = nullptr;
  QFrame* bvlTop = nullptr;
  TLinkLabel* lblUrl = nullptr;
  TLinkLabel* lblEmail = nullptr;
  QLabel* lblLine1 = nullptr;
  QLabel* lblLine2 = nullptr;
  QFrame* bvlBottom = nullptr;
  QPushButton* btnOk = nullptr;

  // Open UrlTarget and EmailTarget through the desktop.
  void lblUrlClick(QObject* Sender);
  void lblEmailClick(QObject* Sender);

 private:
  QString manualFolder_;
};
