// "After a pick, copy as": Grab Color puts the picked color on the clipboard in the
// chosen form; off by default; a cancelled grab copies nothing. Chosen in View Settings.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTemporaryDir>
#include <QTimer>

#include "app/MainForm.h"
#include "app/SettingsForm.h"
#include "grab/GrabTestSupport.h"
#include "grab/ScreenWin.h"
#include "support/DisplayProfileFixtures.h"
#include "grab/mbDeskPickerButton.h"
#include "swatches/mbColorPreview.h"

namespace {

struct CopyAfterPick : ::testing::Test {
  std::unique_ptr<TScreenPixels> oldScreen = SetScreenPixels(std::make_unique<grabtest::TFakeScreen>());
  QTemporaryDir dir;
  std::unique_ptr<TfrmMain> form = std::make_unique<TfrmMain>(dir.path());
  ~CopyAfterPick() override { SetScreenPixels(std::move(oldScreen)); }

  void Grab(bool Take) {
    grabtest::RunGrab(*form->btnGrab, [&](TScreenForm& f) {
      grabtest::MoveTo(f, {0x40, 0x80});
      if (Take) grabtest::Release(f, {0x40, 0x80}, Qt::LeftButton);
      else grabtest::PressKey(f, Qt::Key_Escape);
    });
  }
};

TEST_F(CopyAfterPick, OffByDefaultThenCopiesEachPickInTheChosenForm) {
  QApplication::clipboard()->setText(QStringLiteral("untouched"));
  Grab(true);
  EXPECT_EQ(form->ColorPreview->Color(), grabtest::ColorAt(0x40, 0x80));
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("untouched"));

  // Chosen in View Settings, from every copy form.
  QTimer::singleShot(0, form.get(), [this] {
    TfrmSettings& s = *form->frmSettings;
    EXPECT_FALSE(s.cbCopyAfterPick->isChecked());
    EXPECT_FALSE(s.cmbCopyAfterPick->isEnabled());
    EXPECT_GE(s.cmbCopyAfterPick->findText(QStringLiteral("rgb(r, g, b)")), 0);
    s.cbCopyAfterPick->setChecked(true);
    s.cmbCopyAfterPick->setCurrentText(QStringLiteral("rgb(r, g, b)"));
    s.accept();
  });
  form->btnSettingsClick(nullptr);
  EXPECT_EQ(form->CopyAfterPick, QStringLiteral("rgb(r, g, b)"));

  Grab(true);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("rgb(64, 128, 7)"));
  // A cancelled grab leaves the clipboard alone.
  QApplication::clipboard()->setText(QStringLiteral("kept"));
  Grab(false);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("kept"));
}

}  // namespace

// Through the display's profile the window names it after the pick, as the loupe did.
TEST_F(CopyAfterPick, APickThroughTheDisplaysProfileNamesIt) {
  const std::vector<std::uint8_t> p3 = fixtures::DisplayP3Profile();
  SetScreenProfileForTests(&p3);
  Grab(true);
  SetScreenProfileForTests(nullptr);
  EXPECT_EQ(form->ColorPreview->Value().Space, TValueSpace::DisplayP3);
  EXPECT_TRUE(form->lblKept->isVisibleTo(form.get()));
  EXPECT_EQ(form->lblKept->toolTip(), QStringLiteral("Picked as the display's color profile \"Test Display P3\" shows it"));
  // Without one, no note.
  form->lblKept->hide();
  Grab(true);
  EXPECT_FALSE(form->lblKept->isVisibleTo(form.get()));
}
