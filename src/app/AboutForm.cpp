/*
 * Builds a fixed-size dialog from children placed at set pixel positions, with its logo painted at
 * run time. A released left button on a link runs that label's OnClick, which leads to a click
 * handler; the handler asks the matching target method for an address and hands it to the desktop.
 * The two static strings steer both what a link shows and what it opens, so the tests for an empty
 * string in the constructor and in the target methods must stay in step.
 */
#include "app/AboutForm.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

#include "app/AppPaths.h"
#include "app/ProgramIdentity.h"
#include "core/ProgramInfo.h"
#include "platform/ContrastInk.h"

const QString TfrmAbout::WebAddress = QString::fromUtf8(kProgramHomePage);
const QString TfrmAbout::EmailAddress = QString::fromUtf8(kProgramContact);

namespace {

// The logo: the program's icon and name over a band running through the hues, drawn
// in device pixels so it stays sharp on a scaled desktop.
QPixmap MakeLogo(QSize size, qreal dpr) {
  // The pixmap holds size * dpr real pixels, and the ratio set on it lets all the drawing below
  // use logical coordinates. The ratio has to be set before the painter opens.
  QPixmap pm(size * dpr);
  pm.setDevicePixelRatio(dpr);
  QPainter p(&pm);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  QLinearGradient band(0, 0, size.width(), 0);
  const int stops = 6;
  // Seven stops spread the hues from 0 to 300: i = 3 sits at 0.5 with hue 150. Ending at 300 keeps
  // the right edge from returning to the red of the left one.
  for (int i = 0; i <= stops; ++i) band.setColorAt(double(i) / stops, QColor::fromHsv((i * 300 / stops) % 360, 150, 235));
  p.fillRect(pm.rect(), band);
  QFont f(QStringLiteral("Sans Serif"));
  f.setPixelSize(30);
  f.setBold(true);
  p.setFont(f);
  // The translucent black copy, two pixels down and right, is a shadow, so it must be drawn before
  // the white name.
  p.setPen(QColor(0, 0, 0, 70));
  p.drawText(QRect(QPoint(2, 2), size), Qt::AlignCenter, QStringLiteral("Tintora"));
  p.setPen(Qt::white);
  p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, QStringLiteral("Tintora"));
  // The icon sits left of the centred name, clear of it.
  const int icon = 48;
  p.drawPixmap(QRect(12, (size.height() - icon) / 2, icon, icon), ProgramIcon().pixmap(QSize(icon, icon), dpr));
  return pm;
}

QFrame* MakeLine(QWidget* parent, int x, int y, int width) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  line->setGeometry(x, y, width, 2);
  return line;
}

QLabel* MakeText(QWidget* parent, const QString& text, int x, int y) {
  auto* l = new QLabel(text, parent);
  l->adjustSize();
  l->move(x, y);
  return l;
}

}  // namespace

TLinkLabel::TLinkLabel(const QString& Text, QWidget* Parent) : QLabel(Text, Parent) {
  // The theme's own link color, made readable where a theme sets it too close to its
  // window color (a dark theme that keeps the light one's blue).
  QPalette pal = palette();
  pal.setColor(QPalette::WindowText, ReadableInk(pal.color(QPalette::Link), pal.color(QPalette::Window), 4.5));
  setPalette(pal);
  QFont f = font();
  f.setUnderline(true);
  setFont(f);
  setCursor(Qt::PointingHandCursor);
  // Sized last, once the font is final, because the dialog centres the label by its width.
  adjustSize();
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* Event) {
  QLabel::mouseReleaseEvent(Event);
  // Qt sends the release to the label that was pressed even if the pointer has since left it, so
  // the position is tested: dragging off the link cancels the click. An unset OnClick is skipped.
  if (Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint()) && OnClick) OnClick(this);
}

// A ManualFolder passed in must end in '/', since the file names are appended to it directly.
TfrmAbout::TfrmAbout(QWidget* Parent, const QString& ManualFolder)
    : QDialog(Parent),
      manualFolder_(ManualFolder.isEmpty() ? ManualDir(QCoreApplication::applicationDirPath()) : ManualFolder) {
  setObjectName(QStringLiteral("frmAbout"));
  setWindowTitle(QStringLiteral("About ") + ProgramTitle());
  setFixedSize(301, 233);

  pnlMain = new QFrame(this);
  pnlMain->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  pnlMain->setGeometry(rect());

  imgLogo = new QLabel(pnlMain);
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  imgLogo->setGeometry(1, 1, 299, 60);
  // The label's geometry must already be set here, as its size becomes the logo's.
  imgLogo->setPixmap(MakeLogo(imgLogo->size(), devicePixelRatioF()));
  bvlTop = MakeLine(pnlMain, 1, 61, 299);

  // Centred under the logo, whatever the build put into them.
  const QString version = ProgramTitle();
  lblUrl = new TLinkLabel(WebAddress.isEmpty() ? version + QStringLiteral(" manual") : WebAddress, pnlMain);
  lblUrl->setObjectName(QStringLiteral("lblUrl"));
  lblUrl->move((width() - lblUrl->width()) / 2, 73);
  lblUrl->OnClick = [this](QObject* s) { lblUrlClick(s); };
  lblEmail = new TLinkLabel(EmailAddress.isEmpty() ? QStringLiteral("Manual page tintora(1)") : EmailAddress, pnlMain);
  lblEmail->setObjectName(QStringLiteral("lblEmail"));
  lblEmail->move((width() - lblEmail->width()) / 2, 90);
  lblEmail->OnClick = [this](QObject* s) { lblEmailClick(s); };

  lblLine1 = MakeText(pnlMain, QStringLiteral("Choose, convert and keep colors."), 57, 132);
  lblLine2 = MakeText(pnlMain, QStringLiteral("Version 1.0"), 110, 148);
  bvlBottom = MakeLine(pnlMain, 10, 169, 282);

  btnOk = new QPushButton(QStringLiteral("Ok"), pnlMain);
  btnOk->setObjectName(QStringLiteral("btnOk"));
  btnOk->setGeometry(113, 191, 80, 22);
  btnOk->setDefault(true);
  connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
}

QUrl TfrmAbout::UrlTarget() const {
  if (!WebAddress.isEmpty()) return QUrl(WebAddress);
  return QUrl::fromLocalFile(manualFolder_ + QStringLiteral("README.md"));
}

QUrl TfrmAbout::EmailTarget() const {
  if (!EmailAddress.isEmpty()) return QUrl(QStringLiteral("mailto:") + EmailAddress);
  return QUrl::fromLocalFile(manualFolder_ + QStringLiteral("tintora.1"));
}

void TfrmAbout::lblUrlClick(QObject*) { QDesktopServices::openUrl(UrlTarget()); }

void TfrmAbout::lblEmailClick(QObject*) { QDesktopServices::openUrl(EmailTarget()); }
