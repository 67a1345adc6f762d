#include "app/CopyAsMenu.h"

#include <QMenu>

#include "app/CopyFormatList.h"
#include "swatches/mbColorPreview.h"

QMenu* AddCopyAsMenu(QMenu& Menu, std::function<TColor()> Color, std::function<int()> Opacity) {
  QMenu* sub = Menu.addMenu(QStringLiteral("&Copy as"));
  sub->setObjectName(QStringLiteral("CopyAsMenu"));
  // Every built-in form and the user's own, as the swatch's menu lists them.
  FillCopyAsMenu(*sub, [Color, Opacity](TColor& c, int& o) {
    c = Color();
    o = Opacity();
  });
  return sub;
}

void AttachCopyAsMenu(TmbColorPreview& Swatch) {
  Swatch.setContextMenuPolicy(Qt::CustomContextMenu);
  TmbColorPreview* swatch = &Swatch;
  QObject::connect(swatch, &QWidget::customContextMenuRequested, swatch, [swatch](const QPoint& pos) {
    QMenu menu(swatch);
    AddCopyAsMenu(menu, [swatch] { return swatch->Color(); }, [] { return 100; });
    menu.exec(swatch->mapToGlobal(pos));
  });
}
