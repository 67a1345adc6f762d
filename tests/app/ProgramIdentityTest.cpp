// The program's identity to the desktop: the application id, the icon in every size,
// on every window (the About box's logo included).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>

#include "app/AboutForm.h"
#include "app/MainForm.h"
#include "app/ProgramIdentity.h"
#include "app/TrayIcon.h"

namespace {

// Applies the program's identity for one test and puts the test program's back after.
class ProgramIdentityTest : public ::testing::Test {
 protected:
  void SetUp() override { ApplyProgramIdentity(); }
  void TearDown() override {
    QApplication::setApplicationName(name_);
    QApplication::setApplicationVersion(version_);
    QApplication::setDesktopFileName(desktopFileName_);
    QApplication::setWindowIcon(icon_);
  }

 private:
  const QString name_ = QApplication::applicationName();
  const QString version_ = QApplication::applicationVersion();
  const QString desktopFileName_ = QApplication::desktopFileName();
  const QIcon icon_ = QApplication::windowIcon();
};

TEST_F(ProgramIdentityTest, TheIdNamesTheProgramToTheDesktop) {
  EXPECT_EQ(QApplication::desktopFileName(), QLatin1String("io.github.tintora.Tintora"));
  // The name decides the user's folders (~/.config/Tintora): it must not change.
  EXPECT_EQ(QApplication::applicationName(), QLatin1String("Tintora"));
  EXPECT_EQ(QApplication::applicationVersion(), QLatin1String("1.0"));
}

TEST_F(ProgramIdentityTest, TheIconHasEveryRenderAndEveryWindowCarriesIt) {
  const QList<QSize> sizes = ProgramIcon().availableSizes();
  for (int size : {16, 22, 24, 32, 48, 64}) {
    EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
    const QImage image = ProgramIcon().pixmap(size).toImage();
    ASSERT_EQ(image.size(), QSize(size, size));
    // Drawn, not blank: the wheel's middle is opaque, the corners are clear.
    EXPECT_EQ(qAlpha(image.pixel(size * 7 / 16, size * 9 / 16)), 255) << size;
    EXPECT_EQ(qAlpha(image.pixel(0, size - 1)), 0) << size;
  }
  QDialog dialog;  // a window of no parent takes the application's icon
  EXPECT_EQ(dialog.windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
  EXPECT_FALSE(dialog.windowIcon().pixmap(16).isNull());
}

TEST_F(ProgramIdentityTest, TheCarriedPixelsAreTheInstalledRenders) {
  // The program carries its renders as pixels; launchers show the PNG files installed
  // beside it. Both must be the same picture.
  for (const int size : {16, 22, 24, 32, 48, 64}) {
    const QImage installed =
        QImage(QStringLiteral(TINTORA_ICON_RENDERS "/%1.png").arg(size)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(installed.size(), QSize(size, size)) << size;
    const QImage carried = ProgramIcon().pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(carried, installed) << size;
  }
}

TEST_F(ProgramIdentityTest, TheAboutBoxShowsTheIconLeftOfTheName) {
  TfrmAbout about;
  const QImage logo = about.imgLogo->pixmap().toImage();
  ASSERT_EQ(logo.size(), QSize(299, 60));
  // The top of the wheel (red) in the icon at 12,6; the band there is orange.
  const QColor top = logo.pixelColor(33, 18);
  EXPECT_GT(top.red(), 200);
  EXPECT_LT(top.green(), 90) << top.name().toStdString();
  // The link labels keep their lines under the logo.
  EXPECT_EQ(about.lblUrl->y(), 73);
  EXPECT_EQ(about.lblEmail->y(), 90);
}

TEST_F(ProgramIdentityTest, MinimizingPutsTheProgramsIconIntoTheTray) {
  QTemporaryDir dir;
  TTrayIcon::SetSystemTrayAvailable(true);
  {
    TfrmMain form(dir.path());
    form.show();
    form.showMinimized();
    QApplication::processEvents();
    ASSERT_TRUE(form.TrayIcon->Visible());
    EXPECT_EQ(form.TrayIcon->Icon().cacheKey(), QApplication::windowIcon().cacheKey());
  }
  TTrayIcon::SetSystemTrayAvailable(std::nullopt);
}

}  // namespace
