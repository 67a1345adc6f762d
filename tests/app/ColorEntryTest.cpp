// Typing, pasting and copying the current color in the main window: the hex field,
// Ctrl+C, Ctrl+V, Ctrl+Shift+C, the swatch's menu from the keyboard and its hint.
#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QHelpEvent>
#include <QClipboard>
#include <QMenu>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "FakeDialogs.h"
#include "app/MainForm.h"
#include "app/PreviewMenu.h"
#include "app/SLHBoxPage.h"
#include "platform/SpinEdit.h"
#include "swatches/ColorTextEdit.h"
#include "swatches/mbColorPreview.h"

namespace {

// Each test starts from a fresh, active main window showing an opaque orange, the color many
// expectations below count on. The form is declared after its folder and so is destroyed before
// it.
struct ColorEntry : ::testing::Test {
  QTemporaryDir dir;
  std::unique_ptr<TfrmMain> form;
  void SetUp() override {
    form = std::make_unique<TfrmMain>(dir.path());
    form->show();
    form->activateWindow();
    // Focus changes and keyboard shortcuts need an active window. A failed assertion in SetUp also
    // keeps the test body from running.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->ColorPreview->SetColor(RGB(255, 128, 0));
  }
  void TearDown() override {
    // A menu left open by a failed test is closed while the form still exists, since TearDown runs
    // before the fixture's members are destroyed.
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  }
  // Clicks into the hex field, replaces its text and ends with Key.
  void Type(const char* Text, Qt::Key Key = Qt::Key_Return) {
    // Clicks as a user would, which also moves the focus into the field and starts the edit.
    QTest::mouseClick(form->lblHex, Qt::LeftButton);
    EXPECT_TRUE(form->lblHex->hasFocus());
    // With everything selected, the first key typed replaces the old text.
    form->lblHex->selectAll();
    QTest::keyClicks(form->lblHex, QString::fromLatin1(Text));
    QTest::keyClick(form->lblHex, Key);
  }
};

TEST_F(ColorEntry, TheHexFieldReadsLikeTheReadoutAndEditsTheBareHex) {
  EXPECT_EQ(form->lblHex->text(), "Hex: #ff8000");
  // The "Hex: " label is part of the text while the field is idle. Gaining focus strips it and
  // selects the bare value; losing focus puts it back.
  form->lblHex->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(form->lblHex->text(), "#ff8000");
  EXPECT_EQ(form->lblHex->selectedText(), "#ff8000");
  form->btnAbout->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(form->lblHex->text(), "Hex: #ff8000");
}

TEST_F(ColorEntry, EnterAppliesEscapeRevertsLeavingApplies) {
  Type("rebeccapurple");
  EXPECT_EQ(form->ColorPreview->Color(), RGB(102, 51, 153));
  EXPECT_EQ(form->lblHex->text(), "#663399");  // still editing, the new color's text
  EXPECT_EQ(form->lblRGB->text(), "RGB: 102, 51, 153");
  // The name carries no alpha, so the color counts as opaque.
  EXPECT_EQ(form->tbOpacity->value(), 100);

  // Escape drops the typed green: both the swatch and the field return to the color entered
  // before.
  Type("#00ff00", Qt::Key_Escape);
  EXPECT_EQ(form->ColorPreview->Color(), RGB(102, 51, 153));
  EXPECT_EQ(form->lblHex->text(), "#663399");

  // An alpha becomes the opacity; leaving the field applies like Enter.
  QTest::mouseClick(form->lblHex, Qt::LeftButton);
  form->lblHex->selectAll();
  QTest::keyClicks(form->lblHex, QStringLiteral("rgba(0, 0, 255, 0.45)"));
  form->btnAbout->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(form->ColorPreview->Color(), RGB(0, 0, 255));
  EXPECT_EQ(form->ColorPreview->Opacity(), 45);
  EXPECT_EQ(form->lblOpacity->text(), "Opacity: 45%");
  EXPECT_EQ(form->lblHex->text(), "Hex: #0000ff");
}

TEST_F(ColorEntry, ATextWithoutAlphaIsOpaqueWhateverTheOpacityBefore) {
  struct Row {
    const char* Text;
    int Opacity;
  };
  // Each row follows a translucent color; only a text with an alpha keeps one.
  const Row rows[] = {
      {"#ff0000", 100},          {"rgb(0 0 255)", 100},          {"hsl(30, 100%, 50%)", 100},
      {"rebeccapurple", 100},    {"oklch(0.7 0.1 150)", 100},    {"#ff000080", 50},
      {"rgb(0 0 255 / 25%)", 25}, {"transparent", 0},             {"color(srgb 1 0 0 / 1)", 100},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Text);
    // Sets a known translucent start for each row: cc is 204, and 204 / 255 is 80 %. Without it a
    // row expecting 100 could pass on the value left by the row before.
    Type("#1e90ffcc");
    ASSERT_EQ(form->tbOpacity->value(), 80);
    Type(row.Text);
    // The slider and the swatch are checked separately because both have to follow the text. In
    // "#ff000080" the alpha 128 / 255 rounds to 50.
    EXPECT_EQ(form->tbOpacity->value(), row.Opacity);
    EXPECT_EQ(form->ColorPreview->Opacity(), row.Opacity);
  }
  // Pasting reads the same way.
  form->btnAbout->setFocus(Qt::TabFocusReason);
  // The focus is on a button by now, so Ctrl+V goes to the window's shortcut and not to the text
  // field's own paste.
  QApplication::clipboard()->setText(QStringLiteral("#00ff00"));
  QTest::keyClick(form->btnAbout, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(form->ColorPreview->Opacity(), 100);
  // The slider still sets an opacity for the color as it is.
  form->tbOpacity->setValue(30);
  EXPECT_EQ(form->ColorPreview->Opacity(), 30);
  // Moving the slider leaves the pasted color alone.
  EXPECT_EQ(form->ColorPreview->Color(), RGB(0, 255, 0));
}

TEST_F(ColorEntry, ATextThatIsNoColorChangesNothingAndSaysWhy) {
  EXPECT_TRUE(form->lblHexError->isHidden());
  // Enter on an unreadable text keeps the old color, shows the reason and leaves the text in
  // place.
  Type("bluish");
  EXPECT_EQ(form->ColorPreview->Color(), RGB(255, 128, 0));
  EXPECT_EQ(form->lblHexError->text(), "not a color: \"bluish\"");
  EXPECT_FALSE(form->lblHexError->isHidden());
  EXPECT_EQ(form->lblHex->text(), "bluish");  // kept to correct
  // The error line stays inside the panel.
  EXPECT_LE(form->lblHexError->geometry().bottom(), form->pnlRight->height());
  Type("#123", Qt::Key_Return);
  // Each digit of the short form is doubled, so 1 becomes 0x11. A valid entry also hides the error
  // line again.
  EXPECT_EQ(form->ColorPreview->Color(), RGB(0x11, 0x22, 0x33));
  EXPECT_TRUE(form->lblHexError->isHidden());
}

TEST_F(ColorEntry, CtrlCCopiesTheHexUnlessATextFieldHasASelection) {
  form->ColorPreview->setFocus(Qt::TabFocusReason);
  // A known old content shows that the copy really replaced the clipboard.
  QApplication::clipboard()->setText(QStringLiteral("stale"));
  QTest::keyClick(form->ColorPreview, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "#FF8000");

  // The spin box wraps a line edit, and that inner edit is what takes the focus and the keys.
  QLineEdit* edit = form->shSLHBox->sedtSLHBoxS->findChild<QLineEdit*>();
  ASSERT_NE(edit, nullptr);
  edit->setFocus(Qt::TabFocusReason);
  // With nothing selected, Ctrl+C in a text field falls through to copying the current color.
  edit->deselect();
  // A new color makes this copy differ from the one already on the clipboard.
  form->ColorPreview->SetColor(RGB(1, 2, 3));
  QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "#010203");
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
  // Now that there is a selection, the field's own copy wins over the window's.
  EXPECT_EQ(QApplication::clipboard()->text(), edit->text());
}

TEST_F(ColorEntry, CtrlVAppliesTheClipboardsColorText) {
  form->btnAbout->setFocus(Qt::TabFocusReason);
  // The blanks and the line break around the text must not matter. At 60 % saturation and 50 %
  // lightness the channels span 20 % to 80 %, which is 51 to 204, and hue 220 puts green a third
  // of the way up, at 102.
  QApplication::clipboard()->setText(QStringLiteral("  hsla(220, 60%, 50%, 50%)\n"));
  QTest::keyClick(form->btnAbout, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(form->ColorPreview->Color(), RGB(51, 102, 204));
  EXPECT_EQ(form->ColorPreview->Opacity(), 50);
  QApplication::clipboard()->setText(QStringLiteral("no color here"));
  QTest::keyClick(form->btnAbout, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(form->ColorPreview->Color(), RGB(51, 102, 204));
  // The hex field's error line reports a bad paste too, though the field does not have the focus.
  EXPECT_EQ(form->lblHexError->text(), "not a color: \"no color here\"");
}

TEST_F(ColorEntry, CssColor4TextsAndColorsOutsideSrgb) {
  // Tailwind's blue-500 lies outside sRGB: the nearest is taken, and the line says so.
  Type("oklch(0.623 0.214 259.815)");
  EXPECT_EQ(form->ColorPreview->Color(), RGB(43, 127, 255));
  EXPECT_TRUE(form->lblHexError->isVisibleTo(form.get()));
  EXPECT_EQ(form->lblHexError->text(), "outside sRGB: shown as #2b7fff");
  // One inside clears the line.
  Type("color(display-p3 0.5 0.5 0.5 / 50%)");
  // A neutral grey is the same in Display P3 and sRGB, so 0.5 becomes 127.5, rounded to 128.
  EXPECT_EQ(form->ColorPreview->Color(), RGB(128, 128, 128));
  EXPECT_EQ(form->ColorPreview->Opacity(), 50);
  EXPECT_FALSE(form->lblHexError->isVisibleTo(form.get()));
  Type("lab(54.2905 80.8049 69.891)");
  EXPECT_EQ(form->ColorPreview->Color(), RGB(255, 0, 0));
  Type("oklch (0.5 0.1 30)");
  // The red of the entry before stays, as the blank before the parenthesis makes this text
  // unreadable; the message adds that reason.
  EXPECT_EQ(form->ColorPreview->Color(), RGB(255, 0, 0));
  EXPECT_EQ(form->lblHexError->text(), "not a color: \"oklch (0.5 0.1 30)\" (no blank goes before \"(\")");
}

// Runs three actions while a typed color is still waiting in the field: opening the menu, copying,
// and clicking Button1.
TEST_F(ColorEntry, WindowShortcutsRightAfterTypingActOnTheTypedColor) {
  ScopedFakeDialogs dialogs;  // Keep Color's box
  // Typed, not yet entered: each shortcut first enters it, as Enter would.
  const struct {
    const char* text;
    // A function for each row, because the actions differ: two are key presses and one is a click.
    std::function<void()> press;
    TColor current;
  } cases[] = {
      {"#123456", [this] { QTest::keyClick(form->lblHex, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier); },
       RGB(0x12, 0x34, 0x56)},
      {"rgb(1 2 3)", [this] { QTest::keyClick(form->lblHex, Qt::Key_C, Qt::ControlModifier); }, RGB(1, 2, 3)},
      {"#abcdef", [this] { form->Button1->click(); }, RGB(0xab, 0xcd, 0xef)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    QTest::mouseClick(form->lblHex, Qt::LeftButton);
    form->lblHex->selectAll();
    QTest::keyClicks(form->lblHex, QString::fromLatin1(c.text));
    // A selection would make Ctrl+C copy the selected text instead of the color, and the row would
    // not test the window's shortcut.
    form->lblHex->deselect();
    // These three checks establish that the text is typed but not applied. Otherwise the color
    // found after the action would prove nothing.
    ASSERT_EQ(form->ColorPreview->Color(), RGB(255, 128, 0));
    ASSERT_TRUE(form->lblHex->hasFocus());
    ASSERT_TRUE(form->lblHex->isModified());
    c.press();
    EXPECT_EQ(form->ColorPreview->Color(), c.current);
    // Ctrl+Shift+C leaves the swatch's menu open, and it would take the next row's clicks and
    // keys.
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    // Back to the start color, which the next row's first check requires.
    form->ColorPreview->SetColor(RGB(255, 128, 0));
  }
  EXPECT_EQ(QApplication::clipboard()->text(), "#010203");  // Ctrl+C copied the typed color
}

TEST_F(ColorEntry, TheMenuOpensFromTheKeyboard) {
  const struct {
    QWidget* target;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
  } cases[] = {
      {form->btnAbout, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier},
      {form->ColorPreview, Qt::Key_Menu, Qt::NoModifier},
      {form->ColorPreview, Qt::Key_F10, Qt::ShiftModifier},
  };
  // The ring is a widget of its own in the panel, found by object name.
  auto* ring = form->pnlRight->findChild<QWidget*>(QStringLiteral("ColorPreviewFocus"));
  ASSERT_NE(ring, nullptr);
  for (const auto& c : cases) {
    // The first row opens the menu from a button, so the shortcut is shown to work without the
    // swatch having the focus; the other two use the swatch's own menu keys.
    c.target->setFocus(Qt::TabFocusReason);
    // The swatch shows its focus with a ring around it.
    EXPECT_EQ(ring->isVisible(), c.target == form->ColorPreview);
    QTest::keyClick(c.target, c.key, c.mods);
    EXPECT_EQ(QApplication::activePopupWidget(), form->PreviewPopup) << c.key;
    // It opens at the swatch.
    EXPECT_TRUE(form->PreviewPopup->geometry().contains(
        form->ColorPreview->mapToGlobal(form->ColorPreview->rect().center()) + QPoint(1, 1)));
    // The mnemonic of "Copy #&RRGGBBAA" picks it.
    QApplication::clipboard()->clear();
    QTest::keyClick(form->PreviewPopup, Qt::Key_C);
    // The last FF is the alpha of an opacity of 100 %.
    EXPECT_EQ(QApplication::clipboard()->text(), "#FF8000FF") << c.key;
    // Choosing an entry closes the menu, so the next row begins without one.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  }
}

TEST_F(ColorEntry, TheSwatchHintShowsTheCurrentColorsNameAndEveryModel) {
  // Set before the color on purpose: SetColor on the swatch leaves the opacity alone, and the hint
  // still reads 45%.
  form->tbOpacity->setValue(45);
  form->ColorPreview->SetColor(RGB(255, 0, 0));
  // HSL, HSV and CMYK are given on a scale of 0 to 255 here, so pure red's lightness of one half
  // reads 128.
  EXPECT_EQ(form->SwatchHint().toStdString(),
            "Red\n\rHex #FF0000\n\rRGB[255, 0, 0]\n\rHSL[0, 255, 128]\n\rHSV[0, 255, 255]\n\rCMYK[0, 255, 255, 0]\n\r"
            "L*a*b*[53, 78, 62]\n\rXYZ[41, 21, 2]\n\rOpacity: 45%");
  // Made as the hint is about to show, for the color of that moment.
  form->ColorPreview->SetColor(RGB(0, 0, 255));
  // Sending the tooltip event directly avoids waiting for the pointer to rest on the swatch.
  QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), form->ColorPreview->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(form->ColorPreview, &hover);
  EXPECT_EQ(form->ColorPreview->toolTip(), form->SwatchHint());
  // Comparing with SwatchHint alone would not show that the text is about the new color, so its
  // name is checked as well.
  EXPECT_TRUE(form->ColorPreview->toolTip().startsWith(QStringLiteral("Blue\n\r"))) << form->SwatchHint().toStdString();
}

}  // namespace
