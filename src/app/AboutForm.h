#pragma once
// The About box: the program's logo, name and version, and links to its web page
// and its e-mail address, which open in the user's browser and mail program.

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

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
  // The addresses behind the two links; the labels show them as they are.
  static const QString WebAddress;
  static const QString EmailAddress;

  explicit TfrmAbout(QWidget* Parent = nullptr);

  QFrame* pnlMain = nullptr;
  QLabel* imgLogo = nullptr;
  QFrame* bvlTop = nullptr;
  TLinkLabel* lblUrl = nullptr;
  TLinkLabel* lblEmail = nullptr;
  QLabel* lblLine1 = nullptr;
  QLabel* lblLine2 = nullptr;
  QFrame* bvlBottom = nullptr;
  QPushButton* btnOk = nullptr;

  // Open the web address, and "mailto:" with the e-mail address, through the desktop.
  void lblUrlClick(QObject* Sender);
  void lblEmailClick(QObject* Sender);
};
