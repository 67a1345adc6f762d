// The Contrast page: it follows the current color, judges it on its own background,
// offers the nearest passing colors with one click each and redraws its sample as
// seen with a color-vision deficiency.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QTemporaryDir>
#include <QToolTip>
#include <QTest>

#include "app/ContrastPage.h"
#include "app/MainForm.h"
#include "app/PageTestUtils.h"
#include "core/ColorVision.h"
#include "core/Contrast.h"
#include "grab/GrabTestSupport.h"
#include "grab/mbDeskPickerButton.h"
#include "platform/FocusRing.h"
#include "platform/PageControl.h"
#include "platform/SysColors.h"
#include "swatches/ContrastSample.h"
#include "swatches/mbColorPreview.h"

namespace {

// These tests drive a contrast page directly and inside the main window, and read the result back
// from its labels, swatches and sample pixels. In the fixture, a change of color or opacity in the
// preview calls the page's CurrentColorChange, which judges the text again; a click on a
// suggestion goes the other way and changes the preview. The background belongs to the page and is
// set by call, button, swap or grab. The last two tests build the whole window, where the page's
// place among the tabs, its stored settings and its delayed update count too.
constexpr TColor kGray77 = RGB(0x77, 0x77, 0x77);

// The page beside a swatch holding the current color, wired as the main window does.
struct ContrastPageTest : ::testing::Test {
  // Declared before the page, which is constructed with a reference to it: members are built in
  // this order and destroyed in reverse, so the page goes before the swatch it refers to.
  TmbColorPreview preview;
  TContrastPage page{preview};
  void SetUp() override {
    // Both handlers lead to the same method, because the judged text color depends on color and
    // opacity together. Without the second one, SetOpacity would leave the old ratio standing.
    preview.OnColorChange = [this](QObject*) { page.CurrentColorChange(); };
    preview.OnOpacityChange = [this](QObject*) { page.CurrentColorChange(); };
  }
  // The verdicts in the order of lblLevels, so that one comparison covers all of them and a
  // failure prints the whole list.
  QStringList Levels() const {
    QStringList out;
    for (QLabel* l : page.lblLevels) out << l->text();
    return out;
  }
  // Sends press and release straight to the widget, at a point near its corner. The last argument
  // is the set of buttons still held, hence none on the release.
  void Click(QWidget* w) {
    pagetest::SendMouse(w, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
    pagetest::SendMouse(w, QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton, Qt::NoButton);
  }
  // Renders the sample into an image and reads one pixel, in the sample's own coordinates. The
  // mask drops the alpha byte, so expected values are masked the same way before they are
  // compared.
  QRgb SamplePixel(QPoint p) { return page.Sample->grab().toImage().pixel(p) & 0xFFFFFF; }
};

}  // namespace

TEST_F(ContrastPageTest, JudgesTheCurrentColorOnTheBackground) {
  EXPECT_EQ(page.Background(), clWhite);
  struct Case {
    const char* name;
    TColor text, background;
    const char* ratio;
    QStringList levels;  // AA, AA large, AAA, AAA large, non-text
    const char* lc;
    const char* use;
  } cases[] = {
      {"gray just under AA", kGray77, clWhite, "4.48:1", {"Fail", "Pass", "Fail", "Fail", "Pass"}, "71.1",
       "Lc 60: large text"},
      {"black on white", clBlack, clWhite, "21.00:1", {"Pass", "Pass", "Pass", "Pass", "Pass"}, "106.0",
       "Lc 90: preferred body text"},
      {"white on gray: negative Lc", clWhite, RGB(0x88, 0x88, 0x88), "3.54:1", {"Fail", "Pass", "Fail", "Fail", "Pass"},
       "-68.5", "Lc 60: large text"},
      {"equal colors", kGray77, kGray77, "1.00:1", {"Fail", "Fail", "Fail", "Fail", "Fail"}, "0.0",
       "under Lc 15: not readable"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row sets both colors, so nothing of the row before remains in the result.
    page.SetBackground(c.background);
    preview.SetColor(c.text);
    EXPECT_EQ(page.TextSwatch->Color(), c.text);
    EXPECT_EQ(page.BackSwatch->Color(), c.background);
    EXPECT_EQ(page.lblRatio->text(), QString::fromLatin1(c.ratio));
    EXPECT_EQ(Levels(), c.levels);
    EXPECT_EQ(page.lblLc->text(), QString::fromLatin1(c.lc));
    EXPECT_EQ(page.lblLcUse->text(), QString::fromLatin1(c.use));
  }
}

// The percentages come from blending the text over the background. Black at 54 % on white gives
// 255 * 0.46 = 117, or #757575, which passes 4.5; at 53 % it gives 120, or #787878, which does
// not. #767676 passes only opaque, since 99 % already blends to #777777 at 4.48:1.
TEST_F(ContrastPageTest, SaysFromWhichOpacityTheCurrentColorPasses) {
  struct Case {
    const char* name;
    TColor text, background;
    int opacity;
    const char* said;
  } cases[] = {
      {"black on white", clBlack, clWhite, 100, "Passes AA from 54 %, AAA from 65 %"},
      {"the same at 30 %: the figure is of the opaque color", clBlack, clWhite, 30,
       "Passes AA from 54 %, AAA from 65 %"},
      {"dodger blue on black", RGB(0x1e, 0x90, 0xff), clBlack, 100, "Passes AA from 82 %, never AAA"},
      {"passing only opaque", RGB(0x76, 0x76, 0x76), clWhite, 100, "Passes AA only opaque, never AAA"},
      {"never", kGray77, clWhite, 100, "Passes neither AA nor AAA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    page.SetBackground(c.background);
    preview.SetColor(c.text);
    // The opacity stays set from row to row, so each row names its own. The 30 % row must read
    // like the 100 % row, as the sentence depends on the two colors alone.
    preview.SetOpacity(c.opacity);
    EXPECT_EQ(page.lblPassOpacity->text(), QString::fromLatin1(c.said));
  }
  // It sits with the suggestions, inside the page and clear of them.
  EXPECT_GE(page.lblPassOpacity->geometry().top(), page.lblSuggestDarker[1]->geometry().bottom());
  // Together with the check before it, this places the sentence between the darker AAA suggestion
  // above and the lblReduced note below.
  EXPECT_LE(page.lblPassOpacity->geometry().bottom(), page.lblReduced->geometry().top());
}

// Index 0 of the suggestion arrays is AA and index 1 is AAA. On white a lighter gray only lowers
// the contrast, so the lighter side has nothing to offer: its label says "none" and its swatch is
// hidden.
TEST_F(ContrastPageTest, ASuggestionClickMakesItTheCurrentColor) {
  preview.SetColor(kGray77);
  EXPECT_EQ(page.lblSuggestDarker[0]->text(), QStringLiteral("#767676\n4.54:1"));
  EXPECT_EQ(page.lblSuggestDarker[1]->text(), QStringLiteral("#595959\n7.00:1"));
  EXPECT_EQ(page.lblSuggestLighter[0]->text(), QStringLiteral("none"));
  EXPECT_TRUE(page.SuggestLighter[0]->isHidden());
  EXPECT_TRUE(page.lblReduced->isHidden());

  // The click has to reach the preview first; the ratio and the verdicts then change through the
  // preview's color handler, so the checks below cover the full round trip.
  Click(page.SuggestDarker[0]);
  EXPECT_EQ(preview.Color(), RGB(0x76, 0x76, 0x76));
  EXPECT_EQ(page.lblRatio->text(), QStringLiteral("4.54:1"));
  EXPECT_EQ(page.lblLevels[0]->text(), QStringLiteral("Pass"));
  // Now passing AA, the AA suggestion is the color itself; AAA is still darker.
  EXPECT_EQ(page.lblSuggestDarker[0]->text(), QStringLiteral("#767676\n4.54:1"));
  Click(page.SuggestDarker[1]);
  EXPECT_EQ(preview.Color(), RGB(0x59, 0x59, 0x59));

  // A hidden "none" swatch takes no clicks; a right click changes nothing.
  pagetest::SendMouse(page.SuggestDarker[0], QEvent::MouseButtonPress, QPoint(5, 5), Qt::RightButton, Qt::RightButton);
  EXPECT_EQ(preview.Color(), RGB(0x59, 0x59, 0x59));
}

// The shown color is text * opacity + background * (1 - opacity), rounded for each channel. At 25
// % on white, red is 30 * 0.25 + 255 * 0.75 = 198.75, so 0xC7; at 50 % on black, blue is 127.5, so
// 0x80. At 0 % only the background is left, and the ratio falls to 1.00:1.
TEST_F(ContrastPageTest, ATranslucentTextIsJudgedAsShownOverTheBackground) {
  const TColor dodger = RGB(0x1e, 0x90, 0xff);
  struct Case {
    const char* name;
    int opacity;
    TColor back;
    TColor shown;
    const char* ratio;
    const char* aaLarge;
    const char* note;  // "" when hidden
    const char* shownHex;  // named in the note's hint
  } cases[] = {
      {"opaque", 100, clWhite, dodger, "3.24:1", "Pass", "", ""},
      {"a quarter on white", 25, clWhite, RGB(0xc7, 0xe3, 0xff), "1.32:1", "Fail",
       "Text at 25 % opacity", "#C7E3FF"},
      {"half on black", 50, clBlack, RGB(0x0f, 0x48, 0x80), "2.26:1", "Fail", "Text at 50 % opacity", "#0F4880"},
      {"transparent", 0, clBlack, clBlack, "1.00:1", "Fail", "Text at 0 % opacity", "#000000"},
  };
  // Set once for all rows: the opacity changes what is shown and judged, while the current color
  // itself stays dodger blue.
  preview.SetColor(dodger);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    page.SetBackground(c.back);
    preview.SetOpacity(c.opacity);
    EXPECT_EQ(page.TextSwatch->Color(), c.shown);
    EXPECT_EQ(page.Report().Text, c.shown);
    EXPECT_EQ(page.lblRatio->text(), QString::fromLatin1(c.ratio));
    EXPECT_EQ(page.lblLevels[wlAALarge]->text(), QString::fromLatin1(c.aaLarge));
    // Computed from the blended color instead of written out, which shows that Lc is taken from
    // the same color as the ratio and not from the opaque one.
    EXPECT_EQ(page.lblLc->text(), QString::number(APCAContrast(c.shown, c.back), 'f', 1));
    // An empty note in the table stands for a hidden label, which is expected only at 100 %, where
    // shown and current color are the same.
    EXPECT_EQ(page.lblOpacity->isHidden(), *c.note == '\0');
    if (*c.note) {
      EXPECT_EQ(page.lblOpacity->text(), QString::fromLatin1(c.note));
      EXPECT_TRUE(page.lblOpacity->toolTip().endsWith(QString::fromLatin1(c.shownHex)));
    }
  }
  // The suggestions are opaque colors; taking one makes the current color opaque too,
  // so that it passes as offered.
  page.SetBackground(clWhite);
  preview.SetOpacity(25);
  // Stops here if nothing is offered, because the rest clicks this swatch and reads its color.
  ASSERT_FALSE(page.SuggestDarker[0]->isHidden());
  // Taken before the click, since the click makes the page judge the new color and replaces the
  // report.
  const TColor offered = page.Report().AA.Darker.Color;
  // Checks the unrounded ratio: a color at 4.496 would read 4.50:1 in a label and still fail AA.
  EXPECT_GE(ContrastRatio(offered, clWhite), 4.5);
  Click(page.SuggestDarker[0]);
  EXPECT_EQ(preview.Color(), offered);
  EXPECT_EQ(preview.Opacity(), 100);
  EXPECT_EQ(page.lblLevels[wlAANormal]->text(), QStringLiteral("Pass"));
  EXPECT_TRUE(page.lblOpacity->isHidden());
}

TEST_F(ContrastPageTest, TheSuggestionsAreTabStopsTakenWithEnterOrSpaceAndSayTheirValues) {
  page.resize(420, 300);
  // Keyboard focus needs a window that is really on screen, so the page is shown and waited for
  // before any key is sent.
  page.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
  preview.SetColor(kGray77);  // two darker suggestions, no lighter ones
  struct Swatch {
    TmbColorPreview* swatch;
    const char* name;
    const char* value;
  } swatches[] = {
      {page.SuggestDarker[0], "Nearest darker text for AA", "#767676, 4.54:1"},
      {page.SuggestLighter[0], "Nearest lighter text for AA", "none"},
      {page.SuggestDarker[1], "Nearest darker text for AAA", "#595959, 7.00:1"},
      {page.SuggestLighter[1], "Nearest lighter text for AAA", "none"},
  };
  // The hidden "none" swatches are checked too: they keep their role, name and value. The value
  // has the label's text with a comma in place of the line break.
  for (const Swatch& s : swatches) {
    SCOPED_TRACE(s.name);
    EXPECT_TRUE(s.swatch->TabStop());
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(s.swatch);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->role(), QAccessible::Button);
    EXPECT_EQ(i->text(QAccessible::Name), QString::fromLatin1(s.name));
    EXPECT_EQ(i->text(QAccessible::Value), QString::fromLatin1(s.value));
  }

  // Tab goes from the vision list to the shown suggestions in reading order.
  page.cmbVision->setFocus();
  QStringList reached;
  for (int i = 0; i < 3; ++i) {
    // Each Tab goes to whatever widget has the focus now, as the press before has moved it. Hidden
    // widgets take no focus, so both lighter swatches drop out and the third press already reaches
    // the button after the suggestions.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    reached << QApplication::focusWidget()->objectName();
  }
  EXPECT_EQ(reached, (QStringList{"SuggestDarkerAA", "SuggestDarkerAAA", "btnSetBackground"}));

  page.SuggestDarker[0]->setFocus();
  ASSERT_NE(TFocusRing::Of(page.SuggestDarker[0]), nullptr);
  EXPECT_TRUE(TFocusRing::Of(page.SuggestDarker[0])->isVisible());
  QTest::keyClick(page.SuggestDarker[0], Qt::Key_A);  // other keys take nothing
  // Return with Shift held is not the plain key and must take nothing. One check of the color
  // below covers this press and the letter before it.
  QTest::keyClick(page.SuggestDarker[0], Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(preview.Color(), kGray77);
  QTest::keyClick(page.SuggestDarker[0], Qt::Key_Return);
  EXPECT_EQ(preview.Color(), RGB(0x76, 0x76, 0x76));
  QTest::keyClick(page.SuggestDarker[1], Qt::Key_Space);
  EXPECT_EQ(preview.Color(), RGB(0x59, 0x59, 0x59));
  // Back to gray first: the color is already #595959 after Space, so without this the next press
  // could do nothing and still appear to work.
  preview.SetColor(kGray77);
  // The Enter key of the number pad has its own key code and carries the keypad modifier, which
  // must not block it as Shift does.
  QTest::keyClick(page.SuggestDarker[1], Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(preview.Color(), RGB(0x59, 0x59, 0x59));
}

// Blue on black is too dark for AA, and darker text only loses contrast there, so the one AA
// suggestion is lighter. The star behind its ratio and the lblReduced note appear together; for
// the gray on white above, the note stays hidden.
TEST_F(ContrastPageTest, GamutLimitedSuggestionsSaySo) {
  page.SetBackground(clBlack);
  preview.SetColor(clBlue);
  EXPECT_EQ(page.lblSuggestLighter[0]->text(), QStringLiteral("#7E51FF\n4.51:1 *"));
  EXPECT_EQ(page.lblSuggestDarker[0]->text(), QStringLiteral("none"));
  EXPECT_FALSE(page.lblReduced->isHidden());
}

// The two colors differ in all channels, so a swap that copied in one direction only would leave
// one of the checks below failing. Taking the current color as background makes both equal, hence
// 1.00:1.
TEST_F(ContrastPageTest, SetBackgroundAndSwap) {
  preview.SetColor(RGB(20, 40, 160));
  QTest::mouseClick(page.btnSetBackground, Qt::LeftButton);
  EXPECT_EQ(page.Background(), RGB(20, 40, 160));
  EXPECT_EQ(page.lblRatio->text(), QStringLiteral("1.00:1"));

  preview.SetColor(RGB(250, 250, 200));
  QTest::mouseClick(page.btnSwap, Qt::LeftButton);
  EXPECT_EQ(page.Background(), RGB(250, 250, 200));
  EXPECT_EQ(preview.Color(), RGB(20, 40, 160));
  EXPECT_EQ(page.TextSwatch->Color(), RGB(20, 40, 160));
  EXPECT_EQ(page.BackSwatch->Color(), RGB(250, 250, 200));

  // "No color" as the current color gives a white background, never clNone.
  preview.SetColor(clNone);
  QTest::mouseClick(page.btnSetBackground, Qt::LeftButton);
  EXPECT_EQ(page.Background(), clWhite);
}

TEST_F(ContrastPageTest, TheBackgroundIsGrabbedLiveAndACancelPutsTheOldOneBack) {
  using namespace grabtest;
  // The fake screen gives each point a known color through ColorAt. The previous screen is kept
  // here and put back at the end, because it is shared by all tests in the process.
  std::unique_ptr<TScreenPixels> oldScreen = SetScreenPixels(std::make_unique<TFakeScreen>());
  preview.SetColor(clBlack);
  std::vector<TColor> seen;
  // The background is noted inside the callback, while the grab is still running; afterwards only
  // the color of the last point could be seen.
  RunGrab(*page.btnGrabBackground, [&](TScreenForm& f) {
    MoveTo(f, {10, 20});
    seen.push_back(page.Background());
    MoveTo(f, {200, 100});
    seen.push_back(page.Background());
    Release(f, {200, 100}, Qt::LeftButton);
  });
  EXPECT_EQ(seen, (std::vector<TColor>{ColorAt(10, 20), ColorAt(200, 100)}));
  EXPECT_EQ(page.Background(), ColorAt(200, 100));
  EXPECT_EQ(page.BackSwatch->Color(), ColorAt(200, 100));
  EXPECT_EQ(page.lblRatio->text(), QString::fromStdString(FormatRatio(ContrastRatio(clBlack, ColorAt(200, 100)))));

  // The second grab starts from the color the first one took, so Escape has to bring back that
  // color and not the white the page began with.
  RunGrab(*page.btnGrabBackground, [&](TScreenForm& f) {
    MoveTo(f, {30, 40});
    EXPECT_EQ(page.Background(), ColorAt(30, 40));
    PressKey(f, Qt::Key_Escape);
  });
  EXPECT_EQ(page.Background(), ColorAt(200, 100));
  EXPECT_EQ(preview.Color(), clBlack);  // the current color is never touched
  SetScreenPixels(std::move(oldScreen));
}

TEST_F(ContrastPageTest, TheSampleIsDrawnAsSeenWithTheChosenVision) {
  page.resize(420, 300);
  const TColor red = RGB(200, 30, 30), green = RGB(40, 160, 40);
  page.SetBackground(green);
  preview.SetColor(red);
  const QPoint line = TContrastSample::LineRect().center();
  EXPECT_EQ(SamplePixel(line), ColorToQRgb(red) & 0xFFFFFF);
  EXPECT_EQ(SamplePixel(QPoint(300, 80)), ColorToQRgb(green) & 0xFFFFFF);
  EXPECT_TRUE(page.lblSeen->text().isEmpty());
  const QString ratio = page.lblRatio->text();

  // Starts at 1 because entry 0 is normal vision, checked above with the real colors and an empty
  // "seen" label. The list's index and the enum value are the same number.
  for (int k = 1; k < ColorVisionCount; ++k) {
    const auto vision = static_cast<TColorVision>(k);
    SCOPED_TRACE(ColorVisionName(vision));
    page.cmbVision->setCurrentIndex(k);
    // The drawn pixel is compared with the simulated color itself, for the text here and for the
    // background on the next line, so both must go through the same simulation.
    EXPECT_EQ(SamplePixel(line), ColorToQRgb(SimulateColorVision(red, vision)) & 0xFFFFFF);
    EXPECT_EQ(SamplePixel(QPoint(300, 80)), ColorToQRgb(SimulateColorVision(green, vision)) & 0xFFFFFF);
    EXPECT_EQ(page.lblRatio->text(), ratio);  // the real colors' ratio stays
    EXPECT_TRUE(page.lblSeen->text().startsWith(QStringLiteral("seen: "))) << page.lblSeen->text().toStdString();
  }
}

TEST_F(ContrastPageTest, SwatchHintsShowTheColorsValues) {
  preview.SetColor(RGB(255, 128, 0));
  // Sent directly to the swatch, which spares the test a resting mouse and the hint delay.
  // QToolTip then holds the text the swatch has shown.
  QHelpEvent e(QEvent::ToolTip, QPoint(10, 10), page.TextSwatch->mapToGlobal(QPoint(10, 10)));
  QApplication::sendEvent(page.TextSwatch, &e);
  EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("Hex: #FF8000"))) << QToolTip::text().toStdString();
  EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("RGB(255, 128, 0)")));
  EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("lch(67.8168 87.5803 58.7087)"))) << QToolTip::text().toStdString();
}

TEST(ContrastPageInWindow, FollowsTheCurrentColorAndCatchesUpWhenShown) {
  // Declared before the window, so the settings folder is removed only after the window is gone.
  QTemporaryDir dir;
  TfrmMain form(dir.path());
  EXPECT_EQ(form.PageControl->PageIndex(form.shContrast), 9);
  EXPECT_EQ(form.PageControl->tabText(9), QStringLiteral("Contrast"));
  EXPECT_EQ(form.shContrast->Background(), clWhite);
  // The window is not shown yet, and here the numbers follow at once; the delay below applies to a
  // shown window with another page in front.
  form.ColorPreview->SetColor(kGray77);
  EXPECT_EQ(form.shContrast->TextSwatch->Color(), kGray77);
  EXPECT_EQ(form.shContrast->lblRatio->text(), QStringLiteral("4.48:1"));

  // On a shown window with another page in front, the numbers wait for the page.
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  form.ColorPreview->SetColor(clBlack);
  // The swatch already has the new color while the ratio is still that of the gray, 4.48:1.
  // Bringing the page to the front is what computes 21.00:1.
  EXPECT_EQ(form.shContrast->TextSwatch->Color(), clBlack);
  EXPECT_EQ(form.shContrast->lblRatio->text(), QStringLiteral("4.48:1"));
  form.PageControl->SetActivePage(form.shContrast);
  EXPECT_EQ(form.shContrast->lblRatio->text(), QStringLiteral("21.00:1"));
  // In view, it follows at once, as during a grab.
  form.ColorPreview->SetColor(RGB(0x76, 0x76, 0x76));
  EXPECT_EQ(form.shContrast->lblRatio->text(), QStringLiteral("4.54:1"));
  form.close();
}

// The stored background is a decimal TColor with red in the lowest byte: 4206624 is 0x403020, so
// RGB(0x20, 0x30, 0x40). Of -1 only the low three bytes count, 0xFFFFFF, which is white. Text that
// is no number falls back to the white default, and so does a missing section, even with a Color
// stored under Settings.
TEST(ContrastPageInWindow, StoredSectionAndOddValues) {
  struct Case {
    const char* name;
    QByteArray ini;
    TColor background;
    int pos;
    bool visible;
  } cases[] = {
      {"no section: defaults", "[Settings]\nColor=255\n", clWhite, 9, true},
      {"stored", "[Contrast]\nBackground=4206624\nVisible=0\nPos=0\n", RGB(0x20, 0x30, 0x40), 0, false},
      // Pos 99 goes last; the OKLCH and Schemes pages then take their own places.
      {"only the color bytes count", "[Contrast]\nBackground=-1\nPos=99\n", clWhite, 10, true},
      {"no number", "[Contrast]\nBackground=navy\n", clWhite, 9, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    QFile f(QDir(dir.path()).filePath(QStringLiteral("Tintora.ini")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(c.ini);
    // Closed before the window is built, since the window reads the file in its constructor and
    // buffered text would not be on disk yet.
    f.close();
    TfrmMain form(dir.path());
    EXPECT_EQ(form.shContrast->Background(), c.background);
    EXPECT_EQ(form.PageControl->PageIndex(form.shContrast), c.pos);
    EXPECT_EQ(form.PageControl->TabVisible(form.shContrast), c.visible);
  }
}
