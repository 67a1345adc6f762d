// The current color changes only when the user picks one: walking through the
// pages leaves it byte for byte, and the shown picker page follows a color that
// comes from elsewhere without writing anything back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "FakeDialogs.h"
#include "app/HSLRingPage.h"
#include "app/HSVCirclePage.h"
#include "app/HexaPickerPage.h"
#include "app/MainForm.h"
#include "app/OkLchPage.h"
#include "app/SchemesPage.h"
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
#include "pickers/OkLchPlanePicker.h"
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

  // The SLH and HSL Ring squares read a color as hue, saturation and value; their
  // fields show those numbers, not the color's HSL.
  Show(form->shSLHBox);
  form->ColorPreview->SetColor(c);
  EXPECT_EQ(form->shSLHBox->sedtSLHBoxH->Value(), hv);
  EXPECT_EQ(form->shSLHBox->sedtSLHBoxS->Value(), sv);
  EXPECT_EQ(form->shSLHBox->sedtSLHBoxL->Value(), v);
  EXPECT_EQ(form->shSLHBox->SLHBox->Hue(), hv);
  EXPECT_NE(sv, s);

  Show(form->shRGBBox);  // shown after the change: it follows as it comes into view
  EXPECT_EQ(form->shRGBBox->RBox->SelectedColor(), c);
  EXPECT_EQ(form->shRGBBox->sedtRGBBoxB->Value(), 0xff);

  Show(form->shHexaPicker);
  EXPECT_EQ(form->shHexaPicker->HexaPicker->SelectedColor(), c);

  Show(form->shHSLRing);
  EXPECT_EQ(form->shHSLRing->sedtHSLRingH->Value(), hv);
  EXPECT_EQ(form->shHSLRing->sedtHSLRingS->Value(), sv);
  EXPECT_EQ(form->shHSLRing->sedtHSLRingL->Value(), v);

  Show(form->shHSVCircle);
  EXPECT_EQ(form->shHSVCircle->sedtHSVCircleH->Value(), hv);
  EXPECT_EQ(form->shHSVCircle->sedtHSVCircleS->Value(), sv);
  EXPECT_EQ(form->shHSVCircle->sedtHSVCircleV->Value(), v);

  Show(form->shWebCols);
  EXPECT_EQ(form->shWebCols->WebCols->SelectedCell(), -1);  // no web-safe cell has it
  form->ColorPreview->SetColor(RGB(0x33, 0x66, 0x99));
  EXPECT_EQ(form->shWebCols->WebCols->SelectedColor(), RGB(0x33, 0x66, 0x99));
  form->ColorPreview->SetColor(c);

  // OKLCh holds every byte color exactly; the schemes are made from it.
  Show(form->shOKLCH);
  EXPECT_EQ(form->shOKLCH->Color(), c);
  EXPECT_EQ(form->shOKLCH->Plane->SelectedColor(), c);
  Show(form->shSchemes);
  EXPECT_EQ(form->shSchemes->Base(), c);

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

namespace {

// A following page's number fields, in the order they are shown, and the color its
// picker marks.
struct TFollowingPage {
  const char* Name;
  std::function<QWidget*(TfrmMain&)> Page;
  std::function<std::vector<TSpinEdit*>(TfrmMain&)> Fields;
  std::function<TColor(TfrmMain&)> Marked;
};

// Types Text over a field's whole text, as a user does, without waiting between keys.
void Retype(TSpinEdit* Edit, int Value) {
  Edit->setFocus();
  QTest::keyClick(Edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(Edit, QString::number(Value));
}

// 200 colors: the corners, greys, dark and near-grey colors whose HSL and HSV numbers
// differ most, and a fixed pseudo-random spread.
std::vector<TColor> FollowColors() {
  std::vector<TColor> colors = {clBlack, clWhite, RGB(0x20, 0x1a, 0x1a), RGB(0x1e, 0x90, 0xff),
                                RGB(1, 0, 0), RGB(0xfe, 0xff, 0xff), RGB(0x80, 0x80, 0x80), RGB(0x12, 0x34, 0x56)};
  std::uint32_t x = 12345;
  while (colors.size() < 200) {
    x = x * 1103515245u + 12345u;
    colors.push_back(static_cast<TColor>((x >> 8) & 0xFFFFFF));
  }
  return colors;
}

}  // namespace

TEST_F(FollowColor, EveryFollowingPagesFieldsTypedBackGiveTheColorItMarks) {
  const TFollowingPage following[] = {
      {"SLH Box", [](TfrmMain& f) { return f.shSLHBox; },
       [](TfrmMain& f) {
         return std::vector<TSpinEdit*>{f.shSLHBox->sedtSLHBoxS, f.shSLHBox->sedtSLHBoxL, f.shSLHBox->sedtSLHBoxH};
       },
       [](TfrmMain& f) { return f.shSLHBox->SLHBox->SLPicker()->SelectedColor(); }},
      {"HSL Ring", [](TfrmMain& f) { return f.shHSLRing; },
       [](TfrmMain& f) {
         return std::vector<TSpinEdit*>{f.shHSLRing->sedtHSLRingH, f.shHSLRing->sedtHSLRingS,
                                        f.shHSLRing->sedtHSLRingL};
       },
       [](TfrmMain& f) { return f.shHSLRing->HSLRing->SLPicker()->SelectedColor(); }},
      {"HSV Circle", [](TfrmMain& f) { return f.shHSVCircle; },
       [](TfrmMain& f) {
         return std::vector<TSpinEdit*>{f.shHSVCircle->sedtHSVCircleH, f.shHSVCircle->sedtHSVCircleS,
                                        f.shHSVCircle->sedtHSVCircleV};
       },
       [](TfrmMain& f) {
         const THSVColorPicker& w = *f.shHSVCircle->HSVCircle;
         return HSVToColor(w.Hue(), w.Saturation(), w.Value());
       }},
      {"RGB Box", [](TfrmMain& f) { return f.shRGBBox; },
       [](TfrmMain& f) {
         return std::vector<TSpinEdit*>{f.shRGBBox->sedtRGBBoxR, f.shRGBBox->sedtRGBBoxG, f.shRGBBox->sedtRGBBoxB};
       },
       [](TfrmMain& f) { return f.shRGBBox->RBox->SelectedColor(); }},
  };
  const std::vector<TColor> colors = FollowColors();
  for (const TFollowingPage& p : following) {
    Show(p.Page(*form));
    for (TColor c : colors) {
      SCOPED_TRACE(testing::Message() << p.Name << " following #" << std::hex << c);
      form->ColorPreview->SetColor(c);
      const TColor marked = p.Marked(*form);
      // The square's numbers are whole, so the mark may sit a step away from the color.
      for (int shift : {0, 8, 16})
        ASSERT_LE(std::abs(int((marked >> shift) & 0xFF) - int((c >> shift) & 0xFF)), 2) << std::hex << marked;
      std::vector<int> values;
      for (TSpinEdit* e : p.Fields(*form)) values.push_back(e->Value());

      form->ColorPreview->SetColor(c ^ 0x808080);  // the page moves away, then the user types
      const std::vector<TSpinEdit*> fields = p.Fields(*form);
      for (std::size_t i = 0; i < fields.size(); ++i) Retype(fields[i], values[i]);
      Settle();
      ASSERT_EQ(Current(), marked);
      ASSERT_EQ(p.Marked(*form), marked);
    }
  }
}
