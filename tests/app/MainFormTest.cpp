/*
 * Drives the main window as a user would and reads back what it shows. Each window test builds its
 * own form on a fresh temporary folder, which stands for the program's data folder and so decides
 * where the settings and repository files are looked for. Files that matter to a test are written
 * before the form is built, because the constructor already reads the settings and creates or
 * keeps the repository file. Error boxes go to a list for as long as the fixture lives, so a
 * failing start can be checked without a dialog blocking the run.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QTest>

#include "app/MainForm.h"
#include "platform/Dialogs.h"
#include "platform/PageControl.h"
#include "swatches/mbColorPreview.h"

namespace {

// Records the error boxes instead of showing them.
struct RecordingDialogs : TDialogs {
  // Not owned: it points at the fixture's list, which must outlive this object.
  QStringList* errors;
  explicit RecordingDialogs(QStringList* e) : errors(e) {}
  void ShowError(QWidget*, const QString& Text) override { errors->append(Text); }
};

struct MainFormFixture : ::testing::Test {
  QStringList errors;
  std::unique_ptr<TDialogs> previous;
  QTemporaryDir dir;
  // SetDialogs hands back the dialogs in use until now. They are kept so that TearDown can put
  // them back; otherwise later tests would reach a recorder whose list is gone.
  void SetUp() override { previous = SetDialogs(std::make_unique<RecordingDialogs>(&errors)); }
  void TearDown() override { SetDialogs(std::move(previous)); }
};

}  // namespace

TEST(Readouts, Formats) {
  // A color keeps red in its lowest byte, so 0x8000000F reads as red 15 with green and blue 0, and
  // its top byte shows up in neither text. clNone has no wording of its own: both readouts give it
  // as white.
  struct Case {
    TColor color;
    const char* hex;
    const char* rgb;
  } cases[] = {
      {clBlack, "Hex: #000000", "RGB: 0, 0, 0"},
      {clWhite, "Hex: #ffffff", "RGB: 255, 255, 255"},
      {RGB(255, 128, 0), "Hex: #ff8000", "RGB: 255, 128, 0"},
      {clNone, "Hex: #ffffff", "RGB: 255, 255, 255"},
      {static_cast<TColor>(0x8000000F), "Hex: #0f0000", "RGB: 15, 0, 0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HexReadout(c.color), QString::fromLatin1(c.hex));
    EXPECT_EQ(RGBReadout(c.color), QString::fromLatin1(c.rgb));
  }
  EXPECT_EQ(OpacityReadout(45), QStringLiteral("Opacity: 45%"));
  EXPECT_EQ(OpacityReadout(0), QStringLiteral("Opacity: 0%"));
}

TEST_F(MainFormFixture, FirstStartShowsBlackAndCreatesTheRepositoryFile) {
  TfrmMain form(dir.path());
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Tintora 1.0"));
  EXPECT_EQ(form.size(), QSize(579, 406));
  // Equal smallest and largest sizes are what make the window impossible to resize.
  EXPECT_EQ(form.minimumSize(), form.maximumSize());
  EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(form.pos(), QPoint(10, 10));
  EXPECT_EQ(form.ColorPreview->Color(), clBlack);
  EXPECT_EQ(form.lblHex->text(), QStringLiteral("Hex: #000000"));
  EXPECT_EQ(form.lblRGB->text(), QStringLiteral("RGB: 0, 0, 0"));
  EXPECT_EQ(form.lblOpacity->text(), QStringLiteral("Opacity: 100%"));
  EXPECT_EQ(form.PageControl->ActivePageIndex(), 0);
  EXPECT_EQ(form.RepoFileName, QDir(dir.path()).filePath(QStringLiteral("default.cls")));
  EXPECT_EQ(form.IniFileName, QDir(dir.path()).filePath(QStringLiteral("Tintora.ini")));
  const QFileInfo repo(form.RepoFileName);
  EXPECT_TRUE(repo.exists());
  EXPECT_EQ(repo.size(), 0);
  EXPECT_TRUE(errors.isEmpty());
}

TEST_F(MainFormFixture, AnExistingRepositoryFileIsLeftAlone) {
  QFile f(QDir(dir.path()).filePath(QStringLiteral("default.cls")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("#ff8000|33023\r\n");
  f.close();
  TfrmMain form(dir.path());
  // The line written above has 7 characters of name, the bar, 5 digits and the two line end bytes:
  // 15. A start that emptied or rewrote the file would change that size.
  EXPECT_EQ(QFileInfo(f.fileName()).size(), 15);
}

TEST_F(MainFormFixture, PagesInTheirOrderWithTheirCaptions) {
  TfrmMain form(dir.path());
  const QStringList captions{"SLH Box",    "RGB Box",      "Hexa Picker", "HSL Ring",  "HSV Circle",
                             "Image Picker", "Web Colors", "CMYK Mixer",  "Repository", "Contrast", "OKLCH", "Schemes"};
  // An assertion, not an expectation, so that the loop never asks for a tab that does not exist.
  ASSERT_EQ(form.PageControl->PageCount(), captions.size());
  for (int i = 0; i < captions.size(); ++i) EXPECT_EQ(form.PageControl->tabText(i), captions[i]);
}

TEST_F(MainFormFixture, AMissingFolderGivesTheErrorBoxAndTheWindowStillOpens) {
  QFile ini(QDir(dir.path()).filePath(QStringLiteral("Tintora.ini")));
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  // Only the file's folder is missing, so the repository file can be neither found nor created.
  // The path comes from the settings file, which must be closed before the form reads it.
  ini.write("[Settings]\nRepo=" + QDir(dir.path()).filePath(QStringLiteral("no/such/folder/default.cls")).toUtf8());
  ini.close();
  TfrmMain form(dir.path());
  // Exactly one box: the failure is reported once, and the assertion guards the access to
  // errors[0] below.
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].contains(QStringLiteral("default.cls"))) << errors[0].toStdString();
  EXPECT_EQ(form.lblHex->text(), QStringLiteral("Hex: #000000"));
  form.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
}

TEST_F(MainFormFixture, OpacityTrackBarDrivesSwatchAndLabel) {
  TfrmMain form(dir.path());
  form.tbOpacity->setValue(45);
  EXPECT_EQ(form.ColorPreview->Opacity(), 45);
  EXPECT_EQ(form.lblOpacity->text(), QStringLiteral("Opacity: 45%"));
  form.tbOpacity->setValue(0);
  EXPECT_EQ(form.lblOpacity->text(), QStringLiteral("Opacity: 0%"));
}

TEST_F(MainFormFixture, EveryColorChangeRewritesTheReadouts) {
  TfrmMain form(dir.path());
  form.ColorPreview->SetColor(RGB(255, 128, 0));
  EXPECT_EQ(form.lblHex->text(), QStringLiteral("Hex: #ff8000"));
  EXPECT_EQ(form.lblRGB->text(), QStringLiteral("RGB: 255, 128, 0"));
  form.ColorPreview->SetColor(clNone);
  EXPECT_EQ(form.lblHex->text(), QStringLiteral("Hex: #ffffff"));
  // The widest readout is shown whole inside the window's fixed width.
  form.ColorPreview->SetColor(clWhite);
  EXPECT_LE(QFontMetrics(form.lblRGB->font()).horizontalAdvance(form.lblRGB->text()), form.lblRGB->width());
  // A label can be wide enough for its text and still stick out of the form, so its right edge is
  // also mapped to form coordinates.
  EXPECT_LE(form.lblRGB->mapTo(&form, QPoint(form.lblRGB->width(), 0)).x(), form.width());
}

TEST_F(MainFormFixture, CloseButtonClosesTheWindow) {
  TfrmMain form(dir.path());
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QTest::mouseClick(form.btnClose, Qt::LeftButton);
  EXPECT_FALSE(form.isVisible());
}
