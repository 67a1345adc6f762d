/*
 * Measures the current text color against a background and shows the verdicts, a sample and the
 * nearest passing colors. The text color and its opacity live in the preview handed to the
 * constructor; the page itself keeps only the background. A change of either color or of the color
 * vision ends in Recompute, which makes one report, and ShowReport spreads it over the widgets.
 * Taking a suggestion or swapping writes back into the preview. While the page is hidden in a
 * visible window, the report waits until showEvent.
 */
#include "app/ContrastPage.h"

#include <QIcon>
#include <QPixmap>
#include <QShowEvent>
#include <algorithm>

#include "app/PageParts.h"
#include "core/Contrast.h"
#include "core/HintFormat.h"
#include "grab/PickerCursor.h"
#include "grab/mbDeskPickerButton.h"
#include "platform/Anchors.h"
#include "swatches/ContrastSample.h"
#include "swatches/mbColorPreview.h"

namespace {

// LCh as CSS's lch() has it (CIE's on D50, adapted), the way other programs show it.
constexpr char kSwatchHint[] = "Hex: #%hex\rRGB(%r, %g, %b)\r%lch";

// A swatch whose hover hint gives its color in several models.
class TContrastSwatch : public TmbColorPreview {
 public:
  explicit TContrastSwatch(QWidget* Parent) : TmbColorPreview(Parent) {}

 protected:
  // The text is made from the swatch's color at the moment of hovering, so a color change needs no
  // hint update. A swatch without a color returns false and leaves HintInfo untouched.
  bool CMHintShow(THintInfo& HintInfo) override {
    if (Color() == clNone) return false;
    HintInfo.HintStr = QString::fromStdString(FormatHint(kSwatchHint, Color()));
    return true;
  }
};

// A suggestion: a button a reader announces with its hex text and ratio.
class TSuggestionSwatch : public TContrastSwatch {
 public:
  explicit TSuggestionSwatch(QWidget* Parent) : TContrastSwatch(Parent) { SetTabStop(true); }
  // Written by ShowSuggestion together with the visible label, so that both say the same; "none"
  // when there is no suggestion.
  QString Said;  // "#767676, 4.54:1"

  QAccessible::Role AccessibleRole() const override { return QAccessible::Button; }
  QString AccessibleValue() const override { return Said; }
};

// Suggestion picks the class, and ShowSuggestion casts on the strength of it: the swatches it
// fills must be made with true. Page becomes the parent and deletes the swatch, as it does the
// labels and buttons below.
TmbColorPreview* MakeSwatch(QWidget* Page, const char* Name, int X, int Y, int Size, bool Bevel,
                            bool Suggestion = false) {
  TmbColorPreview* s = Suggestion ? new TSuggestionSwatch(Page) : new TContrastSwatch(Page);
  s->setObjectName(QString::fromLatin1(Name));
  s->setGeometry(X, Y, Size, Size);
  s->SetSwatchStyle(Bevel);
  return s;
}

QLabel* MakeLabel(QWidget* Page, const char* Name, int X, int Y, int W, int H = 15) {
  auto* l = new QLabel(Page);
  l->setObjectName(QString::fromLatin1(Name));
  l->setGeometry(X, Y, W, H);
  return l;
}

QPushButton* MakeButton(QWidget* Page, const char* Name, const QString& Caption, int X, int Y, int W) {
  auto* b = new QPushButton(Caption, Page);
  b->setObjectName(QString::fromLatin1(Name));
  b->setGeometry(X, Y, W, 22);
  return b;
}

// Always prints the given number of decimals, without an exponent: Fixed(-107.94, 1) gives
// "-107.9".
QString Fixed(double Value, int Decimals) { return QString::number(Value, 'f', Decimals); }

QString RatioText(double Ratio) { return QString::fromStdString(FormatRatio(Ratio)); }

QString HexText(TColor Color) {
  // Each channel is padded to two digits: red 5, green 160, blue 255 gives "#05A0FF".
  return QString::asprintf("#%.2X%.2X%.2X", GetRValue(Color), GetGValue(Color), GetBValue(Color));
}

// The position here is the row on the page and the index into lblLevels. The loops over it count
// to 5 themselves, so another level means changing them and the label array too.
const struct {
  TWCAGLevel level;
  const char* caption;
} kLevels[5] = {{wlAANormal, "AA normal text"},
                {wlAALarge, "AA large text"},
                {wlAAANormal, "AAA normal text"},
                {wlAAALarge, "AAA large text"},
                {wlNonText, "Non-text parts"}};

}  // namespace

// Positions are fixed pixels for the page's original size; the anchors at the end handle growth.
// Signals are connected after all widgets exist, and the first report comes last. The preview is
// used for as long as the page lives and has to outlive it.
TContrastPage::TContrastPage(TmbColorPreview& ColorPreview, QWidget* Parent)
    : QWidget(Parent), colorPreview_(ColorPreview) {
  // The two colors, and what to do with the background.
  AddPageLabel(this, QStringLiteral("Text"), 10, 5);
  TextSwatch = MakeSwatch(this, "TextSwatch", 10, 21, 44, true);
  AddPageLabel(this, QStringLiteral("Background"), 62, 5);
  BackSwatch = MakeSwatch(this, "BackSwatch", 62, 21, 44, true);
  // The ampersand makes the next letter the shortcut: Alt+B here, Alt+W for the swap button.
  btnSetBackground = MakeButton(this, "btnSetBackground", QStringLiteral("Set &Background"), 114, 20, 98);
  btnSwap = MakeButton(this, "btnSwap", QStringLiteral("S&wap"), 114, 44, 66);
  btnGrabBackground = new TmbDeskPickerButton(this);
  btnGrabBackground->setObjectName(QStringLiteral("btnGrabBackground"));
  btnGrabBackground->setGeometry(184, 44, 28, 22);
  btnGrabBackground->setIcon(QIcon(QPixmap::fromImage(PickerCursorImage().copy(0, 0, 26, 26))));
  btnGrabBackground->setToolTip(QStringLiteral("Pick the background from the screen"));
  btnGrabBackground->setAccessibleName(QStringLiteral("Pick the background from the screen"));
  TextSwatch->setAccessibleName(QStringLiteral("Text color as shown"));
  BackSwatch->setAccessibleName(QStringLiteral("Background color"));

  // The two measures.
  QFont big = font();
  big.setPixelSize(20);
  big.setBold(true);
  AddPageLabel(this, QStringLiteral("WCAG 2 ratio"), 222, 5);
  lblRatio = MakeLabel(this, "lblRatio", 222, 20, 92, 26);
  lblRatio->setFont(big);
  // The big figures hold no unit, so the widest ("21.00:1", "-107.9") fit at every
  // scale; the usage level takes the line under both.
  AddPageLabel(this, QStringLiteral("APCA Lc"), 318, 5);
  lblLc = MakeLabel(this, "lblLc", 318, 20, 92, 26);
  lblLc->setFont(big);
  lblLc->setAccessibleName(QStringLiteral("APCA Lc"));
  lblRatio->setAccessibleName(QStringLiteral("WCAG 2 ratio"));
  lblLcUse = MakeLabel(this, "lblLcUse", 222, 48, 188, 20);
  lblLcUse->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  Sample = new TContrastSample(this);
  Sample->setObjectName(QStringLiteral("Sample"));
  Sample->setGeometry(10, 72, 398, 84);

  AddPageLabel(this, QStringLiteral("Seen with:"), 10, 166);
  cmbVision = new QComboBox(this);
  cmbVision->setObjectName(QStringLiteral("cmbVision"));
  cmbVision->setGeometry(70, 162, 120, 22);
  // Items are added in the order of the enumeration, so an item's index is its TColorVision value;
  // Recompute casts it back. Sorting the list or adding an entry in between would select the wrong
  // vision.
  for (int k = 0; k < ColorVisionCount; ++k)
    cmbVision->addItem(QString::fromLatin1(ColorVisionName(static_cast<TColorVision>(k))));
  lblSeen = MakeLabel(this, "lblSeen", 198, 166, 210);

  // Pass or fail per success criterion.
  for (int i = 0; i < 5; ++i) {
    // Rows are 16 pixels apart, at 194, 210, 226, 242 and 258; the last one ends at 273, just
    // above lblOpacity at 277.
    AddPageLabel(this, QString::fromLatin1(kLevels[i].caption) +
                           QStringLiteral(" (%1)").arg(WCAGThreshold(kLevels[i].level)),
                 10, 194 + 16 * i);
    lblLevels[i] = MakeLabel(this, "lblLevel", 134, 194 + 16 * i, 36);
    // Replaces the name given by MakeLabel, so that the five labels can be told apart: lblLevel0
    // to lblLevel4.
    lblLevels[i]->setObjectName(QStringLiteral("lblLevel%1").arg(i));
  }

  // Nearest passing text colors: AA and AAA rows, darker and lighter columns.
  AddPageLabel(this, QStringLiteral("Nearest passing opaque text"), 180, 188);
  AddPageLabel(this, QStringLiteral("darker"), 212, 202);
  AddPageLabel(this, QStringLiteral("lighter"), 312, 202);
  const char* rowNames[2] = {"AA", "AAA"};
  // k is 0 for AA and 1 for AAA in all the suggestion arrays; SuggestionMouseDown and
  // ShowSuggestion count the same way. The rows start at 216 and 242.
  for (int k = 0; k < 2; ++k) {
    const int y = 216 + 26 * k;
    AddPageLabel(this, QString::fromLatin1(rowNames[k]), 180, y + 5);
    SuggestDarker[k] = MakeSwatch(this, k ? "SuggestDarkerAAA" : "SuggestDarkerAA", 212, y, 24, false, true);
    lblSuggestDarker[k] = MakeLabel(this, k ? "lblSuggestDarkerAAA" : "lblSuggestDarkerAA", 240, y - 1, 68, 28);
    SuggestLighter[k] = MakeSwatch(this, k ? "SuggestLighterAAA" : "SuggestLighterAA", 312, y, 24, false, true);
    SuggestDarker[k]->setAccessibleName(QStringLiteral("Nearest darker text for %1").arg(QLatin1String(rowNames[k])));
    SuggestLighter[k]->setAccessibleName(QStringLiteral("Nearest lighter text for %1").arg(QLatin1String(rowNames[k])));
    lblSuggestLighter[k] = MakeLabel(this, k ? "lblSuggestLighterAAA" : "lblSuggestLighterAA", 340, y - 1, 68, 28);
    for (TmbColorPreview* s : {SuggestDarker[k], SuggestLighter[k]}) {
      s->setCursor(Qt::PointingHandCursor);
      s->OnMouseDown = [this](QObject* Sender, TMouseButton Button, TShiftState, int, int) {
        if (Button == mbLeft) SuggestionMouseDown(Sender);
      };
      // Reached with Tab (the focus ring shows it); Enter or Space takes it.
      s->OnKeyDown = [this](QObject* Sender, int& Key, TShiftState Shift) {
        if (Shift != 0 || (Key != Qt::Key_Return && Key != Qt::Key_Enter && Key != Qt::Key_Space)) return;
        Key = 0;
        SuggestionMouseDown(Sender);
      };
    }
  }
  // The current color itself, made translucent: from which opacity it still passes.
  lblPassOpacity = MakeLabel(this, "lblPassOpacity", 180, 268, 236);
  lblPassOpacity->setToolTip(
      QStringLiteral("The lowest opacity at which the current color, laid over this background, still passes"));
  lblReduced = MakeLabel(this, "lblReduced", 180, 283, 228);
  lblReduced->setText(QStringLiteral("* chroma lowered to stay inside sRGB"));
  lblReduced->hide();
  lblOpacity = MakeLabel(this, "lblOpacity", 10, 277, 168);

  // Hidden from the start because the first report may be put off until the page is shown;
  // ShowReport then decides by the opacity.
  lblOpacity->hide();

  // The sample takes the room the page grows by (its drawing grows with it). The
  // colors and their two measures stay together at the top, the verdicts and the
  // suggestions together at the bottom, all at their own widths: figures far from
  // their swatches are hard to read together.
  TAnchorLayout& anchors = TAnchorLayout::Of(this);
  anchors.Anchor(Sample, akAll);
  // The rectangle's top, 158, lies between the sample's lower edge at 156 and the vision row at
  // 162, so it takes in the lower widgets and not the sample. Moving either of them past that line
  // changes which anchors apply.
  anchors.AnchorWithin(QRect(0, 158, 1000, 1000), akBottomLeft);

  connect(btnSetBackground, &QPushButton::clicked, this, [this] { btnSetBackgroundClick(btnSetBackground); });
  connect(btnSwap, &QPushButton::clicked, this, [this] { btnSwapClick(btnSwap); });
  // Remembers the background before the grab changes it; this is the color a cancelled grab
  // returns to.
  btnGrabBackground->OnClick = [this](QObject*) { grabStartBackground_ = background_; };
  btnGrabBackground->OnSelColorChange = [this](QObject* s) { btnGrabBackgroundSelColorChange(s); };
  // Connected only after the list was filled: adding the first item already changes the current
  // index, and Recompute would then run before the labels exist.
  connect(cmbVision, &QComboBox::currentIndexChanged, this, [this] { cmbVisionChange(cmbVision); });

  // Set directly, since SetBackground returns early for the value the page already has and would
  // leave the swatch without its color.
  BackSwatch->SetColor(background_);
  CurrentColorChange();
}

// The mask keeps the 24 color bits, so values that differ only above them count as equal. An
// unchanged color returns at once, which spares a report for each pointer move over an even area
// during a grab.
void TContrastPage::SetBackground(TColor Value) {
  Value &= 0xFFFFFF;
  if (background_ == Value) return;
  background_ = Value;
  BackSwatch->SetColor(Value);
  Recompute();
}

// To be called when the preview's color has changed: the page does not watch the preview itself.
void TContrastPage::CurrentColorChange() { Recompute(); }

void TContrastPage::btnSetBackgroundClick(QObject*) { SetBackground(colorPreview_.Color()); }

void TContrastPage::btnSwapClick(QObject*) {
  // Both colors are read before either is written, because SetBackground overwrites background_.
  // Black text on white becomes a black background first, then white goes to the preview. The
  // opacity stays as it is.
  const TColor text = colorPreview_.Color() & 0xFFFFFF;
  const TColor back = background_;
  SetBackground(text);
  colorPreview_.SetColor(back);  // the main window passes the change back to the page
  CurrentColorChange();          // and a page on its own follows all the same
}

void TContrastPage::btnGrabBackgroundSelColorChange(QObject*) {
  // Live while the pointer moves; a cancelled grab puts the old background back.
  const TColor c = btnGrabBackground->SelectedColor();
  SetBackground(c == clNone ? grabStartBackground_ : c);
}

// Finds the suggestion by comparing Sender with the four swatches and takes the color from
// report_. Another sender, or a suggestion that was not found, changes nothing.
void TContrastPage::SuggestionMouseDown(QObject* Sender) {
  for (int k = 0; k < 2; ++k) {
    const TTextSuggestions& s = k ? report_.AAA : report_.AA;
    const TTextSuggestion* taken = Sender == SuggestDarker[k]    ? &s.Darker
                                   : Sender == SuggestLighter[k] ? &s.Lighter
                                                                 : nullptr;
    if (!taken || !taken->Found) continue;
    // A suggestion passes as an opaque color: the current color takes it opaque.
    const TColor color = taken->Color;
    // From here on only the copied color may be used: changing the preview can lead back into
    // Recompute, which replaces the report that taken points into.
    colorPreview_.SetOpacity(100);
    colorPreview_.SetColor(color);
    return;
  }
}

void TContrastPage::cmbVisionChange(QObject*) { Recompute(); }

void TContrastPage::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  // The page already counts as visible when this event arrives, so Recompute does not put the work
  // off again.
  if (stale_) Recompute();
}

void TContrastPage::Recompute() {
  // Done before the early return below, so this swatch follows the current color even while the
  // rest is out of date.
  TextSwatch->SetColor(CompositeOver(colorPreview_.Color(), background_, colorPreview_.Opacity()));
  // A page on a tab nobody looks at only remembers that it is out of date: dragging
  // a picker on another page costs nothing here.
  if (window()->isVisible() && !isVisible()) {
    // Applies only inside a window that is showing; before the window opens, the report is made
    // right away. Until showEvent, report_ and the labels keep the previous result.
    stale_ = true;
    return;
  }
  stale_ = false;
  // An empty selection has index -1 and is treated as the first entry.
  const auto vision = static_cast<TColorVision>(std::max(0, cmbVision->currentIndex()));
  // The unmixed color and its opacity go in separately. Passing the mixed color of TextSwatch
  // together with the opacity would apply the opacity twice.
  report_ = ReportContrast(colorPreview_.Color() & 0xFFFFFF, background_, vision, colorPreview_.Opacity());
  ShowReport();
}

// Only displays: the figures come from report_, so it must run after Recompute has stored a new
// one.
void TContrastPage::ShowReport() {
  const TContrastReport& r = report_;
  const int opacity = colorPreview_.Opacity();
  lblOpacity->setVisible(opacity < 100);
  lblOpacity->setText(QStringLiteral("Text at %1 % opacity").arg(std::max(0, opacity)));
  lblOpacity->setToolTip(QStringLiteral("Every figure is of the text as shown, mixed with the background: %1")
                             .arg(HexText(r.Text)));
  lblRatio->setText(RatioText(r.Ratio));
  lblLc->setText(Fixed(r.Lc, 1));
  // Null when the contrast is below the lowest level of use, which gets a text of its own.
  const TAPCALevel* use = APCALevelOf(r.Lc);
  lblLcUse->setText(use ? QStringLiteral("Lc %1: %2").arg(use->Lc).arg(QString::fromLatin1(use->Use))
                        : QStringLiteral("under Lc 15: not readable"));
  for (int i = 0; i < 5; ++i) {
    // Judged by the ratio itself and not by the text shown for it. With 4.54 only "AAA normal
    // text", which asks for 7, says Fail.
    const bool pass = WCAGPasses(r.Ratio, kLevels[i].level);
    lblLevels[i]->setText(pass ? QStringLiteral("Pass") : QStringLiteral("Fail"));
    QFont f = lblLevels[i]->font();
    // Set in both directions, so a row that passes again loses the bold type of its earlier Fail.
    f.setBold(!pass);
    lblLevels[i]->setFont(f);
  }
  // The sample shows the colors as the chosen vision sees them, while the ratio and Lc at the top
  // stay those of normal vision.
  Sample->SetColors(r.SeenText, r.SeenBackground);
  lblSeen->setText(cmbVision->currentIndex() > 0
                       ? QStringLiteral("seen: %1, Lc %2").arg(RatioText(r.SeenRatio), Fixed(r.SeenLc, 1))
                       : QString());
  // AAA at an opacity implies AA at it: "never AA" says all.
  const auto from = [](const char* Level, int Opacity) {
    const QString level = QString::fromLatin1(Level);
    // A negative opacity means that no opacity passes. With 62 for AA and 100 for AAA the label
    // reads "Passes AA from 62 %, AAA only opaque".
    if (Opacity < 0) return QStringLiteral("never %1").arg(level);
    if (Opacity >= 100) return QStringLiteral("%1 only opaque").arg(level);
    return QStringLiteral("%1 from %2 %").arg(level).arg(Opacity);
  };
  lblPassOpacity->setText(r.AAOpacity < 0 ? QStringLiteral("Passes neither AA nor AAA")
                                          : QStringLiteral("Passes %1, %2").arg(from("AA", r.AAOpacity),
                                                                                 from("AAA", r.AAAOpacity)));
  ShowSuggestion(0, true, r.AA.Darker);
  ShowSuggestion(0, false, r.AA.Lighter);
  ShowSuggestion(1, true, r.AAA.Darker);
  ShowSuggestion(1, false, r.AAA.Lighter);
  // Explains the asterisk that ShowSuggestion puts behind a ratio, so one such suggestion among
  // the four is enough to show it.
  lblReduced->setVisible(r.AA.Darker.ChromaReduced || r.AA.Lighter.ChromaReduced || r.AAA.Darker.ChromaReduced ||
                         r.AAA.Lighter.ChromaReduced);
}

void TContrastPage::ShowSuggestion(int Level, bool Darker, const TTextSuggestion& S) {
  TmbColorPreview* swatch = Darker ? SuggestDarker[Level] : SuggestLighter[Level];
  QLabel* label = Darker ? lblSuggestDarker[Level] : lblSuggestLighter[Level];
  // A hidden swatch can be neither clicked nor reached with Tab, so an old color left in it cannot
  // be taken.
  swatch->setVisible(S.Found);
  if (!S.Found) {
    label->setText(QStringLiteral("none"));
    static_cast<TSuggestionSwatch*>(swatch)->Said = QStringLiteral("none");
    return;
  }
  swatch->SetColor(S.Color);
  // Two lines, for example "#767676" above "4.54:1", which is why these labels are 28 pixels high.
  label->setText(HexText(S.Color) + QStringLiteral("\n") + RatioText(S.Ratio) +
                 (S.ChromaReduced ? QStringLiteral(" *") : QString()));
  // The same facts on one line for a screen reader, with the asterisk put into words.
  static_cast<TSuggestionSwatch*>(swatch)->Said =
      HexText(S.Color) + QStringLiteral(", ") + RatioText(S.Ratio) +
      (S.ChromaReduced ? QStringLiteral(", chroma lowered") : QString());
}

// Without a stored value the background is white. Going through SetBackground masks the stored
// number and refreshes the page if the color differs.
void TContrastPage::ReadSettings(const TSettingsReader& Settings) { SetBackground(Settings.Int("Background", clWhite)); }

// Only the background is stored, under the key ReadSettings looks for; the chosen color vision is
// not kept.
void TContrastPage::WriteSettings(TSettingsWriter& Settings) const { Settings.Int("Background", Background()); }
