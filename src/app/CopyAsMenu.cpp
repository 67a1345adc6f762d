#include "app/CopyAsMenu.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

#include "swatches/mbColorPreview.h"

QString CopyAsItemText(const TCopyFormatItem& Item, const TColorValue& Value, int Opacity) {
  // What would be copied, so the choice is made by what it gives; a long template's
  // text is cut short, and the user's own forms carry their name at the right.
  constexpr int kLongest = 60;
  QString text = QString::fromStdString(Item.Text(Value, Opacity)).simplified();
  if (text.size() > kLongest) text = text.left(kLongest - 1) + QChar(0x2026);
  text.replace(QLatin1Char('&'), QStringLiteral("&&"));
  if (!Item.BuiltIn)
    text += QLatin1Char('\t') + QString::fromStdString(Item.Caption).replace(QLatin1Char('&'), QStringLiteral("&&"));
  return text;
}

void FillCopyAsMenu(QMenu& Menu, const TCopyTemplates& User,
                    const std::function<void(TColorValue& Value, int& Opacity)>& Current) {
  Menu.clear();
  TColorValue shown = ColorValueOf(clBlack);
  int shownOpacity = 100;
  Current(shown, shownOpacity);
  Menu.setToolTipsVisible(true);  // the form's pattern, "rgb(r, g, b)"
  for (const TCopyFormatItem& item : CopyFormatList(User)) {
    QAction* a = Menu.addAction(CopyAsItemText(item, shown, shownOpacity));
    const QString caption = QString::fromStdString(item.Caption);
    a->setToolTip(caption);
    a->setObjectName(QStringLiteral("CopyAs_") + (item.Name.empty() ? caption : QString::fromStdString(item.Name)));
    const auto text = item.Text;
    QObject::connect(a, &QAction::triggered, &Menu, [text, Current] {
      TColorValue value = ColorValueOf(clBlack);
      int opacity = 100;
      Current(value, opacity);
      QGuiApplication::clipboard()->setText(QString::fromStdString(text(value, opacity)));
    });
  }
}

QMenu* AddCopyAsMenu(QMenu& Menu, const TCopyTemplates& User, std::function<TColorValue()> Color,
                     std::function<int()> Opacity) {
  QMenu* sub = Menu.addMenu(QStringLiteral("&Copy as"));
  sub->setObjectName(QStringLiteral("CopyAsMenu"));
  // Every built-in form and the user's own, as the swatch's menu lists them.
  FillCopyAsMenu(*sub, User, [Color, Opacity](TColorValue& v, int& o) {
    v = Color();
    o = Opacity();
  });
  return sub;
}

void AttachCopyAsMenu(TmbColorPreview& Swatch, const TCopyTemplates& User) {
  Swatch.setContextMenuPolicy(Qt::CustomContextMenu);
  TmbColorPreview* swatch = &Swatch;
  const TCopyTemplates* user = &User;
  QObject::connect(swatch, &QWidget::customContextMenuRequested, swatch, [swatch, user](const QPoint& pos) {
    QMenu menu(swatch);
    AddCopyAsMenu(menu, *user, [swatch] { return swatch->Value(); }, [] { return 100; });
    menu.exec(swatch->mapToGlobal(pos));
  });
}
