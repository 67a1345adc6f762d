// The View Settings dialog reorders and hides the main window's pages; the About
// box opens its links through the desktop.
#include <QDesktopServices>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>

#include "app/AboutForm.h"
#include "app/HSLRingPage.h"
#include "app/ImagePickerPage.h"
#include "app/MainForm.h"
#include "app/RepositoryPage.h"
#include "app/SLHBoxPage.h"
#include "app/SettingsForm.h"
#include "app/WebColorsPage.h"
#include "platform/PageControl.h"

namespace {

// Drives the real main window with mouse and key events and checks what its settings dialog and
// About box do. RunDialog queues the edits first and then clicks the button that opens the dialog;
// once it returns, the tests compare the page control with what was edited. Inside the dialog they
// read the list through Rows and Row, afterwards the pages through Captions. The About tests do
// without the fixture, and one of them routes links to a catcher object. The list here is the page
// order of a fresh window, and expected row numbers count from its start at 0.
const QStringList kInitial{"SLH Box",      "RGB Box",    "Hexa Picker", "HSL Ring",  "HSV Circle",
                           "Image Picker", "Web Colors", "CMYK Mixer",  "Repository", "Contrast", "OKLCH", "Schemes"};

struct SettingsFormTest : ::testing::Test {
  QTemporaryDir dir;
  // Built from dir, so it must stay declared after it: members are constructed in this order and
  // destroyed in reverse, which ends the window before its directory is removed.
  TfrmMain form{dir.path()};

  // Counts hidden pages too, so a test can tell a page that was hidden from one that lost its
  // place.
  QStringList Captions() const {
    QStringList out;
    for (int i = 0; i < form.PageControl->PageCount(); ++i) out << form.PageControl->tabText(i);
    return out;
  }
  QStringList Rows() const {
    QStringList out;
    for (int i = 0; i < form.frmSettings->chlTabs->count(); ++i) out << form.frmSettings->chlTabs->item(i)->text();
    return out;
  }
  // Gives null when no row has exactly this caption. Callers use the result unchecked, so the
  // caption must match.
  QListWidgetItem* Row(const QString& caption) const {
    return form.frmSettings->chlTabs->findItems(caption, Qt::MatchExactly).value(0);
  }
  // Opens the dialog with "Settings...", lets Edit work on it, then closes it with Button.
  void RunDialog(const std::function<void(TfrmSettings&)>& Edit, bool ok) {
    // Must be queued before the click below. The click does not return until the dialog closes, so
    // a zero timer, which fires once an event loop runs, is what gets to work inside the open
    // dialog and close it.
    QTimer::singleShot(0, [this, Edit, ok] {
      TfrmSettings& d = *form.frmSettings;
      Edit(d);
      if (ok)
        QTest::mouseClick(d.btnOk, Qt::LeftButton);
      else
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    QTest::mouseClick(form.btnSettings, Qt::LeftButton);
  }
  // Sets the current row, which is the one the Up and Down buttons move.
  void Select(TfrmSettings& d, const QString& caption) { d.chlTabs->setCurrentItem(Row(caption)); }
};

}  // namespace

TEST_F(SettingsFormTest, ListsEveryPageInOrderWithItsVisibility) {
  // Hidden before the dialog opens, so the unchecked row below can only come from the page's
  // actual state.
  form.PageControl->SetTabVisible(form.shWebCols, false);
  RunDialog(
      [this](TfrmSettings& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("View Settings"));
        EXPECT_EQ(Rows(), kInitial);
        EXPECT_EQ(d.chlTabs->currentRow(), 0);
        EXPECT_EQ(Row("Web Colors")->checkState(), Qt::Unchecked);
        EXPECT_EQ(Row("CMYK Mixer")->checkState(), Qt::Checked);
      },
      false);
}

TEST_F(SettingsFormTest, HidingAPageKeepsItsPlace) {
  RunDialog([this](TfrmSettings&) { Row("Image Picker")->setCheckState(Qt::Unchecked); }, true);
  EXPECT_FALSE(form.PageControl->TabVisible(form.shImagePicker));
  EXPECT_EQ(Captions(), kInitial);
  RunDialog([this](TfrmSettings&) { Row("Image Picker")->setCheckState(Qt::Checked); }, true);
  EXPECT_TRUE(form.PageControl->TabVisible(form.shImagePicker));
  // Image Picker is sixth in kInitial, hence index 5; hiding and showing it must not send it to
  // the end.
  EXPECT_EQ(form.PageControl->PageIndex(form.shImagePicker), 5);
}

TEST_F(SettingsFormTest, MovingRowsReordersThePages) {
  RunDialog(
      [this](TfrmSettings& d) {
        Select(d, "Repository");
        Row("Repository")->setCheckState(Qt::Unchecked);
        // Repository starts at row 8, so eight presses bring it to row 0 and the ninth meets the
        // top.
        for (int i = 0; i < 9; ++i) QTest::mouseClick(d.btnUp, Qt::LeftButton);  // the last presses do nothing
        EXPECT_EQ(Rows().first(), QStringLiteral("Repository"));
        EXPECT_EQ(d.chlTabs->currentRow(), 0);
        EXPECT_EQ(Row("Repository")->checkState(), Qt::Unchecked);  // the check mark moves with the row
        // With Repository on top, SLH Box is now at row 1; one press swaps it with RGB Box and
        // puts it at row 2, still current.
        Select(d, "SLH Box");
        QTest::mouseClick(d.btnDown, Qt::LeftButton);
        EXPECT_EQ(d.chlTabs->currentItem()->text(), QStringLiteral("SLH Box"));
        EXPECT_EQ(d.chlTabs->currentRow(), 2);
      },
      true);
  EXPECT_EQ(Captions(), (QStringList{"Repository", "RGB Box", "SLH Box", "Hexa Picker", "HSL Ring", "HSV Circle",
                                     "Image Picker", "Web Colors", "CMYK Mixer", "Contrast", "OKLCH", "Schemes"}));
  EXPECT_FALSE(form.PageControl->TabVisible(form.shRepository));
}

TEST_F(SettingsFormTest, UpOnTheFirstRowAndDownOnTheLastChangeNothing) {
  RunDialog(
      [this](TfrmSettings& d) {
        QTest::mouseClick(d.btnUp, Qt::LeftButton);
        EXPECT_EQ(Rows(), kInitial);
        EXPECT_EQ(d.chlTabs->currentRow(), 0);
        // Twelve captions make the last row 11.
        const int last = static_cast<int>(kInitial.size()) - 1;
        d.chlTabs->setCurrentRow(last);
        QTest::mouseClick(d.btnDown, Qt::LeftButton);
        EXPECT_EQ(Rows(), kInitial);
        EXPECT_EQ(d.chlTabs->currentRow(), last);
        // Current row and selection are separate states in a Qt list, so both are cleared to leave
        // the buttons nothing to move.
        d.chlTabs->setCurrentRow(-1);
        d.chlTabs->clearSelection();
        QTest::mouseClick(d.btnUp, Qt::LeftButton);
        QTest::mouseClick(d.btnDown, Qt::LeftButton);
        EXPECT_EQ(Rows(), kInitial);
      },
      true);
  EXPECT_EQ(Captions(), kInitial);
}

TEST_F(SettingsFormTest, CancelLeavesEverythingAsItWas) {
  // Starting with one page hidden lets the test try both directions: checking a hidden page and
  // unchecking a visible one. Neither may reach the pages after Escape.
  form.PageControl->SetTabVisible(form.shHSLRing, false);
  RunDialog(
      [this](TfrmSettings& d) {
        Row("HSL Ring")->setCheckState(Qt::Checked);
        Row("SLH Box")->setCheckState(Qt::Unchecked);
        Select(d, "CMYK Mixer");
        QTest::mouseClick(d.btnUp, Qt::LeftButton);
      },
      false);
  EXPECT_EQ(Captions(), kInitial);
  EXPECT_FALSE(form.PageControl->TabVisible(form.shHSLRing));
  EXPECT_TRUE(form.PageControl->TabVisible(form.shSLHBox));
}

TEST_F(SettingsFormTest, HidingEveryPageIsAccepted) {
  RunDialog(
      [this](TfrmSettings& d) {
        for (int i = 0; i < d.chlTabs->count(); ++i) d.chlTabs->item(i)->setCheckState(Qt::Unchecked);
      },
      true);
  for (int i = 0; i < form.PageControl->PageCount(); ++i) EXPECT_FALSE(form.PageControl->isTabVisible(i));
  // The dialog is kept and, opened again, shows every page unchecked.
  TfrmSettings* first = form.frmSettings;
  RunDialog(
      [this](TfrmSettings& d) {
        for (int i = 0; i < d.chlTabs->count(); ++i) EXPECT_EQ(d.chlTabs->item(i)->checkState(), Qt::Unchecked);
      },
      false);
  EXPECT_EQ(form.frmSettings, first);
}

namespace {

struct UrlCatcher : QObject {
  Q_OBJECT
 public:
  QList<QUrl> urls;
 public slots:
  // Must stay a slot taking one QUrl: QDesktopServices finds it at run time by the name "Open"
  // given to setUrlHandler.
  void Open(const QUrl& url) { urls << url; }
};

}  // namespace

// A build given no home page or contact address (the default) sends nobody to an
// address that is not the program's own: the links show the version and open the
// installed manual.
TEST(AboutForm, WithoutAddressesTheLinksOpenTheInstalledManual) {
  ASSERT_TRUE(TfrmAbout::WebAddress.isEmpty());
  ASSERT_TRUE(TfrmAbout::EmailAddress.isEmpty());
  UrlCatcher catcher;
  // Catches web, mail and file links alike, so a link with an unexpected target shows up in urls
  // instead of starting a browser or mail program.
  for (const char* scheme : {"https", "http", "mailto", "file"})
    QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher, "Open");
  TfrmAbout about(nullptr, QStringLiteral("/usr/share/doc/tintora/"));
  EXPECT_EQ(about.windowTitle(), QStringLiteral("About Tintora 1.0"));
  EXPECT_EQ(about.lblUrl->text(), QStringLiteral("Tintora 1.0 manual"));
  EXPECT_EQ(about.lblEmail->text(), QStringLiteral("Manual page tintora(1)"));
  for (QLabel* link : {about.lblUrl, about.lblEmail}) {
    EXPECT_FALSE(link->text().contains(QStringLiteral("example")));
    EXPECT_LE(link->fontMetrics().horizontalAdvance(link->text()), link->width());
    // Halving whole pixel widths rounds down, so the two centres may differ by one.
    EXPECT_NEAR(link->x() + link->width() / 2, about.width() / 2, 1);  // centred
  }
  EXPECT_EQ(about.lblLine1->pos(), QPoint(57, 132));
  EXPECT_EQ(about.lblLine2->pos(), QPoint(110, 148));
  about.show();
  QTest::mouseClick(about.lblUrl, Qt::LeftButton);
  QTest::mouseClick(about.lblEmail, Qt::LeftButton);
  QTest::mouseClick(about.lblEmail, Qt::RightButton);  // only the left button follows a link
  // The handlers must go before catcher leaves scope, or Qt would keep pointing at a destroyed
  // object. The checks since they were set are all EXPECT, which do not return early, so this loop
  // is reached even when one fails.
  for (const char* scheme : {"https", "http", "mailto", "file"})
    QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
  // Two entries in click order: the first label opens the README, the second the manual page, and
  // the right click adds nothing.
  EXPECT_EQ(catcher.urls, (QList<QUrl>{QUrl::fromLocalFile("/usr/share/doc/tintora/README.md"),
                                       QUrl::fromLocalFile("/usr/share/doc/tintora/tintora.1")}));
}

TEST(AboutForm, OkClosesTheBox) {
  QTemporaryDir dir;
  TfrmMain form(dir.path());
  // Queued ahead of btnAboutClick for the same reason as in RunDialog: that call returns only
  // after the box is closed.
  QTimer::singleShot(0, [&form] {
    ASSERT_NE(form.frmAbout, nullptr);
    QTest::mouseClick(form.frmAbout->btnOk, Qt::LeftButton);
  });
  form.btnAboutClick(nullptr);
  EXPECT_FALSE(form.frmAbout->isVisible());
}

#include "SettingsFormTest.moc"
