// The OKLCH page: the plane, sliders and fields drive one another and the current
// color; typed values are kept as typed; a followed color is shown, never written.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QRegularExpression>
#include <QTest>
#include <QToolTip>

#include "PageTestUtils.h"
#include "app/OkLchPage.h"
#include "core/OkLchRaster.h"
#include "core/OkLchText.h"
#include "pickers/OkLchPlanePicker.h"
#include "pickers/OkLchSliderPicker.h"
#include "swatches/mbColorPreview.h"

namespace {

using namespace pagetest;

// The page holds on to the preview it is given, so preview is declared first: it is built before
// the page and destroyed after it.
struct OkLchPageTest : ::testing::Test {
  TmbColorPreview preview;
  TOkLchPage page{preview};
  int reports = 0;

  void SetUp() override {
    // The color is set before the counting handler is attached, so this change is not in reports.
    preview.SetColor(RGB(1, 2, 3));
    preview.OnColorChange = [this](QObject*) { ++reports; };
    page.resize(412, 300);
    page.show();
    Settle();
  }
  // The one check that all views agree, called after each kind of change. The fields may differ
  // from the page's value by half of their last shown place: 0.005 for a lightness in percent with
  // two decimals, 0.0005 for chroma with three, 0.05 for hue with one. The sliders hold unrounded
  // values and must match far more closely.
  void ExpectInStep() {
    const TOkLch lch = page.Lch();
    EXPECT_EQ(preview.Color(), GamutMapToColor(lch));
    EXPECT_EQ(page.edtText->text().toStdString(), OkLchText(lch));
    EXPECT_NEAR(page.sedtL->value(), lch.L * 100, 0.005);
    EXPECT_NEAR(page.sedtC->value(), lch.C, 0.0005);
    EXPECT_NEAR(page.sedtH->value(), lch.H, 0.05);
    for (TOkLchSliderPicker* s : {page.LSlider, page.CSlider, page.HSlider}) {
      EXPECT_DOUBLE_EQ(s->Lch().L, lch.L);
      EXPECT_DOUBLE_EQ(s->Lch().C, lch.C);
      EXPECT_NEAR(s->Lch().H, lch.H, 1e-9);
    }
  }
};

// Uses no fixture, because the fixture shows its page and the pictures would then exist already.
TEST(OkLchPage, BuildsNoPictureUntilShown) {
  TmbColorPreview preview;
  preview.SetColor(RGB(1, 2, 3));
  TOkLchPage page(preview);
  EXPECT_TRUE(page.Plane->Buffer().Empty());
  EXPECT_TRUE(page.HSlider->Buffer().Empty());
  EXPECT_EQ(preview.Color(), RGB(1, 2, 3));  // building it reported nothing
}

TEST_F(OkLchPageTest, DraggingThePlaneMovesTheCurrentColorAndEveryReadout) {
  int planeChanges = 0;
  CountCalls(page.Plane->OnChange, planeChanges);
  const QPoint from(20, 150), to(90, 60);
  Drag(page.Plane, from, to);
  EXPECT_EQ(planeChanges, 6);  // press, four moves, release
  // Only a lower bound: the last move already lands on the end point, so the release brings no new
  // color.
  EXPECT_GE(reports, 4);
  EXPECT_EQ(page.Plane->SelectedColor(), page.Plane->GetColorAtPoint(to.x(), to.y()));
  ExpectInStep();
  // The hue strip moves the plane's hue.
  Drag(page.HSlider, {10, 8}, {page.HSlider->width() / 2, 8});
  // The middle column is not exactly half the circle: with 300 columns, 150 of 299 steps give
  // 180.6 degrees, hence the tolerance of 1.
  EXPECT_NEAR(page.Lch().H, 180, 1);
  ExpectInStep();
}

TEST_F(OkLchPageTest, TypedValuesAreKeptAsTypedAndGiveThePagesColor) {
  struct Case { const char *L, *C, *H; double l, c, h; } cases[] = {
      {"62.80", "0.258", "29.2", 0.628, 0.258, 29.2},
      {"45.5", "0.3", "140", 0.455, 0.3, 140},     // outside sRGB: the mapped color
      {"100", "0", "0", 1, 0, 0},
      {"0.01", "0.37", "359.9", 0.0001, 0.37, 359.9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.L);
    TypeInto(page.sedtL, c.L);
    TypeInto(page.sedtC, c.C);
    TypeInto(page.sedtH, c.H);
    // So tight a tolerance shows that the typed numbers themselves are kept. Reading them back
    // from the 8-bit color would fail, most plainly in the last case, where a lightness of 0.01%
    // is almost black and leaves hardly a trace of chroma 0.37 or hue 359.9.
    EXPECT_NEAR(page.Lch().L, c.l, 1e-12);
    EXPECT_NEAR(page.Lch().C, c.c, 1e-12);
    EXPECT_NEAR(page.Lch().H, c.h, 1e-12);
    EXPECT_EQ(page.Color(), GamutMapToColor({c.l, c.c, c.h}));
    ExpectInStep();
  }
}

TEST_F(OkLchPageTest, OutsideSrgbTheReadoutSaysWhatTheScreenShows) {
  page.SetLch({0.7, 0.3, 30});
  const TColor mapped = GamutMapToColor({0.7, 0.3, 30});
  // The text keeps the chroma of 0.300 that was asked for, while the label below names the mapped
  // color the screen can show.
  EXPECT_EQ(page.edtText->text(), QStringLiteral("oklch(70.00% 0.300 30.0)"));
  EXPECT_EQ(page.lblGamut->text(), QStringLiteral("outside Display P3 too, shown as #%1")
                                       .arg(QString::asprintf("%.2x%.2x%.2x", GetRValue(mapped), GetGValue(mapped),
                                                              GetBValue(mapped))));
  // With chroma 0.2 the color leaves sRGB but not Display P3, so the shorter wording is due.
  page.SetLch({0.7, 0.2, 30});
  EXPECT_TRUE(page.lblGamut->text().startsWith(QStringLiteral("outside sRGB, shown as #")));
  // The most saturated sRGB color of this lightness and hue: on the edge, inside.
  QTest::mouseClick(page.btnMaxChroma, Qt::LeftButton);
  EXPECT_NEAR(page.Lch().C, MaxSrgbChroma(0.7, 30), 2e-5);
  EXPECT_TRUE(page.lblGamut->text().startsWith(QStringLiteral("inside sRGB: #")));
  EXPECT_TRUE(InSrgbGamut(OkLchToOkLab(page.Lch())));
  QTest::mouseClick(page.btnCopyText, Qt::LeftButton);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), page.edtText->text());
  ExpectInStep();
}

TEST_F(OkLchPageTest, TheLargestChromaShownStaysInsideWhenTyped) {
  // Rounding up put the limit a hair outside: 0.34776 read "0.348".
  const TOkLch points[] = {{0.628, 0.1, 29.2}, {0.87, 0.1, 142}, {0.45, 0.1, 264}, {0.7, 0.1, 30}, {0.97, 0.1, 100}};
  for (const TOkLch& at : points) {
    SCOPED_TRACE(at.H);
    page.SetLch(at);
    // The label is cut at runs of blanks, commas and line breaks into seven parts; number 4 is the
    // sRGB limit and number 6 the P3 limit. The parts are copies, so typing below cannot change
    // them.
    const QStringList parts = page.lblLimits->text().split(QRegularExpression(QStringLiteral("[ ,\n]+")));
    ASSERT_EQ(parts.size(), 7) << page.lblLimits->text().toStdString();
    const double srgb = parts[4].toDouble(), p3 = parts[6].toDouble();
    // Together the two bounds demand rounding down to three decimals: 0.34776 has to read 0.347,
    // which is not above the limit and less than 0.001 below it.
    EXPECT_LE(srgb, MaxSrgbChroma(at.L, at.H));
    EXPECT_GT(srgb, MaxSrgbChroma(at.L, at.H) - 0.001);
    EXPECT_LE(p3, MaxP3Chroma(at.L, at.H));
    EXPECT_GT(p3, MaxP3Chroma(at.L, at.H) - 0.001);
    // Types the label's own digits, as a user would copy them, and not the exact limit.
    TypeInto(page.sedtC, parts[6].toLatin1().constData());
    EXPECT_TRUE(InP3Gamut(OkLchToOkLab(page.Lch())));
    EXPECT_FALSE(page.lblGamut->text().startsWith(QStringLiteral("outside Display P3")));
    TypeInto(page.sedtC, parts[4].toLatin1().constData());
    EXPECT_TRUE(page.lblGamut->text().startsWith(QStringLiteral("inside sRGB")));
  }
}

TEST_F(OkLchPageTest, FollowingShowsTheColorExactlyAndWritesNothing) {
  for (TColor c : {RGB(255, 0, 0), RGB(0x33, 0x66, 0x99), RGB(128, 128, 128), RGB(0, 0, 0), RGB(0xff, 0xcc, 0)}) {
    reports = 0;
    page.FollowColor(c);
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(preview.Color(), RGB(1, 2, 3));
    // Each 8-bit color must survive the way to lightness, chroma and hue and back without being
    // off by one.
    EXPECT_EQ(page.Color(), c) << std::hex << c;
    EXPECT_EQ(page.Plane->SelectedColor(), c);
  }
  // A gray keeps the hue the plane had.
  page.FollowColor(RGB(0xff, 0xcc, 0));
  page.FollowColor(RGB(0x80, 0x80, 0x80));
  // A gray has no hue of its own; the match to 1e-9 shows the yellow's hue was carried over, not
  // worked out anew.
  EXPECT_NEAR(page.Lch().H, ColorToOkLch(RGB(0xff, 0xcc, 0)).H, 1e-9);
}

TEST_F(OkLchPageTest, KeysStepThePlaneAndSliders) {
  page.SetLch({0.5, 0.1, 200});
  page.Plane->setFocus();
  // The first column is chroma 0 and the last MaxChroma, so a plane of n columns has n - 1 steps
  // between them.
  const double perColumn = TOkLchPlanePicker::MaxChroma / (page.Plane->width() - 1);
  QTest::keyClick(page.Plane, Qt::Key_Right, Qt::ControlModifier);
  // Control makes the arrow move ten columns. One column of tolerance is left because chroma 0.1
  // need not fall exactly on a column.
  EXPECT_NEAR(page.Lch().C, 0.1 + 10 * perColumn, perColumn);
  page.HSlider->setFocus();
  QTest::keyClick(page.HSlider, Qt::Key_Left);
  EXPECT_NEAR(page.Lch().H, 200 - 360.0 / (page.HSlider->width() - 1), 360.0 / (page.HSlider->width() - 1));
  EXPECT_EQ(page.focusWidget(), page.HSlider);  // the arrows kept the focus
  ExpectInStep();
}

TEST_F(OkLchPageTest, HintsGiveThePointsOwnValuesAndTheColorShown) {
  page.SetLch({0.5, 0.1, 200});
  const QPoint at(40, 30);
  QTest::mouseMove(page.Plane, at);
  // The tooltip event is sent by hand, so the test need not wait for the hover delay.
  QHelpEvent e(QEvent::ToolTip, at, page.Plane->mapToGlobal(at));
  QApplication::sendEvent(page.Plane, &e);
  const TOkLch p = page.Plane->LchAtPoint(at.x(), at.y());
  const TColor c = GamutMapToColor(p);
  const QStringList lines = QToolTip::text().split(QLatin1Char('\n'));
  ASSERT_GE(lines.size(), 2) << QToolTip::text().toStdString();
  // substr(6) drops the "oklch(" that the text starts with and the literal puts back. The point's
  // own values are expected here, while the line after gives the mapped color, in capitals, unlike
  // the gamut label.
  EXPECT_EQ(lines[0].toStdString(), "oklch(" + OkLchText(p).substr(6));
  EXPECT_EQ(lines[1], QString::asprintf("Hex #%.2X%.2X%.2X", GetRValue(c), GetGValue(c), GetBValue(c)));
}

TEST_F(OkLchPageTest, LaysItselfOutFromThePagesSize) {
  for (QSize size : {QSize(412, 300), QSize(700, 520)}) {
    page.resize(size);
    Settle();
    const QRect all(QPoint(0, 0), size);
    QList<QRect> taken;
    for (QWidget* w : page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      // Hidden widgets take no room. The focus ring is left out by class name, as it is not one of
      // the widgets that must keep clear of each other.
      if (!w->isVisible() || w->inherits("TFocusRing")) continue;
      EXPECT_TRUE(all.contains(w->geometry())) << w->objectName().toStdString();
      // Comparing each widget with those already taken tests every pair once.
      for (const QRect& r : taken) EXPECT_FALSE(r.intersects(w->geometry())) << w->objectName().toStdString();
      taken << w->geometry();
    }
    // The plane takes what the column and the sliders leave.
    EXPECT_GT(page.Plane->width(), size.width() - 190);
    EXPECT_GT(page.Plane->height(), size.height() - 110);
    EXPECT_EQ(page.HSlider->width(), page.Plane->width());
  }
}

}  // namespace
