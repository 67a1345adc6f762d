// The Schemes page: it follows the current color, a click on a swatch makes that color
// current, Keep all hands a section's named colors over at once, and the CSS texts.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <QTemporaryDir>

#include "FakeDialogs.h"
#include "PageTestUtils.h"
#include "core/PaletteFormats.h"
#include "app/SchemesPage.h"
#include "swatches/mbColorPreview.h"

namespace {

using namespace pagetest;

struct SchemesPageTest : ::testing::Test {
  TmbColorPreview preview;
  TSchemesPage page{preview};
  void SetUp() override {
    preview.SetColor(RGB(1, 2, 3));
    page.resize(412, 300);
    page.show();
    Settle();
  }
};

TEST_F(SchemesPageTest, FollowsTheColorAndAClickMakesASwatchCurrent) {
  page.FollowColor(RGB(0x33, 0x66, 0x99));
  EXPECT_EQ(preview.Color(), RGB(1, 2, 3));  // following writes nothing
  const auto& ramp = page.Colors(TSchemesPage::ssRamp);
  ASSERT_EQ(ramp.size(), 11u);
  EXPECT_EQ(ramp[6].Color, RGB(0x33, 0x66, 0x99));
  for (std::size_t i = 0; i < ramp.size(); ++i) EXPECT_EQ(page.Swatches[TSchemesPage::ssRamp][i]->Color(), ramp[i].Color);
  QTest::mouseClick(page.Swatches[TSchemesPage::ssRamp][2], Qt::LeftButton);
  EXPECT_EQ(preview.Color(), ramp[2].Color);
  // The page keeps its scheme while its colors are tried.
  page.FollowColor(preview.Color());
  EXPECT_EQ(page.Colors(TSchemesPage::ssRamp)[6].Color, RGB(0x33, 0x66, 0x99));
  // Only as many swatches show as the section has colors.
  page.cmbHarmony->setCurrentIndex(hmComplementary);
  EXPECT_TRUE(page.Swatches[TSchemesPage::ssHarmony][1]->isVisible());
  EXPECT_FALSE(page.Swatches[TSchemesPage::ssHarmony][2]->isVisible());
  page.sedtMixSteps->setValue(3);
  EXPECT_EQ(page.Colors(TSchemesPage::ssMix).size(), 3u);
}

TEST_F(SchemesPageTest, KeepAllHandsOverTheSectionNamedAtOnce) {
  page.FollowColor(RGB(0x33, 0x66, 0x99));
  std::vector<std::vector<TmbColor>> kept;
  page.OnKeepColors = [&](const std::vector<TmbColor>& c) { kept.push_back(c); };
  page.KeepAll(TSchemesPage::ssRamp);
  ASSERT_EQ(kept.size(), 1u);
  ASSERT_EQ(kept[0].size(), 11u);
  EXPECT_EQ(kept[0][6].Name, QStringLiteral("#336699 600"));
  EXPECT_EQ(kept[0][6].Value, RGB(0x33, 0x66, 0x99));
  EXPECT_EQ(kept[0][0].Name, QStringLiteral("#336699 50"));
  page.cmbHarmony->setCurrentIndex(hmTriadic);
  page.KeepAll(TSchemesPage::ssHarmony);
  EXPECT_EQ(kept[1][1].Name, QStringLiteral("#336699 triadic 2"));
}

TEST_F(SchemesPageTest, CopiesCustomPropertiesAndATailwindObject) {
  page.FollowColor(RGB(0x33, 0x66, 0x99));
  page.cmbHarmony->setCurrentIndex(hmComplementary);
  page.CopyCss(TSchemesPage::ssHarmony, false);
  const auto& h = page.Colors(TSchemesPage::ssHarmony);
  const auto hex = [](TColor c) { return QString::asprintf("#%.2x%.2x%.2x", GetRValue(c), GetGValue(c), GetBValue(c)); };
  EXPECT_EQ(QGuiApplication::clipboard()->text(),
            QStringLiteral("--336699-complementary-1: #336699;\n--336699-complementary-2: %1;\n").arg(hex(h[1].Color)));
  page.CopyCss(TSchemesPage::ssRamp, true);
  const QString tw = QGuiApplication::clipboard()->text();
  // The ramp is named after the color's nearest name ("Summerday Blue").
  EXPECT_TRUE(tw.startsWith(QStringLiteral("'summerday-blue': {\n  '50': '#"))) << tw.toStdString();
  EXPECT_TRUE(tw.contains(QStringLiteral("  '600': '#336699',\n")));
  EXPECT_TRUE(tw.endsWith(QStringLiteral("},\n")));
}

TEST_F(SchemesPageTest, TheRampIsLabelledAndNamedAfterTheColor) {
  const TColor dodger = RGB(0x1e, 0x90, 0xff);
  page.FollowColor(dodger);
  // Steps 50 ... 950 under the swatches; the base's step stands out.
  const char* steps[] = {"50", "100", "200", "300", "400", "500", "600", "700", "800", "900", "950"};
  ASSERT_EQ(page.RampLabels.size(), 11u);
  const int base = RampBaseIndex(dodger);
  EXPECT_EQ(page.Colors(TSchemesPage::ssRamp)[base].Color, dodger);
  for (int i = 0; i < 11; ++i) {
    SCOPED_TRACE(i);
    QLabel* l = page.RampLabels[i];
    EXPECT_EQ(l->text(), QString::fromLatin1(steps[i]));
    EXPECT_TRUE(l->isVisible());
    EXPECT_EQ(l->font().bold(), i == base);
    EXPECT_EQ(l->font().underline(), i == base);
    // Under its own swatch.
    const QRect sw = page.Swatches[TSchemesPage::ssRamp][i]->geometry();
    EXPECT_EQ(l->geometry().center().x(), sw.center().x());
    EXPECT_GE(l->geometry().top(), sw.bottom());
    EXPECT_LE(l->geometry().bottom(), page.height());
  }

  // CSS and Tailwind names come from the color's name, which follows the color...
  EXPECT_EQ(page.edtRampName->text(), QStringLiteral("dodger-blue"));
  page.CopyCss(TSchemesPage::ssRamp, false);
  QString css = QGuiApplication::clipboard()->text();
  EXPECT_TRUE(css.startsWith(QStringLiteral("--dodger-blue-50: #"))) << css.toStdString();
  EXPECT_TRUE(css.contains(QStringLiteral("--dodger-blue-%1: #1e90ff;\n").arg(QLatin1String(steps[base]))));
  page.FollowColor(RGB(0xff, 0, 0));
  EXPECT_EQ(page.RampName(), QStringLiteral("red"));
  // ... until a name is typed: then it stays, made fit for CSS.
  page.edtRampName->setFocus();
  page.edtRampName->selectAll();
  QTest::keyClicks(page.edtRampName, QStringLiteral("Brand Blue!"));
  EXPECT_EQ(page.RampName(), QStringLiteral("brand-blue"));
  page.FollowColor(dodger);
  EXPECT_EQ(page.RampName(), QStringLiteral("brand-blue"));
  page.CopyCss(TSchemesPage::ssRamp, true);
  EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("'brand-blue': {\n  '50': '#")));
  // The other sections and the repository names keep the hex text.
  page.CopyCss(TSchemesPage::ssHarmony, false);
  EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("--1e90ff-")));
  EXPECT_EQ(page.NamedColors(TSchemesPage::ssRamp)[base].Name, QStringLiteral("#1e90ff %1").arg(QLatin1String(steps[base])));
  // Cleared, it follows the color again.
  page.SetUserRampName(QString());
  EXPECT_EQ(page.RampName(), QStringLiteral("dodger-blue"));
  EXPECT_EQ(page.edtRampName->text(), QStringLiteral("dodger-blue"));
}

TEST_F(SchemesPageTest, ExportsARampAsAGimpPaletteThatReadsBack) {
  ScopedFakeDialogs dialogs;
  QTemporaryDir dir;
  page.FollowColor(RGB(0x33, 0x66, 0x99));
  const QString file = dir.filePath(QStringLiteral("brand.gpl"));
  dialogs->saveNames.enqueue(file);
  page.Export(TSchemesPage::ssRamp);
  ASSERT_TRUE(dialogs->errors.isEmpty()) << dialogs->errors.join('\n').toStdString();
  const TPalette back = ReadPaletteFile(file.toStdString());
  ASSERT_EQ(back.Colors.size(), 11u);
  for (std::size_t i = 0; i < 11; ++i) {
    EXPECT_EQ(back.Colors[i].Value, page.Colors(TSchemesPage::ssRamp)[i].Color) << i;
    EXPECT_EQ(back.Colors[i].Name, page.NamedColors(TSchemesPage::ssRamp)[i].Name.toStdString()) << i;
  }
}

}  // namespace
