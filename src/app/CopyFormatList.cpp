/*
 * Builds the list of forms a color can be copied as and the menus that offer them. The user's own
 * formats sit in one list shared by the whole program, which loading or setting replaces and
 * CopyFormatList reads afresh on each call. FillCopyAsMenu turns that list into actions, so a menu
 * filled earlier keeps its old items until it is filled again.
 */
#include "app/CopyFormatList.h"

#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>

#include "app/PreviewMenu.h"
#include "platform/IniFile.h"

namespace {

// Created on first use, so it exists whenever it is first asked for; the functions below share
// this one list.
TCopyTemplates& Store() {
  static TCopyTemplates formats;
  return formats;
}

TCopyFormatItem BuiltIn(const char* Name, const char* Caption, TCopyFormat Format) {
  return {QString::fromLatin1(Name), QString::fromLatin1(Caption), true,
          [Format](TColor Color, int Opacity) { return ColorCopyText(Format, Color, Opacity); }};
}

}  // namespace

const TCopyTemplates& UserCopyFormats() { return Store(); }

void SetUserCopyFormats(const TCopyTemplates& Formats) { Store() = Formats; }

void LoadUserCopyFormats(const TIniFile& Ini) {
  const QString section = QString::fromLatin1(kCopyFormatsSection);
  // A key the file lacks comes back as an empty string, not as an empty optional.
  Store() = ReadCopyTemplates([&Ini, &section](const std::string& Key) -> std::optional<std::string> {
    return Ini.ReadString(section, QString::fromStdString(Key), QString()).toStdString();
  });
}

void StoreUserCopyFormats(TIniFile& Ini) {
  const QString section = QString::fromLatin1(kCopyFormatsSection);
  const int old = Ini.ReadInteger(section, QStringLiteral("Count"), 0);
  // Nothing to store and nothing stored: the section is not created.
  if (Store().empty() && old == 0) return;
  // The count comes from an editable file, so it is held in range first: -3 is passed on as 0.
  for (const auto& [key, value] : CopyTemplateValues(Store(), std::clamp(old, 0, kMaxCopyTemplates)))
    Ini.WriteString(section, QString::fromStdString(key), QString::fromStdString(value));
}

std::vector<TCopyFormatItem> CopyFormatList() {
  // An empty first argument means the form has no name; its menu action is then named after the
  // caption.
  std::vector<TCopyFormatItem> items = {
      BuiltIn("HEX", "#RRGGBB", cfHexUpper),
      BuiltIn("hex", "#rrggbb", cfHexLower),
      BuiltIn("", "RGB(r, g, b)", cfRGBUpper),
      BuiltIn("rgb", "rgb(r, g, b)", cfRGBLower),
      BuiltIn("", "r, g, b", cfRGBList),
      BuiltIn("", "r, g, b, a", cfRGBAList),
      BuiltIn("", "#RRGGBBAA", cfCssHexAlpha),
      BuiltIn("", "rgba(r, g, b, a)", cfCssRGBA),
      BuiltIn("hsl", "hsl(h, s%, l%)", cfCssHSL),
      BuiltIn("", "hsla(h, s%, l%, a)", cfCssHSLA),
      BuiltIn("oklch", "oklch(L% C h)", cfCssOKLCH),
      BuiltIn("lab", "lab(L a b)", cfCssLab),
      BuiltIn("lch", "lch(L C h)", cfCssLch),
      BuiltIn("oklab", "oklab(L a b)", cfCssOklab),
      BuiltIn("hwb", "hwb(h w% b%)", cfCssHwb),
      BuiltIn("hsl-exact", "hsl(h s% l%)", cfCssHslExact),
      BuiltIn("p3", "color(display-p3 r g b)", cfCssP3),
  };
  for (const TCopyTemplate& own : Store()) {
    if (!own.Unusable.empty()) continue;  // kept in the file, shown only in the dialog
    // The template is copied into the function, so an item still works after the stored list is
    // replaced.
    const std::string templ = own.Template;
    const QString name = QString::fromStdString(own.Name);
    items.push_back({name, name, false, [templ](TColor Color, int) {
                       // The high byte is masked off, and the opacity is ignored: a user's format
                       // gives the same text at any opacity.
                       return QString::fromStdString(ExpandCopyTemplate(templ, Color & 0xFFFFFF));
                     }});
  }
  return items;
}

QString CopyAsItemText(const TCopyFormatItem& Item, TColor Color, int Opacity) {
  // What would be copied, so the choice is made by what it gives; a long template's
  // text is cut short, and the user's own forms carry their name at the right.
  constexpr int kLongest = 60;
  QString text = Item.Text(Color, Opacity).simplified();
  // 59 characters and the ellipsis make 60. Cutting comes before the ampersands are doubled, so a
  // doubled pair is never split, though doubling can make the result longer than 60.
  if (text.size() > kLongest) text = text.left(kLongest - 1) + QChar(0x2026);
  text.replace(QLatin1Char('&'), QStringLiteral("&&"));
  if (!Item.BuiltIn) text += QLatin1Char('\t') + QString(Item.Caption).replace(QLatin1Char('&'), QStringLiteral("&&"));
  return text;
}

void FillCopyAsMenu(QMenu& Menu, const std::function<void(TColor& Color, int& Opacity)>& Current) {
  Menu.clear();
  TColor shown = clBlack;
  int shownOpacity = 100;
  Current(shown, shownOpacity);
  Menu.setToolTipsVisible(true);  // the form's pattern, "rgb(r, g, b)"
  for (const TCopyFormatItem& item : CopyFormatList()) {
    QAction* a = Menu.addAction(CopyAsItemText(item, shown, shownOpacity));
    a->setToolTip(item.Caption);
    a->setObjectName(QStringLiteral("CopyAs_") + (item.Name.isEmpty() ? item.Caption : item.Name));
    // The list is a temporary that ends with the loop, so the action keeps its own copy of the
    // function.
    const auto text = item.Text;
    QObject::connect(a, &QAction::triggered, &Menu, [text, Current] {
      TColor color = clBlack;
      int opacity = 100;
      Current(color, opacity);
      QGuiApplication::clipboard()->setText(text(color, opacity));
    });
  }
}
