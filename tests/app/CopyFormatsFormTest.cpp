// The "Copy formats" dialog: built-in rows shown but not editable, the user's own
// added, edited with a live preview, reordered and removed; a broken entry says why
// and cannot be saved; what is saved reaches the settings file and the copy menu.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

#include <QApplication>
#include <QTimer>
#include <QLabel>
#include <QRegularExpression>
#include <cmath>

#include "app/CopyFormatSettings.h"
#include "app/CopyFormatsForm.h"
#include "app/MainForm.h"
#include "app/PreviewMenu.h"
#include "core/Contrast.h"
#include "platform/IniFile.h"

namespace {

// These tests work the copy formats dialog through its own widgets, with key presses and clicks,
// and compare the preview, the error text and the resulting list. Most build the dialog directly
// with two formats of the user's own, listed after the built-in ones; the others open it from the
// main window's menu or go through the settings file alone. Edits change the dialog's list at
// once, and whether OK is enabled depends on the whole list, not just on the selected entry.
struct CopyFormatsFormTest : ::testing::Test {
  const TCopyTemplates user = {{"one", "%r"}, {"two", "%g"}};
  // Replaces an edit's text as the user would type it.
  static void Retype(QLineEdit* Edit, const QString& Text) {
    // Real key presses make the edit report typing by the user, which setText would not do. The
    // text is empty for a moment and then grows letter by letter, so the dialog also sees each
    // unfinished state.
    Edit->selectAll();
    QTest::keyClick(Edit, Qt::Key_Delete);
    QTest::keyClicks(Edit, Text);
  }
};

TEST_F(CopyFormatsFormTest, BuiltInRowsAreShownNotEdited) {
  TCopyFormatsForm form(nullptr, user, RGB(255, 0, 0), 100);
  // The count without the user's two is the number of built-in rows and, as those come first, also
  // the row of the user's first format.
  const int builtIn = form.lstFormats->count() - 2;
  EXPECT_GE(builtIn, 16);
  EXPECT_EQ(form.lstFormats->currentRow(), builtIn);  // the first of the user's own
  form.lstFormats->setCurrentRow(11);                  // lab(L a b)
  EXPECT_FALSE(form.edtTemplate->isEnabled());
  EXPECT_FALSE(form.btnRemove->isEnabled());
  EXPECT_EQ(form.edtName->text(), "lab");
  EXPECT_EQ(form.lblPreview->text(), "lab(54.2905 80.8049 69.891)");
}

TEST_F(CopyFormatsFormTest, AddEditWithPreviewReorderRemove) {
  TCopyFormatsForm form(nullptr, user, RGB(255, 0, 0), 100);
  form.show();
  QTest::mouseClick(form.btnAdd, Qt::LeftButton);
  EXPECT_EQ(form.edtName->text(), "format1");
  Retype(form.edtName, QStringLiteral("tw"));
  Retype(form.edtTemplate, QStringLiteral("oklch(%oklchL %oklchC %oklchH)"));
  EXPECT_EQ(form.lblPreview->text(), "oklch(0.627955 0.257683 29.2339)");
  EXPECT_TRUE(form.lblError->text().isEmpty());
  EXPECT_TRUE(form.btnOk->isEnabled());
  // Two moves bring the new entry to the front of the three: tw, one, two. There Up is disabled,
  // as the user's formats cannot move in among the built-in ones.
  QTest::mouseClick(form.btnUp, Qt::LeftButton);
  QTest::mouseClick(form.btnUp, Qt::LeftButton);
  EXPECT_FALSE(form.btnUp->isEnabled());  // first of the user's own
  ASSERT_EQ(form.Formats().size(), 3u);
  EXPECT_EQ(form.Formats()[0].Name, "tw");
  EXPECT_EQ(form.Formats()[1].Name, "one");
  // Down gives one, tw, two. Removing tw then leaves one, two, and the selection falls on the
  // entry that moved up into its place.
  QTest::mouseClick(form.btnDown, Qt::LeftButton);
  EXPECT_EQ(form.Formats()[1].Name, "tw");
  QTest::mouseClick(form.btnRemove, Qt::LeftButton);
  ASSERT_EQ(form.Formats().size(), 2u);
  EXPECT_EQ(form.Formats()[1].Name, "two");
  EXPECT_EQ(form.edtName->text(), "two");  // the next one is selected
}

// All rows retype the same entry, the user's first, which is selected when the dialog opens. That
// is why the name "two" clashes with the other format.
TEST_F(CopyFormatsFormTest, ABrokenEntrySaysWhyAndCannotBeSaved) {
  TCopyFormatsForm form(nullptr, user, RGB(1, 2, 3), 100);
  form.show();
  const struct {
    const char* name;
    const char* templ;
    const char* why;
  } cases[] = {
      {"two", "%r", "another format is named \"two\""},
      {"hex", "%r", "\"hex\" is a built-in format"},
      {"x", "rgb(r, g, b)", "the template holds no placeholder (%r, %hex, %oklch, ...)"},
      {"x", "%r %zz", "no placeholder is named \"%zz\""},
  };
  for (const auto& c : cases) {
    // Name and template are both replaced before the error is read, because the new name beside
    // the old template may give another message in between.
    Retype(form.edtName, QString::fromLatin1(c.name));
    Retype(form.edtTemplate, QString::fromLatin1(c.templ));
    EXPECT_EQ(form.lblError->text().toStdString(), c.why);
    EXPECT_FALSE(form.btnOk->isEnabled());
  }
  // Selecting another entry still names the broken one.
  form.lstFormats->setCurrentRow(form.lstFormats->count() - 1);
  EXPECT_EQ(form.lblError->text().toStdString(), "x: no placeholder is named \"%zz\"");
  // Back to the broken entry, second from the end. With the color (1, 2, 3) the repaired template
  // %r-%g gives 1-2.
  form.lstFormats->setCurrentRow(form.lstFormats->count() - 2);
  Retype(form.edtTemplate, QStringLiteral("%r-%g"));
  EXPECT_TRUE(form.lblError->text().isEmpty());
  EXPECT_TRUE(form.btnOk->isEnabled());
  EXPECT_EQ(form.lblPreview->text(), "1-2");
}

TEST_F(CopyFormatsFormTest, KeptInTheSettingsFile) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("Tintora.ini"));
  {
    TIniFile ini(file);
    // The spaces around the placeholder belong to the template and have to survive the file; a
    // reader that trimmed the value would change what is copied.
    StoreUserCopyFormats(ini, {{"tw", " %oklch "}});
    ini.UpdateFile();
  }
  // Read through a new TIniFile, so the result comes from the disk and not from the object that
  // stored it. The scope above has ended by then.
  const TCopyTemplates read = LoadUserCopyFormats(TIniFile(file));
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].Template, " %oklch ");
  // The user's formats follow the built-in ones in the full list, so the last entry is the one
  // just read.
  EXPECT_EQ(CopyFormatList(read).back().Text(ColorValueOf(RGB(0, 0, 0)), 100), " oklch(0% 0 0) ");
}

// From the swatch's menu: OK saves the formats to the settings file at once.
TEST_F(CopyFormatsFormTest, OpenedFromTheCopyMenuAndSavedAtOnce) {
  QTemporaryDir dir;
  TfrmMain form(dir.path());
  bool seen = false;
  // Queued before the menu entry is triggered, because the trigger does not return while the modal
  // dialog is open. The timer fires inside the dialog's own event loop and finds it as the active
  // modal widget.
  QTimer::singleShot(0, [&seen] {
    auto* dialog = qobject_cast<TCopyFormatsForm*>(QApplication::activeModalWidget());
    // A failed ASSERT leaves only this lambda, not the test. The flag set after it tells the test
    // whether the dialog was really worked.
    ASSERT_NE(dialog, nullptr);
    seen = true;
    dialog->btnAdd->click();
    Retype(dialog->edtName, QStringLiteral("tw"));
    Retype(dialog->edtTemplate, QStringLiteral("%oklch"));
    dialog->btnOk->click();
  });
  form.PreviewPopup->CopyFormats1->trigger();
  ASSERT_TRUE(seen);
  ASSERT_EQ(form.UserCopyFormats.size(), 1u);
  EXPECT_EQ(form.UserCopyFormats[0].Name, "tw");
  // Read while the main window is still open, which shows that OK itself writes the file and not
  // the closing of the window.
  const TIniFile ini(form.IniFileName);
  EXPECT_EQ(ini.ReadString(QStringLiteral("Copy Formats"), QStringLiteral("Name1"), QString()), "tw");
  // Entries are numbered from 1, and the template is stored inside quotes, which ReadString hands
  // back as they stand.
  EXPECT_EQ(ini.ReadString(QStringLiteral("Copy Formats"), QStringLiteral("Template1"), QString()), "\"%oklch\"");
}

TEST_F(CopyFormatsFormTest, OpensCentredOnTheWindowListingEveryPlaceholderWithItsErrorInRed) {
  QTemporaryDir dir;
  TfrmMain form(dir.path());
  form.move(200, 150);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QPoint offset;
  QString help;
  QColor errorInk, window;
  // The values are copied out while the dialog is open and checked after it has closed, when its
  // labels can no longer be relied on.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<TCopyFormatsForm*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    offset = dialog->frameGeometry().center() - form.frameGeometry().center();
    // Later split at white space and searched by whole words, so %c does not count as listed just
    // because %cieL is.
    help = dialog->findChild<QLabel*>(QStringLiteral("lblPlaceholders"))->text();
    errorInk = dialog->lblError->palette().color(QPalette::WindowText);
    window = dialog->lblError->palette().color(QPalette::Window);
    dialog->reject();
  });
  form.PreviewPopup->CopyFormats1->trigger();
  // Centres are whole pixels, so odd and even sizes can differ a little; two pixels are allowed
  // for that.
  EXPECT_LE(std::abs(offset.x()), 2);
  EXPECT_LE(std::abs(offset.y()), 2);
  // Every placeholder a template takes, as the README lists them.
  for (const char* p : {"%r", "%g", "%b", "%hex", "%name", "%hslH", "%hsvV", "%c", "%k", "%cieL", "%cieX", "%cieZ",
                        "%cieC", "%cieH", "%lab", "%labB", "%lch", "%lchH", "%oklab", "%oklabB", "%oklch", "%oklchH",
                        "%hwb", "%hwbB", "%p3", "%p3B"})
    EXPECT_TRUE(help.split(QRegularExpression(QStringLiteral("\\s+"))).contains(QString::fromLatin1(p))) << p;
  // Red, and readable.
  EXPECT_GT(errorInk.red(), 2 * std::max(errorInk.green(), errorInk.blue()));
  // The ink is measured against the label's own window color, with the AA limit for normal text.
  // Both are rebuilt as TColor, the type ContrastRatio is given elsewhere in these tests.
  EXPECT_GE(ContrastRatio(RGB(errorInk.red(), errorInk.green(), errorInk.blue()),
                          RGB(window.red(), window.green(), window.blue())),
            4.5);
}

}  // namespace
