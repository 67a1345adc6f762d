#include "app/CopyAsMenu.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

#include "app/PreviewMenu.h"

namespace {

struct TCopyItem {
  TCopyFormat Format;
  const char* Caption;
};

// Every format of TCopyFormat, in the order of the preview's menu.
constexpr TCopyItem kCopyItems[] = {
    {cfHexUpper, "#RRGGBB"},          {cfHexLower, "#rrggbb"},         {cfRGBUpper, "RGB(r, g, b)"},
    {cfRGBLower, "rgb(r, g, b)"},     {cfRGBList, "r, g, b"},          {cfRGBAList, "r, g, b, a"},
    {cfCssHexAlpha, "#RRGGBBAA"},     {cfCssRGBA, "rgba(r, g, b, a)"}, {cfCssHSL, "hsl(h, s%, l%)"},
    {cfCssHSLA, "hsla(h, s%, l%, a)"}, {cfCssOKLCH, "oklch(L% C h)"},
};

}  // namespace

QMenu* AddCopyAsMenu(QMenu& Menu, std::function<TColor()> Color, std::function<int()> Opacity) {
  QMenu* sub = Menu.addMenu(QStringLiteral("&Copy as"));
  sub->setObjectName(QStringLiteral("CopyAsMenu"));
  for (const TCopyItem& item : kCopyItems) {
    QAction* a = sub->addAction(QString::fromLatin1(item.Caption));
    const TCopyFormat format = item.Format;
    QObject::connect(a, &QAction::triggered, sub, [Color, Opacity, format] {
      QGuiApplication::clipboard()->setText(ColorCopyText(format, Color(), Opacity()));
    });
  }
  return sub;
}
