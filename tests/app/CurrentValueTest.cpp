// The current color keeps the value it was given: a typed wide-gamut text copies back
// as typed through every copy path of the window, the OKLCH page edits that value, a
// page in sRGB shows its sRGB color and replaces it only when the user changes it, the
// line under the hex field and the swatch's hint say when it lies beyond sRGB, and the
// history keeps it through its file.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "FakeDialogs.h"
#include "app/HistoryKeeper.h"
#include "app/MainForm.h"
#include "app/OkLchPage.h"
#include "app/PreviewMenu.h"
#include "app/RGBBoxPage.h"
#include "core/CopyFormats.h"
#include "core/CssColorFormats.h"
#include "core/HistoryFile.h"
#include "platform/PageControl.h"
#include "platform/SpinEdit.h"
#include "swatches/ColorTextEdit.h"
#include "swatches/HistoryStrip.h"
#include "swatches/mbColorPreview.h"

namespace {

constexpr char kP3Green[] = "color(display-p3 0.2 0.9 0.3)";

struct CurrentValue : ::testing::Test {
  ScopedFakeDialogs dialogs;
  QTemporaryDir dir;
  std::unique_ptr<TfrmMain> form;
  void SetUp() override { Open(); }
  void TearDown() override {
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  }
  void Open() {
    form = std::make_unique<TfrmMain>(dir.path());
    form->History->SetWriteInterval(10);
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
  void Type(const char* Text) {
    form->lblHex->setFocus();
    form->lblHex->selectAll();
    QTest::keyClicks(form->lblHex, QString::fromLatin1(Text));
    QTest::keyClick(form->lblHex, Qt::Key_Return);
  }
  const TColorValue& Value() { return form->ColorPreview->Value(); }
  // The Copy as item of the swatch's menu for the built-in form Name, triggered.
  QString CopyWithFormat(const char* Name) {
    QMenu* sub = form->PreviewPopup->CopyAs1;
    emit sub->aboutToShow();
    for (QAction* a : sub->actions())
      if (a->objectName() == QStringLiteral("CopyAs_") + QLatin1String(Name)) {
        a->trigger();
        return QApplication::clipboard()->text();
      }
    ADD_FAILURE() << "no item " << Name;
    return {};
  }
};

bool Same(const TColorValue& A, const TColorValue& B) {
  return A.Space == B.Space && A.C[0] == B.C[0] && A.C[1] == B.C[1] && A.C[2] == B.C[2] && A.Color == B.Color;
}

}  // namespace

TEST_F(CurrentValue, TypedTextsCopyBackAsTypedThroughEveryCopyPath) {
  const struct {
    const char* typed;
    const char* form;     // the copy form in the text's own notation
    const char* caption;  // its caption, for "Copy after pick"
  } cases[] = {
      {"oklch(70% 0.1 150)", "oklch", "oklch(L% C h)"},
      {kP3Green, "p3", "color(display-p3 r g b)"},
      {"lab(52.2345 40.1645 59.9971)", "lab", "lab(L a b)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Type(c.typed);
    EXPECT_EQ(CopyWithFormat(c.form), QLatin1String(c.typed));
    if (std::string(c.form) == "oklch") {
      form->PreviewPopup->CopyCssOKLCH1->trigger();
      EXPECT_EQ(QApplication::clipboard()->text(), QLatin1String(c.typed));
    }
    form->CopyAfterPick = QLatin1String(c.caption);
    QApplication::clipboard()->clear();
    form->CopyPickedColor();
    EXPECT_EQ(QApplication::clipboard()->text(), QLatin1String(c.typed));
    // Ctrl+C copies #RRGGBB: the sRGB color shown.
    form->btnAbout->setFocus();
    QTest::keyClick(form->btnAbout, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), ColorCopyText(cfHexUpper, Value().Color, 100));
  }
  // Pasted the same way.
  QApplication::clipboard()->setText(QString::fromLatin1(kP3Green));
  form->ColorPreview->SetColor(clWhite);
  form->PasteColor();
  EXPECT_EQ(CopyWithFormat("p3"), QLatin1String(kP3Green));
}

TEST_F(CurrentValue, TheLineAndTheHintSayWhenTheValueIsBeyondSrgb) {
  Type(kP3Green);
  ASSERT_TRUE(Value().OutsideSrgb);
  const QString shown = QString::asprintf("#%.2x%.2x%.2x", GetRValue(Value().Color), GetGValue(Value().Color),
                                          GetBValue(Value().Color));
  EXPECT_TRUE(form->lblHexError->isVisibleTo(form.get()));
  EXPECT_EQ(form->lblHexError->text(), QStringLiteral("outside sRGB: shown as ") + shown);
  EXPECT_TRUE(form->SwatchHint().endsWith(QStringLiteral("outside sRGB: shown as ") + shown)) << form->SwatchHint().toStdString();
  // The swatch and readouts show the sRGB color.
  EXPECT_EQ(form->lblRGB->text(), RGBReadout(Value().Color));
  // A color from elsewhere inside sRGB clears the line; a refused text still shows.
  form->ColorPreview->SetColor(RGB(1, 2, 3));
  EXPECT_FALSE(form->lblHexError->isVisibleTo(form.get()));
  EXPECT_FALSE(form->SwatchHint().contains(QStringLiteral("outside")));
  Type("bluish");
  EXPECT_EQ(form->lblHexError->text(), QStringLiteral("not a color: \"bluish\""));
}

TEST_F(CurrentValue, TheOkLchPageEditsTheValueItself) {
  Type(kP3Green);
  const TColorValue typed = Value();
  form->PageControl->SetActivePage(form->PageTab(QStringLiteral("shOKLCH")));
  Settle();
  TOkLchPage* page = form->shOKLCH;
  ASSERT_NE(page, nullptr);
  // Shown where the value is, not where its sRGB color is; shown only.
  const TColorValue lch = ColorValueIn(typed, TValueSpace::OkLch);
  EXPECT_DOUBLE_EQ(page->Lch().L, lch.C[0]);
  EXPECT_DOUBLE_EQ(page->Lch().C, lch.C[1]);
  EXPECT_NEAR(page->Lch().H, lch.C[2], 1e-9);
  EXPECT_GT(page->Lch().C, ColorValueIn(ColorValueOf(typed.Color), TValueSpace::OkLch).C[1] + 0.02);
  EXPECT_TRUE(page->lblGamut->text().startsWith(QStringLiteral("outside sRGB"))) << page->lblGamut->text().toStdString();
  EXPECT_TRUE(Same(Value(), typed));
  EXPECT_EQ(CopyWithFormat("p3"), QLatin1String(kP3Green));
  // What the user sets there becomes the value, in OKLCh, copied exactly.
  page->sedtH->setValue(140);
  EXPECT_EQ(Value().Space, TValueSpace::OkLch);
  EXPECT_DOUBLE_EQ(Value().C[0], page->Lch().L);
  EXPECT_DOUBLE_EQ(Value().C[1], page->Lch().C);
  EXPECT_EQ(Value().C[2], 140);
  EXPECT_TRUE(Value().OutsideSrgb);
  EXPECT_EQ(CopyWithFormat("oklch").toStdString(), CssValueText(Value(), TValueSpace::OkLch));
  EXPECT_EQ(Value().Color, GamutMapToColor(page->Lch()));
}

TEST_F(CurrentValue, PagesInSrgbShowTheColorAndReplaceTheValueOnlyWhenChanged) {
  Type(kP3Green);
  const TColorValue typed = Value();
  TPageControl& pages = *form->PageControl;
  // Every page shown in turn, twice around: none writes a color back.
  QSet<int> visited;
  for (int i = 0; i < 2 * pages.count(); ++i) {
    QTest::keySequence(&pages, QKeySequence(Qt::CTRL | Qt::Key_Tab));
    Settle();
    visited.insert(pages.currentIndex());
    ASSERT_TRUE(Same(Value(), typed)) << "on " << pages.tabText(pages.currentIndex()).toStdString();
  }
  EXPECT_EQ(visited.size(), pages.count());
  // The RGB Box shows the sRGB color; changing it makes that color current.
  pages.SetActivePage(form->PageTab(QStringLiteral("shRGBBox")));
  Settle();
  TRGBBoxPage* rgb = form->shRGBBox;
  ASSERT_NE(rgb, nullptr);
  EXPECT_EQ(rgb->sedtRGBBoxR->Value(), GetRValue(typed.Color));
  EXPECT_EQ(rgb->sedtRGBBoxG->Value(), GetGValue(typed.Color));
  rgb->sedtRGBBoxR->setFocus();  // the user types a red one above
  QTest::keyClick(rgb->sedtRGBBoxR, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(rgb->sedtRGBBoxR, QString::number(GetRValue(typed.Color) + 1));
  Settle();
  EXPECT_EQ(Value().Color, RGB(GetRValue(typed.Color) + 1, GetGValue(typed.Color), GetBValue(typed.Color)));
  EXPECT_TRUE(IsPlainColorValue(Value()));
  EXPECT_FALSE(form->lblHexError->isVisibleTo(form.get()));
}

TEST_F(CurrentValue, TheHistoryKeepsTheValueThroughItsFile) {
  Type(kP3Green);
  const TColorValue typed = Value();
  Type("#123456");
  ASSERT_EQ(form->History->Entries().size(), 2u);
  form->FlushHistory();
  EXPECT_TRUE(QFile::exists(form->HistoryFileName + QStringLiteral(".values")));
  form->close();
  form.reset();
  Open();
  ASSERT_EQ(form->History->Entries().size(), 2u);
  const THistoryEntry& e = form->History->Entries()[1];
  ASSERT_TRUE(e.Value.has_value());
  EXPECT_TRUE(Same(*e.Value, typed));
  // Its menu copies the value; a click makes it current with it.
  form->HistoryMenu(1, form->HistoryStrip->mapToGlobal(QPoint(2, 2)));
  QMenu* menu = form->findChildren<QMenu*>(QStringLiteral("HistoryPopup")).last();
  QMenu* copyAs = menu->findChild<QMenu*>(QStringLiteral("CopyAsMenu"));
  ASSERT_NE(copyAs, nullptr);
  for (QAction* a : copyAs->actions())
    if (a->objectName() == QStringLiteral("CopyAs_p3")) a->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), QLatin1String(kP3Green));
  menu->close();
  const TRect r = form->HistoryStrip->SwatchRect(1);
  QTest::mouseClick(form->HistoryStrip, Qt::LeftButton, Qt::NoModifier, QPoint(r.Left + 2, r.Top + 2));
  EXPECT_TRUE(Same(Value(), typed));
  // Exported as CSS it keeps the value; as GIMP's palette the sRGB color.
  const QString css = dir.filePath(QStringLiteral("history.css"));
  form->ExportHistory(css, QString());
  QFile f(css);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll().contains(QByteArray(": ") + kP3Green + ";"));
}

TEST_F(CurrentValue, TheValueComesBackAfterARestart) {
  Type(kP3Green);
  const TColorValue typed = Value();
  form->close();
  form.reset();
  Open();
  EXPECT_TRUE(Same(Value(), typed));
  EXPECT_EQ(CopyWithFormat("p3"), QLatin1String(kP3Green));
  EXPECT_TRUE(form->lblHexError->text().startsWith(QStringLiteral("outside sRGB")));
}
