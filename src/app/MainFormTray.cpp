// The main window's desktop grab and its icon in the notification area: minimizing
// hides the window behind a tray icon whose menu shows it again, grabs a color or ends
// the program.
#include <QCoreApplication>
#include <QMenu>

#include "app/MainForm.h"
#include "app/TrayIcon.h"
#include "grab/mbDeskPickerButton.h"
#include "platform/Application.h"
#include "swatches/mbColorPreview.h"

void TfrmMain::CreateTray() {
  TrayPopup = new QMenu(this);
  TrayPopup->setObjectName(QStringLiteral("TrayPopup"));
  Show1 = TrayPopup->addAction(QStringLiteral("Show"));
  QFont bold = TrayPopup->font();
  bold.setBold(true);
  Show1->setFont(bold);
  TrayPopup->setDefaultAction(Show1);
  GrabColor1 = TrayPopup->addAction(QStringLiteral("Grab Color"));
  Exit1 = TrayPopup->addAction(QStringLiteral("Exit"));
  connect(Show1, &QAction::triggered, this, [this] { RunHandler([&] { Show1Click(Show1); }); });
  connect(GrabColor1, &QAction::triggered, this, [this] { RunHandler([&] { GrabColor1Click(GrabColor1); }); });
  connect(Exit1, &QAction::triggered, this, [this] { RunHandler([&] { Exit1Click(Exit1); }); });

  TrayIcon = new TTrayIcon(this);
  TrayIcon->setObjectName(QStringLiteral("TrayIcon"));
  TrayIcon->SetPopupMenu(TrayPopup);
  TrayIcon->OnClick = [this](QObject* s) { TrayIconClick(s); };
}

// The grab reports each pixel under the pointer and clNone for a cancel, which puts
// back the color from before the grab: no screen pixel reads as clNone.
void TfrmMain::btnGrabSelColorChange(QObject*) {
  const TColor c = btnGrab->SelectedColor();
  if (c == clNone) ColorPreview->SetColor(colorBeforeGrab_);
  else ColorPreview->SetColorValue(btnGrab->SelectedValue());
}

void TfrmMain::AppMinimize(QObject*) {
  // Without a tray the icon would be the only way back: the window just minimizes.
  if (!TTrayIcon::SystemTrayAvailable()) return;
  TrayIcon->SetIcon(windowIcon());
  TrayIcon->AddIcon();
  // Hidden once the minimize has run its course: whoever minimized may still show it.
  QMetaObject::invokeMethod(this, &QWidget::hide, Qt::QueuedConnection);
}

void TfrmMain::TrayIconClick(QObject*) {
  TrayIcon->RemoveIcon();
  showNormal();
  raise();
  activateWindow();
}

void TfrmMain::Show1Click(QObject*) {
  if (TrayIcon->OnClick) TrayIcon->OnClick(TrayIcon);
}

void TfrmMain::BringToFront() {
  if (TrayIcon->Visible()) {
    TrayIconClick(TrayIcon);
    return;
  }
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
}

void TfrmMain::GrabColor1Click(QObject*) { btnGrab->Click(); }

void TfrmMain::Exit1Click(QObject*) {
  // A hidden window closing is not the last visible window closing: end the loop here.
  if (close()) QCoreApplication::quit();
}
