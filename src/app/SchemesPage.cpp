/*
 * Builds three sets of colors from one base color, shows them as rows of swatches and hands them
 * on as a picked color, named colors, CSS or Tailwind text, or a palette file. A new base, second
 * color or option leads to Recompute, which fills colors_, lets ShowSection copy it to the
 * swatches made once in the constructor, and ends in LayOut, since the number of colors decides
 * the swatch size. Clicks and menu commands read colors_, not the widgets. The ramp's name changes
 * no color, so it refreshes the ramp section alone.
 */
#include "app/SchemesPage.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QResizeEvent>
#include <algorithm>

#include "app/PaletteFilters.h"
#include "core/ColorText.h"
#include "core/Contrast.h"
#include "core/NearestColorName.h"
#include "grab/PickerCursor.h"
#include "grab/mbDeskPickerButton.h"
#include "platform/AtomicFile.h"
#include "platform/Dialogs.h"
#include "swatches/mbColorPreview.h"

namespace {

constexpr int kMargin = 8;
// Indexed by TSection, like every array of three here. These are the swatches made per section; a
// color beyond them would get none, so the 16 has to stay in step with the upper end of the
// sedtMixSteps range.
constexpr int kMaxSwatches[3] = {4, RampSteps, 16};
// In degrees; the tool tip of cbHueShift states the same number in words.
constexpr double kHueShift = 10;
const char* const kSectionNames[3] = {"Harmonies", "Ramp", "Mix"};

// Red sits in the low byte of a TColor, so 0x996633 gives "#336699".
QString Hex(TColor Color) {
  return QString::asprintf("#%.2x%.2x%.2x", GetRValue(Color), GetGValue(Color), GetBValue(Color));
}

// A scheme's swatch: its hint gives the hex text and how it reads on white and black.
class TSchemeSwatch : public TmbColorPreview {
 public:
  explicit TSchemeSwatch(QWidget* Parent) : TmbColorPreview(Parent) { SetTabStop(true); }
  QString Note;  // "moved into sRGB", or empty

  QAccessible::Role AccessibleRole() const override { return QAccessible::Button; }
  QString AccessibleValue() const override { return Hex(Color()) + (Note.isEmpty() ? QString() : QStringLiteral(", ") + Note); }

 protected:
  bool CMHintShow(THintInfo& HintInfo) override {
    // Only the three channel bytes count for the hex text and the two contrast ratios.
    const TColor c = Color() & 0xFFFFFF;
    HintInfo.HintStr = QStringLiteral("%1\n%2 on white, %3 on black%4")
                           .arg(Hex(c), QString::fromStdString(FormatRatio(ContrastRatio(c, clWhite))),
                                QString::fromStdString(FormatRatio(ContrastRatio(c, clBlack))),
                                Note.isEmpty() ? QString() : QStringLiteral("\n") + Note);
    return true;
  }
};

// "#336699 triadic 2" -> "336699-triadic-2": letters, digits and dashes.
QString Slug(const QString& Name) {
  QString out;
  for (QChar ch : Name.toLower()) {
    // A run of other characters becomes one dash, and none at the start: in "#336699 triadic 2"
    // the "#" is dropped because out is still empty, and each space gives a dash. A name without
    // letters or digits comes out empty, and a slug passed in again comes out unchanged.
    if (ch.isLetterOrNumber()) out += ch;
    else if (!out.isEmpty() && !out.endsWith(QLatin1Char('-'))) out += QLatin1Char('-');
  }
  while (out.endsWith(QLatin1Char('-'))) out.chop(1);
  return out;
}

}  // namespace

// The field is a child widget, deleted by the base class after userRampName_ is gone. Without the
// disconnect, a focus loss at that point would run the editingFinished handler, which reads that
// string through RampName().
TSchemesPage::~TSchemesPage() { edtRampName->disconnect(this); }

TSchemesPage::TSchemesPage(TmbColorPreview& Preview, QWidget* Parent) : TPickerPage(Preview, Parent) {
  for (int s = 0; s < 3; ++s) {
    captions_[s] = new QLabel(QString::fromLatin1(kSectionNames[s]), this);
    QFont bold = captions_[s]->font();
    bold.setBold(true);
    captions_[s]->setFont(bold);
    btnSection[s] = new QPushButton(this);
    btnSection[s]->setObjectName(QStringLiteral("btnScheme%1").arg(QLatin1String(kSectionNames[s])));
    auto* menu = new QMenu(btnSection[s]);
    // A copy for the menu handlers to capture by value, since s changes with the loop and is gone
    // when a menu is used.
    const auto section = static_cast<TSection>(s);
    menu->addAction(QStringLiteral("&Keep all"), this, [this, section] { KeepAll(section); });
    menu->addAction(QStringLiteral("Copy as &CSS"), this, [this, section] { CopyCss(section, false); });
    menu->addAction(QStringLiteral("Copy as &Tailwind"), this, [this, section] { CopyCss(section, true); });
    menu->addAction(QStringLiteral("&Export..."), this, [this, section] { Export(section); });
    btnSection[s]->setMenu(menu);
    // The full number of swatches is made here once; later changes only recolor, show or hide
    // them, so SwatchClick can tell them apart by pointer.
    for (int i = 0; i < kMaxSwatches[s]; ++i) {
      auto* w = new TSchemeSwatch(this);
      w->setObjectName(QStringLiteral("Scheme%1Swatch%2").arg(QLatin1String(kSectionNames[s])).arg(i));
      w->SetSwatchStyle(false);
      w->setCursor(Qt::PointingHandCursor);
      w->OnMouseDown = [this](QObject* Sender, TMouseButton Button, TShiftState, int, int) {
        if (Button == mbLeft) SwatchClick(Sender);
      };
      w->OnKeyDown = [this](QObject* Sender, int& Key, TShiftState Shift) {
        // Return, keypad Enter and Space act like a left click, but only without a modifier; other
        // keys leave with Key unchanged.
        if (Shift != 0 || (Key != Qt::Key_Return && Key != Qt::Key_Enter && Key != Qt::Key_Space)) return;
        Key = 0;
        SwatchClick(Sender);
      };
      Swatches[s].push_back(w);
    }
  }
  btnSection[ssHarmony]->setText(QStringLiteral("&Harmony"));
  btnSection[ssRamp]->setText(QStringLiteral("Ra&mp"));
  btnSection[ssMix]->setText(QStringLiteral("Mi&x"));

  cmbHarmony = new QComboBox(this);
  cmbHarmony->setObjectName(QStringLiteral("cmbHarmony"));
  cmbHarmony->setAccessibleName(QStringLiteral("Harmony"));
  // Items go in enum order, because Recompute casts the index back to THarmony. The index is also
  // what the settings store, so a reordered enum would change the meaning of saved values; the
  // same holds for cmbMixSpace below.
  for (int k = 0; k < HarmonyCount; ++k) cmbHarmony->addItem(QString::fromLatin1(HarmonyName(static_cast<THarmony>(k))));
  cmbHarmony->setCurrentIndex(hmTriadic);
  cbHueShift = new QCheckBox(QStringLiteral("H&ue shift"), this);
  cbHueShift->setObjectName(QStringLiteral("cbHueShift"));
  cbHueShift->setToolTip(QStringLiteral("Turn the hue 10 degrees toward the light and dark ends"));
  edtRampName = new QLineEdit(this);
  edtRampName->setObjectName(QStringLiteral("edtRampName"));
  edtRampName->setAccessibleName(QStringLiteral("Ramp name"));
  edtRampName->setToolTip(QStringLiteral("The name the ramp's colors take in CSS, Tailwind and the repository; "
                                         "clear it to follow the color's nearest name"));
  for (int i = 0; i < RampSteps; ++i) {
    auto* l = new QLabel(QString::number(RampStepName(i)), this);
    l->setObjectName(QStringLiteral("RampLabel%1").arg(i));
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    RampLabels.push_back(l);
  }

  MixColor = new TSchemeSwatch(this);
  MixColor->setObjectName(QStringLiteral("MixColor"));
  MixColor->setAccessibleName(QStringLiteral("Second color of the mix"));
  MixColor->SetSwatchStyle(true);
  btnMixFromCurrent = new QPushButton(QStringLiteral("Se&t"), this);
  btnMixFromCurrent->setObjectName(QStringLiteral("btnMixFromCurrent"));
  btnMixFromCurrent->setToolTip(QStringLiteral("The second color from the current color"));
  btnMixGrab = new TmbDeskPickerButton(this);
  btnMixGrab->setObjectName(QStringLiteral("btnMixGrab"));
  btnMixGrab->setIcon(QIcon(QPixmap::fromImage(PickerCursorImage().copy(0, 0, 26, 26))));
  btnMixGrab->setToolTip(QStringLiteral("Pick the second color from the screen"));
  btnMixGrab->setAccessibleName(QStringLiteral("Pick the second color from the screen"));
  btnMixPaste = new QPushButton(QStringLiteral("Past&e"), this);
  btnMixPaste->setObjectName(QStringLiteral("btnMixPaste"));
  btnMixPaste->setToolTip(QStringLiteral("The second color from the color text on the clipboard"));
  sedtMixSteps = new QSpinBox(this);
  sedtMixSteps->setObjectName(QStringLiteral("sedtMixSteps"));
  sedtMixSteps->setAccessibleName(QStringLiteral("Mix steps"));
  sedtMixSteps->setRange(2, 16);
  sedtMixSteps->setValue(7);
  cmbMixSpace = new QComboBox(this);
  cmbMixSpace->setObjectName(QStringLiteral("cmbMixSpace"));
  cmbMixSpace->setAccessibleName(QStringLiteral("Mix in"));
  for (int k = 0; k < MixSpaceCount; ++k) cmbMixSpace->addItem(QString::fromLatin1(MixSpaceName(static_cast<TMixSpace>(k))));

  // Connected only after the controls have their starting values: Recompute reads all four
  // options, and a signal from sedtMixSteps->setValue(7) would have come before cmbMixSpace was
  // made.
  connect(cmbHarmony, &QComboBox::currentIndexChanged, this, [this] { Recompute(); });
  connect(cbHueShift, &QCheckBox::toggled, this, [this] { Recompute(); });
  // textEdited comes from typing and not from setText, so the text ShowSection puts in the field
  // is not taken for a name the user chose.
  connect(edtRampName, &QLineEdit::textEdited, this, [this](const QString& Text) {
    userRampName_ = Slug(Text);
    ShowSection(ssRamp);
  });
  // The field shows the name in use once the typing is over (not while the page goes:
  // the field loses the focus as it is destroyed, after this page's part of it).
  connect(edtRampName, &QLineEdit::editingFinished, this, [this] { edtRampName->setText(RampName()); });
  connect(sedtMixSteps, &QSpinBox::valueChanged, this, [this] { Recompute(); });
  connect(cmbMixSpace, &QComboBox::currentIndexChanged, this, [this] { Recompute(); });
  connect(btnMixFromCurrent, &QPushButton::clicked, this, [this] { SetSecondColor(preview_.Color()); });
  connect(btnMixPaste, &QPushButton::clicked, this, [this] {
    const TColorText t = ParseColorText(QGuiApplication::clipboard()->text().toStdString());
    // Clipboard text that does not parse as a color leaves the second color as it is.
    if (t.Ok) SetSecondColor(t.Color);
  });
  btnMixGrab->OnSelColorChange = [this](QObject*) {
    if (btnMixGrab->SelectedColor() != clNone) SetSecondColor(btnMixGrab->SelectedColor());
  };

  // Set directly, because SetSecondColor returns early for the color second_ already holds.
  MixColor->SetColor(second_);
  resize(412, 300);
  LayOut();
  // Fills colors_ for the starting base; SetBase would not do it for that same color, as it
  // returns when nothing changes.
  Recompute();
}

void TSchemesPage::SetBase(TColor Color) {
  // The top byte is cleared before comparing, so two values with the same three channels count as
  // one color and cause no second Recompute.
  Color &= 0xFFFFFF;
  if (Color == base_) return;
  base_ = Color;
  Recompute();
}

void TSchemesPage::SetSecondColor(TColor Color) {
  Color &= 0xFFFFFF;
  if (Color == second_) return;
  second_ = Color;
  MixColor->SetColor(Color);
  Recompute();
}

void TSchemesPage::ShowColor(TColor Color) { SetBase(Color); }

void TSchemesPage::Recompute() {
  // A combo box without a selection has index -1, which is taken as the first kind here and as the
  // first mix space below.
  colors_[ssHarmony] = Harmony(base_, static_cast<THarmony>(std::max(0, cmbHarmony->currentIndex())));
  colors_[ssRamp] = Ramp(base_, {cbHueShift->isChecked() ? kHueShift : 0});
  colors_[ssMix] = Mix(base_, second_, sedtMixSteps->value(), static_cast<TMixSpace>(std::max(0, cmbMixSpace->currentIndex())));
  for (int s = 0; s < 3; ++s) ShowSection(static_cast<TSection>(s));
  // The number of colors may have changed, and with it the size and place of the swatches and the
  // menu button.
  LayOut();
}

void TSchemesPage::ShowSection(TSection Section) {
  const std::vector<TSchemeColor>& colors = colors_[Section];
  for (std::size_t i = 0; i < Swatches[Section].size(); ++i) {
    // The cast holds because the constructor puts nothing but TSchemeSwatch objects in these
    // lists.
    auto* w = static_cast<TSchemeSwatch*>(Swatches[Section][i]);
    const bool shown = i < colors.size();
    w->setVisible(shown);
    if (!shown) continue;
    w->SetColor(colors[i].Color);
    w->Note = colors[i].Moved ? QStringLiteral("brought into sRGB") : QString();
    // Built anew on each pass, which also removes the ", the base" added below from a step that is
    // no longer the base's.
    w->setAccessibleName(BaseName() + QLatin1Char(' ') + QString::fromStdString(colors[i].Label));
  }
  if (Section != ssRamp) return;
  // While the user types, the field keeps the raw text; the slug replaces it once editing is
  // finished.
  if (!edtRampName->hasFocus()) edtRampName->setText(RampName());
  edtRampName->setPlaceholderText(Slug(QString::fromUtf8(NearestColorName(base_).c_str())));
  const int at = RampBaseIndex(base_);
  for (int i = 0; i < int(RampLabels.size()); ++i) {
    // Starting from the page's own font clears the bold and underline of the step marked before.
    QFont f = font();
    f.setBold(i == at);
    f.setUnderline(i == at);
    RampLabels[i]->setFont(f);
    RampLabels[i]->setToolTip(i == at ? QStringLiteral("The step the current color takes") : QString());
    if (i == at && i < int(Swatches[ssRamp].size()))
      Swatches[ssRamp][i]->setAccessibleName(Swatches[ssRamp][i]->accessibleName() + QStringLiteral(", the base"));
  }
}

QString TSchemesPage::RampName() const {
  return userRampName_.isEmpty() ? Slug(QString::fromUtf8(NearestColorName(base_).c_str())) : userRampName_;
}

// The name is stored before the field is filled, since RampName() reads it. Unlike ShowSection,
// this writes to the field even when it has the focus. An empty name goes back to the nearest
// color name.
void TSchemesPage::SetUserRampName(const QString& Name) {
  userRampName_ = Slug(Name);
  edtRampName->setText(RampName());
  ShowSection(ssRamp);
}

QString TSchemesPage::SectionName(TSection Section) const { return Section == ssRamp ? RampName() : BaseName(); }

QString TSchemesPage::BaseName() const { return Hex(base_); }

// The ramp's colors are named after the hex text here too, so "#336699 500" and not "dodger-blue
// 500".
std::vector<TmbColor> TSchemesPage::NamedColors(TSection Section) const {
  std::vector<TmbColor> out;
  for (const TSchemeColor& c : colors_[Section])
    out.push_back(TmbColor{BaseName() + QLatin1Char(' ') + QString::fromStdString(c.Label), c.Color});
  return out;
}

QString TSchemesPage::CssText(TSection Section, bool Tailwind) const {
  // The ramp is a design system's scale: its names come from the ramp's name, not
  // from the hex text ("--dodger-blue-500").
  const QString name = Slug(SectionName(Section));
  // For the harmonies and the mix the name is the hex text without its "#": the label "triadic 2"
  // of base #336699 gives "--336699-triadic-2". A ramp name is a slug already and passes through
  // Slug unchanged.
  QString text;
  if (Tailwind) {
    // The section's name is the outer key and each label an inner one, as in 'dodger-blue': {
    // '500': ... }. The comma after the closing brace lets the text stand among other entries of
    // an object.
    text = QStringLiteral("'%1': {\n").arg(name);
    for (const TSchemeColor& c : colors_[Section])
      text += QStringLiteral("  '%1': '%2',\n").arg(Slug(QString::fromStdString(c.Label)), Hex(c.Color));
    return text + QStringLiteral("},\n");
  }
  for (const TSchemeColor& c : colors_[Section])
    text += QStringLiteral("--%1-%2: %3;\n").arg(name, Slug(QString::fromStdString(c.Label)), Hex(c.Color));
  return text;
}

void TSchemesPage::KeepAll(TSection Section) {
  // Without a handler the command does nothing.
  if (OnKeepColors) OnKeepColors(NamedColors(Section));
}

void TSchemesPage::CopyCss(TSection Section, bool Tailwind) {
  QGuiApplication::clipboard()->setText(CssText(Section, Tailwind));
}

void TSchemesPage::Export(TSection Section) {
  const QString filters = QtFileFilter(WritablePaletteFilter());
  // Qt separates filters with ";;", so this is the first one, offered as the preselected type. The
  // dialog gets it together with a suggested name such as "336699-ramp", and the format is worked
  // out from both after it returns.
  QString filter = filters.section(QStringLiteral(";;"), 0, 0);
  QString fileName = Slug(BaseName() + QLatin1Char(' ') + QString::fromLatin1(kSectionNames[Section]));
  if (!Dialogs().ExecuteSaveAs(this, QStringLiteral("Export Colors"), filters, filter, fileName)) return;
  const TPaletteFormat format = PaletteFormatToWrite(fileName, filter);
  TPalette palette;
  // The title keeps the readable form, "#336699 Ramp", where the file name uses the slug.
  palette.Title = (BaseName() + QLatin1Char(' ') + QString::fromLatin1(kSectionNames[Section])).toStdString();
  for (const TmbColor& c : NamedColors(Section)) palette.Colors.push_back(TColorListEntry{c.Name.toStdString(), c.Value});
  try {
    // The palette's bytes are complete before the file is written. A std::exception from either
    // step ends in the error dialog and does not leave this method.
    WriteFileAtomically(fileName, WritePalette(format, palette));
  } catch (const std::exception& e) {
    Dialogs().ShowError(this, QString::fromStdString(e.what()));
  }
}

void TSchemesPage::SwatchClick(QObject* Sender) {
  // The swatch's position leads to its color in colors_. The second bound leaves out hidden
  // swatches, which have no color there, and a swatch sits in one list only, so at most one color
  // is reported.
  for (int s = 0; s < 3; ++s)
    for (std::size_t i = 0; i < Swatches[s].size() && i < colors_[s].size(); ++i)
      if (Swatches[s][i] == Sender) ReportColor(colors_[s][i].Color);
}

void TSchemesPage::resizeEvent(QResizeEvent* Event) {
  TPickerPage::resizeEvent(Event);
  LayOut();
}

void TSchemesPage::LayOut() {
  const int w = width(), h = height();
  const int inner = w - 2 * kMargin;
  // At 412 by 300 each band is (300 - 8) / 3 = 97 high, and the sections start at 4, 101 and 198.
  const int band = (h - kMargin) / 3;  // each section's height
  const int labelHeight = fontMetrics().height();
  for (int s = 0; s < 3; ++s) {
    const int top = kMargin / 2 + s * band;
    captions_[s]->setGeometry(kMargin, top + 2, s == ssMix ? 30 : 70, 18);
    // The section's own controls after the caption, each at its own width.
    int x = kMargin + (s == ssMix ? 34 : 74);
    if (s == ssHarmony) {
      cmbHarmony->setGeometry(x, top, std::max(150, cmbHarmony->sizeHint().width()), 22);
      x = cmbHarmony->geometry().right() + 1;
    } else if (s == ssRamp) {
      cbHueShift->setGeometry(x, top, 100, 22);
      x += 104;
      // The 84 keeps room for the 76 wide menu button and a gap. At width 412, x is 186 here, so
      // the field gets 412 - 8 - 84 - 186 = 134 and ends before the button at 328.
      edtRampName->setGeometry(x, top, std::clamp(w - kMargin - 84 - x, 60, 200), 22);
      x = edtRampName->geometry().right() + 1;
    } else {
      MixColor->setGeometry(x, top, 22, 22);
      x += 26;
      btnMixFromCurrent->setGeometry(x, top, 36, 22);
      x += 38;
      btnMixGrab->setGeometry(x, top, 28, 22);
      x += 30;
      btnMixPaste->setGeometry(x, top, 44, 22);
      x += 48;
      sedtMixSteps->setGeometry(x, top, 40, 22);
      x += 42;
      // The last control takes what is left, up to its own preferred width: at page width 412 and
      // x = 226 that is at most 98, which ends at 324 and leaves 80 for the gap and the button.
      cmbMixSpace->setGeometry(x, top, std::clamp(w - kMargin - 80 - x, 40, cmbMixSpace->sizeHint().width()), 22);
      x = cmbMixSpace->geometry().right() + 1;
    }
    // The swatches share the width below, as many as the section has; the ramp's
    // step names go under its swatches.
    const int n = std::max<int>(1, int(colors_[s].size()));
    const int gap = 3;
    const int below = s == ssRamp ? labelHeight : 0;
    // The smaller of the free height and an equal share of the width. At 412 by 300, seven mix
    // colors get (396 - 18) / 7 = 54, while two are held to the height, 97 - 34 = 63. The n of at
    // least 1 avoids a division by zero in the constructor's first LayOut, when colors_ is still
    // empty, and the outer max keeps a tiny page from giving a negative size.
    const int size = std::max(1, std::min(band - 34 - below, (inner - (n - 1) * gap) / n));
    for (int i = 0; i < n && i < int(Swatches[s].size()); ++i) {
      Swatches[s][i]->setGeometry(kMargin + i * (size + gap), top + 28, size, size);
      // A label is wider than its swatch by one gap on each side, to give the step name more room:
      // 39 for a swatch of 33.
      if (s == ssRamp && i < int(RampLabels.size()))
        RampLabels[i]->setGeometry(kMargin + i * (size + gap) - gap, top + 28 + size, size + 2 * gap, labelHeight);
    }
    // The menu button ends where the section's swatches end (never left of its own
    // controls, never past the page): it stays with what it acts on.
    const int rowEnd = kMargin + n * size + (n - 1) * gap;
    // The 412 keeps the button where the starting width puts it while the row is short. On a page
    // 800 by 300, seven mix swatches of 63 end at 467, and the button ends there too unless the
    // controls reach further.
    const int right = std::min(w - kMargin, std::max({rowEnd, x + 4 + 76, 412 - kMargin}));
    btnSection[s]->setGeometry(right - 76, top, 76, 22);
  }
}

void TSchemesPage::ReadSettings(const TSettingsReader& Settings) {
  // A key that is missing or no number leaves the page's own default.
  const auto whole = [&Settings](const char* key, int def) {
    bool ok = false;
    const int v = Settings.Text(key).toInt(&ok);
    return ok ? v : def;
  };
  // Clamped, because an index outside the list would leave the box without a selection.
  cmbHarmony->setCurrentIndex(std::clamp(whole("Harmony", cmbHarmony->currentIndex()), 0, HarmonyCount - 1));
  cbHueShift->setChecked(Settings.Bool("HueShift", false));
  cmbMixSpace->setCurrentIndex(std::clamp(Settings.Int("MixSpace", 0), 0, MixSpaceCount - 1));
  // No clamp is needed: the spin box holds the number to its own range, so 40 becomes 16.
  sedtMixSteps->setValue(whole("MixSteps", sedtMixSteps->value()));
  // Whatever whole number is stored, SetSecondColor cuts it down to the three channel bytes.
  SetSecondColor(whole("MixColor", int(SecondColor())));
  SetUserRampName(Settings.Text("RampName"));  // empty: the ramp follows the color's name
}

void TSchemesPage::WriteSettings(TSettingsWriter& Settings) const {
  Settings.Int("Harmony", cmbHarmony->currentIndex());
  Settings.Bool("HueShift", cbHueShift->isChecked());
  Settings.Int("MixSpace", cmbMixSpace->currentIndex());
  Settings.Int("MixSteps", sedtMixSteps->value());
  Settings.Int("MixColor", int(SecondColor()));
  // The typed name is stored, not RampName(): a name that merely follows the color would otherwise
  // come back as a typed one and stop following.
  Settings.Text("RampName", UserRampName());
}
