/*
 * Builds a popup menu whose items read or change the color of one swatch, current_. The
 * constructor ties each action to a click handler or straight to Copy, where the copy items meet
 * to turn the color and opacity into clipboard text. AttachTo lets further widgets open the menu,
 * by a signal for the mouse and an event filter for the keyboard. The user's formats are held by
 * reference: the dialog replaces them in place, and the submenu reads them afresh each time it
 * opens.
 */
#include "app/PreviewMenu.h"

#include <QAction>
#include <QKeyEvent>
#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>

#include "app/CopyAsMenu.h"
#include "app/CopyFormatsForm.h"
#include "platform/Dialogs.h"
#include "platform/SysColors.h"
#include "swatches/mbColorPreview.h"

namespace {

constexpr int kLightStep = 64;

// System colors must be resolved before their channels can be read. Clamping loses the excess, so
// darkening does not always undo lightening: 230 goes up to 255, then down to 191.
TColor Shifted(TColor Color, int Delta) {
  const TColor c = ColorToRGB(Color);
  auto channel = [Delta](int x) { return std::clamp(x + Delta, 0, 255); };
  return RGB(channel(GetRValue(c)), channel(GetGValue(c)), channel(GetBValue(c)));
}

}  // namespace

TColor LightenColor(TColor Color) { return Shifted(Color, kLightStep); }
TColor DarkenColor(TColor Color) { return Shifted(Color, -kLightStep); }

TPreviewMenu::TPreviewMenu(TmbColorPreview& Current, TCopyTemplates& UserFormats, QWidget* Parent)
    : QMenu(Parent), current_(Current), userFormats_(UserFormats) {
  setObjectName(QStringLiteral("PreviewPopup"));
  // Adds one action, owned by the menu, and passes the action itself to the handler as its sender.
  // A null handler leaves the action unconnected, for copyItem to connect.
  auto item = [this](const char* name, const QString& caption, void (TPreviewMenu::*handler)(QObject*)) {
    QAction* a = addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    if (handler) connect(a, &QAction::triggered, this, [this, a, handler] { (this->*handler)(a); });
    return a;
  };
  // Mnemonics: a letter of each caption, no two alike.
  Lighter1 = item("Lighter1", QStringLiteral("&Lighten"), &TPreviewMenu::Lighter1Click);
  Darken1 = item("Darken1", QStringLiteral("&Darken"), &TPreviewMenu::Darken1Click);
  N2 = addSeparator();
  CopyHexRRGGBB1 = item("CopyHexRRGGBB1", QStringLiteral("Copy #&RRGGBB"), &TPreviewMenu::CopyHexRRGGBB1Click);
  CopyHexrrggbb2 = item("CopyHexrrggbb2", QStringLiteral("Copy #rrgg&bb"), &TPreviewMenu::CopyHexrrggbb2Click);
  CopyRGBRGBrgb1 =
      item("CopyRGBRGBrgb1", QStringLiteral("Copy R&GB(r, g, b)"), &TPreviewMenu::CopyRGBRGBrgb1Click);
  CopyRGBrgbrgb2 =
      item("CopyRGBrgbrgb2", QStringLiteral("Co&py rgb(r, g, b)"), &TPreviewMenu::CopyRGBrgbrgb2Click);
  Copyrgb1 = item("Copyrgb1", QStringLiteral("C&opy r, g, b"), &TPreviewMenu::Copyrgb1Click);
  Copyrgba1 = item("Copyrgba1", QStringLiteral("Copy r, g, b, &a"), &TPreviewMenu::Copyrgba1Click);
  // For formats that have no click method of their own. The connected lambda holds the format by
  // value, since it runs long after the constructor's locals are gone.
  auto copyItem = [this, &item](const char* name, const QString& caption, TCopyFormat format) {
    QAction* a = item(name, caption, nullptr);
    connect(a, &QAction::triggered, this, [this, format] { Copy(format); });
    return a;
  };
  CopyHexRRGGBBAA1 = copyItem("CopyHexRRGGBBAA1", QStringLiteral("&Copy #RRGGBBAA"), cfCssHexAlpha);
  CopyCssRGBA1 = copyItem("CopyCssRGBA1", QStringLiteral("Cop&y rgba(r, g, b, a)"), cfCssRGBA);
  CopyCssHSL1 = copyItem("CopyCssHSL1", QStringLiteral("Copy &hsl(h, s%, l%)"), cfCssHSL);
  CopyCssHSLA1 = copyItem("CopyCssHSLA1", QStringLiteral("Copy h&sla(h, s%, l%, a)"), cfCssHSLA);
  CopyCssOKLCH1 = copyItem("CopyCssOKLCH1", QStringLiteral("Copy o&klch(L% C h)"), cfCssOKLCH);
  CopyAs1 = addMenu(QStringLiteral("Copy &with format"));
  CopyAs1->setObjectName(QStringLiteral("CopyAs1"));
  // Filling on aboutToShow rather than here makes a set of formats accepted in CopyFormats1Click
  // appear at the next opening. The callback asks current_ for its value and opacity when it is
  // called, so no copy of the color is stored in the menu.
  connect(CopyAs1, &QMenu::aboutToShow, this, [this] {
    FillCopyAsMenu(*CopyAs1, userFormats_, [this](TColorValue& Value, int& Opacity) {
      Value = current_.Value();
      Opacity = current_.Opacity();
    });
  });
  CopyFormats1 = item("CopyFormats1", QStringLiteral("Copy forma&ts..."), &TPreviewMenu::CopyFormats1Click);
  N1 = addSeparator();
  SetColor1 = item("SetColor1", QStringLiteral("S&et Color..."), &TPreviewMenu::SetColor1Click);
}

// The custom policy makes Qt emit a signal in place of calling the widget's own context menu
// handler. Its position is in the widget's coordinates, while popup wants global ones. Call this
// once for a swatch: a second call would connect the signal again.
void TPreviewMenu::AttachTo(QWidget& Swatch) {
  Swatch.setContextMenuPolicy(Qt::CustomContextMenu);
  QWidget* swatch = &Swatch;
  connect(swatch, &QWidget::customContextMenuRequested, this,
          [this, swatch](const QPoint& pos) { popup(swatch->mapToGlobal(pos)); });
  Swatch.installEventFilter(this);
}

// The middle of the widget becomes the position given to popup: (40, 20) in a swatch of 80 x 40.
// popup returns at once and does not wait for a choice.
void TPreviewMenu::PopupAt(QWidget& Swatch) {
  popup(Swatch.mapToGlobal(QPoint(Swatch.width() / 2, Swatch.height() / 2)));
}

// Sees the events of the widgets given to AttachTo. The keypad flag is masked out before the
// modifiers are compared, and the rest must match exactly, so Ctrl+Shift+F10 passes through.
// Returning true consumes the key, so the swatch does not handle it as well.
bool TPreviewMenu::eventFilter(QObject* Watched, QEvent* Event) {
  if (Event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(Event);
    const auto mods = k->modifiers() & ~Qt::KeypadModifier;
    const bool menuKey = k->key() == Qt::Key_Menu && mods == Qt::NoModifier;
    const bool shiftF10 = k->key() == Qt::Key_F10 && mods == Qt::ShiftModifier;
    if ((menuKey || shiftF10) && Watched->isWidgetType()) {
      PopupAt(*static_cast<QWidget*>(Watched));
      return true;
    }
  }
  return QMenu::eventFilter(Watched, Event);
}

// Starts from the color held at the moment of the click, so repeated choices add up until the
// channels reach their limit: 100, 164, 228, 255.
void TPreviewMenu::Lighter1Click(QObject*) { current_.SetColor(LightenColor(current_.Color())); }

void TPreviewMenu::Darken1Click(QObject*) { current_.SetColor(DarkenColor(current_.Color())); }

void TPreviewMenu::CopyHexRRGGBB1Click(QObject*) { Copy(cfHexUpper); }
void TPreviewMenu::CopyHexrrggbb2Click(QObject*) { Copy(cfHexLower); }
void TPreviewMenu::CopyRGBRGBrgb1Click(QObject*) { Copy(cfRGBUpper); }
void TPreviewMenu::CopyRGBrgbrgb2Click(QObject*) { Copy(cfRGBLower); }
void TPreviewMenu::Copyrgb1Click(QObject*) { Copy(cfRGBList); }
void TPreviewMenu::Copyrgba1Click(QObject*) { Copy(cfRGBAList); }

void TPreviewMenu::SetColor1Click(QObject*) {
  TColor c = current_.Color();
  // The dialog works on the local copy c, so a cancelled one leaves the current color as it was.
  if (Dialogs().ExecuteColor(parentWidget(), c)) current_.SetColor(c);
}

void TPreviewMenu::CopyFormats1Click(QObject*) {
  TCopyFormatsForm form(parentWidget(), userFormats_, current_.Color(), current_.Opacity());
  if (form.exec() != QDialog::Accepted) return;
  // The new formats are stored before the callback runs, so a listener that reads them gets the
  // accepted set. The callback is optional and is tested before the call.
  userFormats_ = form.Formats();
  if (OnCopyFormatsChange) OnCopyFormatsChange(this);
}

void TPreviewMenu::Copy(TCopyFormat Format) {
  // Passes the full color value, not the plain RGB color that Color returns, and the opacity for
  // every format, with or without an alpha part.
  const std::string text = ColorCopyText(Format, current_.Value(), current_.Opacity());
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}
