// The current color changes only when the user picks one: walking through the
// pages leaves it byte for byte, and the shown picker page follows a color that
// comes from elsewhere without writing anything back.
#include <gtest/gtest.h>

#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "FakeDialogs.h"
#include "app/HSLRingPage.h"
#include "app/HSVCirclePage.h"
#include "app/HexaPickerPage.h"
#include "app/MainForm.h"
#include "app/RGBBoxPage.h"
#include "app/SLHBoxPage.h"
#include "app/SettingsForm.h"
#include "app/WebColorsPage.h"
#include "core/RGBHSLUtils.h"
#include "core/RGBHSVUtils.h"
#include "grab/GrabTestSupport.h"
#include "grab/mbDeskPickerButton.h"
#include "pickers/HSLRingPicker.h"
#include "pickers/HSVColorPicker.h"
#include "pickers/HexaColorPicker.h"
#include "pickers/RAxisColorPicker.h"
#include "pickers/SLHColorPicker.h"
#include "platform/PageControl.h"
#include "platform/SpinEdit.h"
#include "swatches/mbColorPalette.h"
#include "swatches/mbColorPreview.h"

namespace {

struct FollowColor : ::testing::Test {
  THSLScaleGuard scales;
  ScopedFakeDialogs dialogs;
  QTemporaryDir dir;
  std::unique_ptr<TfrmMain> form;

  void SetUp() override {
    form = std::make_unique<TfrmMain>(dir.path());
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  }
  TPageControl& pages() { return *form->PageControl; }
  void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }
  void Show(QWidget* page) {
    pages().SetActivePage(page);
    Settle();
  }
  TColor Current() { return form->ColorPreview->Color(); }
};

const TColor kColors[] = {RGB(0x1e, 0x90, 0xff), clBlack, clWhite, RGB(0x12, 0x34, 0x56), RGB(255, 0, 0)};

}  // namespace

TEST_F(FollowColor, WalkingThroughThePagesKeepsTheColor) {
  for (bool follow : {true, false}) {
    form->FollowColor = follow;
    for (TColor c : kColors) {
      SCOPED_TRACE(testing::Message() << "follow " << follow << " color " << std::hex << c);
      form->ColorPreview->SetColor(c);
      const QKeySequence walks[] = {QKeySequence(Qt::CTRL | Qt::Key_Tab),
                                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)};
      for (const QKeySequence& walk : walks) {
        QSet<int> visited;
        for (int i = 0; i < pages().count() + 1; ++i) {
          QTest::keySequence(&pages(), walk);
          Settle();
          visited.insert(pages().currentIndex());
          ASSERT_EQ(Current(), c) << "on " << pages().tabText(pages().currentIndex()).toStdString();
        }
        EXPECT_EQ(visited.size(), pages().count());
      }
      form->resize(form->size());  // a resize (fixed size) and repaint change nothing
      form->repaint();
      Settle();
      EXPECT_EQ(Current(), c);
    }
  }
}

TEST_F(FollowColor, TheShownPickerShowsAColorFromElsewhere) {
  // #1e90ff: its HSV and HSL numbers give a neighbour back, which must never become
  // the current color.
  const TColor c = RGB(0x1e, 0x90, 0xff);
  int h, s, l, hv, sv, v;
  ColorToHSL(c, h, s, l);
  RGBToHSV(0x1e, 0x90, 0xff, hv, sv, v);

  Show(form->shSLHBox);
  form->ColorPreview->SetColor(c);
  EXPECT_EQ(form->shSLHBox->sedtSLHBoxH->Value(), h);
  EXPECT_EQ(form->shSLHBox->sedtSLHBoxS->Value(), s);
  EXPECT_EQ(form->shSLHBox->sedtSLHBoxL->Value(), l);
  EXPECT_EQ(form->shSLHBox->SLHBox->Hue(), h);

  Show(form->shRGBBox);  // shown after the change: it follows as it comes into view
  EXPECT_EQ(form->shRGBBox->RBox->SelectedColor(), c);
  EXPECT_EQ(form->shRGBBox->sedtRGBBoxB->Value(), 0xff);

  Show(form->shHexaPicker);
  EXPECT_EQ(form->shHexaPicker->HexaPicker->SelectedColor(), c);

  Show(form->shHSLRing);
  EXPECT_EQ(form->shHSLRing->sedtHSLRingH->Value(), h);
  EXPECT_EQ(form->shHSLRing->sedtHSLRingL->Value(), l);

  Show(form->shHSVCircle);
  EXPECT_EQ(form->shHSVCircle->sedtHSVCircleH->Value(), hv);
  EXPECT_EQ(form->shHSVCircle->sedtHSVCircleS->Value(), sv);
  EXPECT_EQ(form->shHSVCircle->sedtHSVCircleV->Value(), v);

  Show(form->shWebCols);
  EXPECT_EQ(form->shWebCols->WebCols->SelectedCell(), -1);  // no web-safe cell has it
  form->ColorPreview->SetColor(RGB(0x33, 0x66, 0x99));
  EXPECT_EQ(form->shWebCols->WebCols->SelectedColor(), RGB(0x33, 0x66, 0x99));
  form->ColorPreview->SetColor(c);

  EXPECT_EQ(Current(), c);  // nothing was written back
}

TEST_F(FollowColor, AGrabOnEachPickerPageIsFollowedAndNothingElseMoves) {
  struct TScreenGuard {
    std::unique_ptr<TScreenPixels> old = SetScreenPixels(std::make_unique<grabtest::TFakeScreen>());
    ~TScreenGuard() { SetScreenPixels(std::move(old)); }
  } screen;
  QWidget* pagesToTry[] = {form->shSLHBox, form->shRGBBox,     form->shHexaPicker,
                           form->shHSLRing, form->shHSVCircle, form->shWebCols};
  for (QWidget* page : pagesToTry) {
    SCOPED_TRACE(page->objectName().toStdString());
    Show(page);
    grabtest::RunGrab(*form->btnGrab, [&](TScreenForm& f) {
      grabtest::MoveTo(f, {0x40, 0x80});
      grabtest::Release(f, {0x40, 0x80}, Qt::LeftButton);
    });
    Settle();
    EXPECT_EQ(Current(), grabtest::ColorAt(0x40, 0x80));
  }
  Show(form->shRGBBox);
  EXPECT_EQ(form->shRGBBox->RBox->SelectedColor(), grabtest::ColorAt(0x40, 0x80));
  EXPECT_EQ(Current(), grabtest::ColorAt(0x40, 0x80));
}

TEST_F(FollowColor, WithFollowingOffEachPageKeepsItsOwnState) {
  Show(form->shRGBBox);
  const TColor box = form->shRGBBox->RBox->SelectedColor();
  form->FollowColor = false;
  form->ColorPreview->SetColor(RGB(1, 2, 3));
  Settle();
  EXPECT_EQ(form->shRGBBox->RBox->SelectedColor(), box);
  EXPECT_EQ(Current(), RGB(1, 2, 3));

  // The View Settings dialog turns it back on; the shown page then follows at once.
  QTimer::singleShot(0, form.get(), [&] {
    EXPECT_FALSE(form->frmSettings->cbFollowColor->isChecked());
    EXPECT_EQ(form->frmSettings->cbFollowColor->text(), QStringLiteral("&Pickers follow the current color"));
    form->frmSettings->cbFollowColor->setChecked(true);
    form->frmSettings->accept();
  });
  form->btnSettingsClick(nullptr);
  EXPECT_TRUE(form->FollowColor);
  EXPECT_EQ(form->shRGBBox->RBox->SelectedColor(), RGB(1, 2, 3));
  EXPECT_EQ(Current(), RGB(1, 2, 3));
}
