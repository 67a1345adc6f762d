// The settings file as the main window reads and writes it: every key round-trips,
// a first save lays keys out in save order, and no broken file stops the start.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <array>

#include "app/AppPaths.h"
#include "app/CMYKMixerPage.h"
#include "app/ContrastPage.h"
#include "app/OkLchPage.h"
#include "app/SchemesPage.h"
#include "app/HSLRingPage.h"
#include "app/WebColorsPage.h"
#include "app/ImagePickerPage.h"
#include "app/HistoryKeeper.h"
#include "app/MainForm.h"
#include "app/RGBBoxPage.h"
#include "app/RepositoryPage.h"
#include "app/SLHBoxPage.h"
#include "app/SettingsForm.h"
#include "core/IniDocument.h"
#include "grab/mbDeskPickerButton.h"
#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "platform/PageControl.h"
#include "pickers/SLHColorPicker.h"
#include "pickers/HSLRingPicker.h"
#include "swatches/mbColorPalette.h"
#include "pickers/BAxisColorPicker.h"
#include "pickers/GAxisColorPicker.h"
#include "pickers/RAxisColorPicker.h"
#include "swatches/mbColorPreview.h"

namespace {

// Runs the main window against a settings file in a temporary folder and compares its widgets, the
// text it saves and the errors it reports. Most tests write ini text, construct TfrmMain, which
// takes its settings from the file, and check the result; close() writes the file, so the saved
// text is read only after it. One key table supplies both the expected save order and the
// round-trip values. Error messages go into a list owned by the fixture instead of onto the
// screen, so a test can demand none or exactly one. Two tests without the fixture check which
// folders the program picks for its files.
struct RecordingDialogs : TDialogs {
  QStringList* errors;
  explicit RecordingDialogs(QStringList* e) : errors(e) {}
  void ShowError(QWidget*, const QString& Text) override { errors->append(Text); }
};

// Every key in the order a save writes it, with a value other than its default that
// a save writes back unchanged. Pos values reverse the pages; "@" is the test folder.
struct TKey {
  // The table holds plain char pointers to literals; TIniDocument gets these two as they are,
  // while the value first passes through Value().
  const char* section;
  const char* key;
  // An "@" here is replaced by the temporary folder's path, which is known only at run time.
  const char* value;
};
// Rows follow the time of writing, not the final layout: Active and Repo come last, yet belong to
// [Settings], the first section. Colors hold red in the low byte: 33023 is 0x0080FF, so red 255,
// green 128, blue 0, shown as #ff8000. Nine pages get Pos 8 down to 0, while Contrast, OKLCH and
// Schemes stay at 9, 10 and 11. A new key must be added at the point where the save writes it, or
// the order test fails.
const TKey kSaveOrder[] = {
    {"Settings", "Left", "40"},
    {"Settings", "Top", "50"},
    {"Settings", "Color", "33023"},
    {"Settings", "Opacity", "45"},
    {"Settings", "FollowColor", "0"},  // pages keep their own numbers
    {"Settings", "ShowLoupe", "0"},
    {"Settings", "KeepHistory", "1"},
    {"Settings", "HistorySize", "40"},
    {"Settings", "NameKeptColors", "1"},
    {"Settings", "ConfirmKeep", "0"},
    {"Settings", "CopyAfterPick", "rgb(r, g, b)"},
    {"SLH Box", "S", "120"},
    {"SLH Box", "L", "60"},
    {"SLH Box", "H", "200"},
    {"SLH Box", "Visible", "0"},
    {"SLH Box", "Pos", "8"},
    {"RGB Box", "RBox R", "10"},
    {"RGB Box", "RBox G", "20"},
    {"RGB Box", "RBox B", "30"},
    {"RGB Box", "GBox R", "40"},
    {"RGB Box", "GBox G", "50"},
    {"RGB Box", "GBox B", "60"},
    {"RGB Box", "BBox R", "70"},
    {"RGB Box", "BBox G", "80"},
    {"RGB Box", "BBox B", "90"},
    {"RGB Box", "Type", "2"},
    {"RGB Box", "Visible", "1"},
    {"RGB Box", "Pos", "7"},
    {"Hexa Picker", "Intensity", "30"},
    {"Hexa Picker", "Color", "255"},
    {"Hexa Picker", "Visible", "0"},
    {"Hexa Picker", "Pos", "6"},
    {"HSL Ring", "H", "300"},
    {"HSL Ring", "S", "150"},
    {"HSL Ring", "L", "100"},
    {"HSL Ring", "Visible", "1"},
    {"HSL Ring", "Pos", "5"},
    {"HSV Circle", "H", "250"},
    {"HSV Circle", "S", "180"},
    {"HSV Circle", "V", "90"},
    {"HSV Circle", "Visible", "1"},
    {"HSV Circle", "Pos", "4"},
    {"Image Picker", "Visible", "0"},
    {"Image Picker", "Pos", "3"},
    {"Web Colors", "Color", "17"},
    {"Web Colors", "Visible", "1"},
    {"Web Colors", "Pos", "2"},
    {"CMYK Mixer", "C", "11"},
    {"CMYK Mixer", "M", "22"},
    {"CMYK Mixer", "Y", "33"},
    {"CMYK Mixer", "K", "44"},
    {"CMYK Mixer", "Visible", "1"},
    {"CMYK Mixer", "Pos", "1"},
    {"Repository", "Visible", "1"},
    {"Repository", "Pos", "0"},
    {"Contrast", "Background", "8421504"},
    {"Contrast", "Visible", "0"},
    {"Contrast", "Pos", "9"},
    {"OKLCH", "L", "45.50"},
    {"OKLCH", "C", "0.123"},
    {"OKLCH", "H", "250.5"},
    {"OKLCH", "Visible", "0"},
    {"OKLCH", "Pos", "10"},
    {"Schemes", "Harmony", "4"},
    {"Schemes", "HueShift", "1"},
    {"Schemes", "MixSpace", "2"},
    {"Schemes", "MixSteps", "9"},
    {"Schemes", "MixColor", "65280"},
    {"Schemes", "RampName", "brand-blue"},
    {"Schemes", "Visible", "1"},
    {"Schemes", "Pos", "11"},
    {"Settings", "Active", "2"},
    {"Settings", "Repo", "@/colors/mine.cls"},
};

struct SettingsFileTest : ::testing::Test {
  // The recording dialogs keep a raw pointer to this list, so it has to outlive them; TearDown
  // takes them out before the fixture's members are destroyed.
  QStringList errors;
  std::unique_ptr<TDialogs> previous;
  QTemporaryDir dir;
  // Built from dir, so it must stay declared after it: members are initialized in order of
  // declaration.
  QString iniPath = QDir(dir.path()).filePath(QStringLiteral("Tintora.ini"));

  // SetDialogs hands back the dialogs in use until now, which are kept so that TearDown can
  // restore them for other tests in the same process.
  void SetUp() override { previous = SetDialogs(std::make_unique<RecordingDialogs>(&errors)); }
  void TearDown() override { SetDialogs(std::move(previous)); }

  // Replaces the whole file, so nothing from an earlier window in the same test remains. A failed
  // ASSERT leaves only this helper, not the calling test. The text reaches the disk when f is
  // destroyed at the end, before any window reads it.
  void WriteIni(const QByteArray& text) {
    QFile f(iniPath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
  }
  // Gives an empty array for a missing or unreadable file as well as for an empty one, so callers
  // compare with text that must be present.
  QByteArray ReadIni() {
    QFile f(iniPath);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Expands a table value for this run: "@/colors/mine.cls" becomes the temporary folder's path
  // followed by /colors/mine.cls; values without "@" come back unchanged.
  std::string Value(const char* text) {
    return QString::fromLatin1(text).replace(QLatin1Char('@'), dir.path()).toStdString();
  }
  // Lists the tabs in page order, hidden ones included: a page stored with Visible=0 still appears
  // and still takes up an index.
  static QStringList Captions(const TfrmMain& form) {
    QStringList out;
    for (int i = 0; i < form.PageControl->PageCount(); ++i) out << form.PageControl->tabText(i);
    return out;
  }
};

}  // namespace

TEST_F(SettingsFileTest, FirstSaveHoldsEveryKeyInSaveOrder) {
  {
    // There is no file yet, so the window starts with its defaults and the save has to create
    // every section and key itself.
    TfrmMain form(dir.path());
    form.close();
  }
  // Sections in the order they are first written, each with its keys in write order.
  QStringList want;
  // First pass: each section once, at its first appearance in the table. Looking for the name in
  // the list keeps the later Settings rows from adding a second heading.
  QStringList sections;
  for (const TKey& k : kSaveOrder)
    if (!sections.contains(QLatin1String(k.section))) sections << QString::fromLatin1(k.section);
  for (const QString& s : sections) {
    want << QStringLiteral("[%1]").arg(s);
    // Second pass over the whole table for each section, which puts Active and Repo directly after
    // CopyAfterPick. Only "key=" is expected, since default values are not this test's concern.
    for (const TKey& k : kSaveOrder)
      if (s == QLatin1String(k.section)) want << QString::fromLatin1(k.key) + QLatin1Char('=');
  }
  // Blank lines are dropped, so spacing between sections does not matter.
  const QStringList got = QString::fromUtf8(ReadIni()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  // Must be an ASSERT: the loop below indexes both lists with one counter.
  ASSERT_EQ(got.size(), want.size()) << ReadIni().constData();
  for (int i = 0; i < got.size(); ++i) EXPECT_TRUE(got[i].startsWith(want[i])) << got[i].toStdString();
  EXPECT_TRUE(got.contains(QStringLiteral("Repo=") + QDir(dir.path()).filePath(QStringLiteral("default.cls"))));
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(SettingsFileTest, EveryValueComesBackAfterARestart) {
  // Building the text with TIniDocument gives it the layout that a save produces, which is what
  // lets the file be compared byte for byte after closing.
  TIniDocument written;
  for (const TKey& k : kSaveOrder) written.SetValue(k.section, k.key, Value(k.value));
  WriteIni(QByteArray::fromStdString(written.Text()));
  // Only the folder is made here. The repository file inside it must come from the window, as
  // checked further down.
  QDir(dir.path()).mkdir(QStringLiteral("colors"));
  {
    TfrmMain form(dir.path());
    // The raw number and the two labels are checked separately, so a swapped red and blue would
    // show in the hex text even if the number survived.
    EXPECT_EQ(form.ColorPreview->Color(), 33023);
    EXPECT_EQ(form.lblHex->text(), QStringLiteral("Hex: #ff8000"));
    EXPECT_EQ(form.lblOpacity->text(), QStringLiteral("Opacity: 45%"));
    EXPECT_EQ(Captions(form).first(), QStringLiteral("Repository"));
    EXPECT_EQ(Captions(form)[8], QStringLiteral("SLH Box"));
    EXPECT_EQ(form.shContrast->Background(), 8421504);
    // The file holds lightness as a percentage, the page as a fraction: 45.50 becomes 0.455.
    // Chroma and hue are taken over unscaled.
    EXPECT_DOUBLE_EQ(form.shOKLCH->Lch().L, 0.455);
    EXPECT_DOUBLE_EQ(form.shOKLCH->Lch().C, 0.123);
    EXPECT_DOUBLE_EQ(form.shOKLCH->Lch().H, 250.5);
    EXPECT_EQ(form.shSchemes->cmbHarmony->currentIndex(), 4);
    EXPECT_TRUE(form.shSchemes->cbHueShift->isChecked());
    EXPECT_EQ(form.shSchemes->cmbMixSpace->currentIndex(), 2);
    EXPECT_EQ(form.shSchemes->sedtMixSteps->value(), 9);
    EXPECT_EQ(form.shSchemes->SecondColor(), RGB(0, 255, 0));
    EXPECT_EQ(form.shSchemes->RampName(), QStringLiteral("brand-blue"));
    // Active is an index into the reordered pages: place 2 is Web Colors here, though by default
    // it is Hexa Picker.
    EXPECT_EQ(form.PageControl->ActivePageIndex(), 2);
    EXPECT_EQ(form.shCMYK->lblK->text(), QStringLiteral("Black: 44"));
    form.close();
  }
  // Rewritten in place: the same text comes back.
  EXPECT_EQ(ReadIni(), QByteArray::fromStdString(written.Text()));
  EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath(QStringLiteral("colors/mine.cls"))));
  {
    // And a start from the rewritten file restores the same window.
    TfrmMain again(dir.path());
    EXPECT_EQ(again.pos(), QPoint(40, 50));
    EXPECT_FALSE(again.PageControl->TabVisible(again.shImagePicker));
    EXPECT_TRUE(again.PageControl->TabVisible(again.shRepository));
    EXPECT_FALSE(again.PageControl->TabVisible(again.shContrast));
    EXPECT_FALSE(again.PageControl->TabVisible(again.shOKLCH));
    // One ShowLoupe key governs both eyedroppers, the main window's and the one on the Contrast
    // page.
    EXPECT_FALSE(again.btnGrab->ShowLoupe());
    EXPECT_FALSE(again.shContrast->btnGrabBackground->ShowLoupe());
    EXPECT_EQ(again.History->Capacity(), 40);
    EXPECT_TRUE(again.shRepository->NameKeptColors);
    EXPECT_FALSE(again.shRepository->ConfirmKeep);
    EXPECT_EQ(again.CopyAfterPick, QStringLiteral("rgb(r, g, b)"));
    const TSLHColorPicker& slh = *again.shSLHBox->SLHBox;
    // The extra parentheses are needed because the preprocessor would split the macro's arguments
    // at the commas inside the braces.
    EXPECT_EQ((std::array{slh.Saturation(), slh.Luminance(), slh.Hue()}), (std::array{120, 60, 200}));
  }
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// The program makes a page only when its tab is first shown: the page then takes its
// settings as it would have at start-up, showing it changes no current color, and a
// page never made leaves its keys in the file as they were.
TEST_F(SettingsFileTest, PagesMadeWhenShownTakeTheirSettingsAndLeaveTheFileAsItWas) {
  TIniDocument written;
  for (const TKey& k : kSaveOrder) written.SetValue(k.section, k.key, Value(k.value));
  WriteIni(QByteArray::fromStdString(written.Text()));
  QDir(dir.path()).mkdir(QStringLiteral("colors"));
  {
    // In this mode a page pointer stays null until its tab is first shown; the constructor calls
    // in the other tests rely on every page they touch existing at once.
    TfrmMain form(dir.path(), nullptr, TfrmMain::pmWhenShown);
    EXPECT_EQ(form.PageControl->ActivePage(), form.shWebCols);  // the stored active page
    EXPECT_EQ(form.shHSLRing, nullptr);
    EXPECT_EQ(form.shContrast, nullptr);
    EXPECT_EQ(form.shHexaPicker, nullptr);
    EXPECT_NE(form.shRepository, nullptr);  // Keep Color needs it on any page
    EXPECT_EQ(form.shWebCols->WebCols->SelectedCell(), 17);
    // PageTab finds a tab by the page's name even while the page is unmade, so visibility and
    // position can be checked without creating it.
    EXPECT_FALSE(form.PageControl->TabVisible(form.PageTab(QStringLiteral("shContrast"))));
    EXPECT_EQ(form.PageControl->PageIndex(form.PageTab(QStringLiteral("shHSLRing"))), 5);

    // Activating the tab is what makes the page, so the pointer that was null above must be set as
    // soon as the call returns.
    form.PageControl->SetActivePage(form.PageTab(QStringLiteral("shHSLRing")));
    ASSERT_NE(form.shHSLRing, nullptr);
    const THSLRingPicker& ring = *form.shHSLRing->HSLRing;
    EXPECT_EQ((std::array{ring.Hue(), ring.Saturation(), ring.Luminance()}), (std::array{300, 150, 100}));
    // The new page must fill its tab at once, without waiting for a later resize.
    EXPECT_EQ(form.shHSLRing->geometry(), form.PageTab(QStringLiteral("shHSLRing"))->rect());
    // Once made, the page itself is what ActivePage returns and PageIndex accepts, and it keeps
    // the place its tab had.
    EXPECT_EQ(form.PageControl->ActivePage(), form.shHSLRing);
    EXPECT_EQ(form.PageControl->PageIndex(form.shHSLRing), 5);
    // Loading 300, 150, 100 into the ring must not count as choosing a color, so the stored
    // current color stays.
    EXPECT_EQ(form.ColorPreview->Color(), 33023);
    // Without this the save would write Active=5, and the comparison with the original text would
    // fail.
    form.PageControl->SetActivePage(form.shWebCols);  // the stored active page again
    form.close();
  }
  // Covers the keys of pages that were never made: they have no widgets to read from, so their
  // stored values must survive the save untouched.
  EXPECT_EQ(ReadIni().toStdString(), written.Text());
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(SettingsFileTest, ExamplesOfStoredPagesAndActivePage) {
  // With no Pos keys the default order holds, and counting from 0 the ninth page is Repository.
  WriteIni("[Settings]\nActive=8\n");
  {
    TfrmMain form(dir.path());
    EXPECT_EQ(form.PageControl->ActivePage(), form.shRepository);
  }
  // The first page moves to place 8 and the eight after it move up by one. Contrast, OKLCH and
  // Schemes have no Pos and keep places 9 to 11.
  WriteIni(
      "[SLH Box]\nPos=8\n[RGB Box]\nPos=0\n[Hexa Picker]\nPos=1\n[HSL Ring]\nPos=2\n[HSV Circle]\nPos=3\n"
      "[Image Picker]\nPos=4\n[Web Colors]\nPos=5\n[CMYK Mixer]\nPos=6\n[Repository]\nPos=7\n");
  TfrmMain form(dir.path());
  EXPECT_EQ(Captions(form), (QStringList{"RGB Box", "Hexa Picker", "HSL Ring", "HSV Circle", "Image Picker",
                                         "Web Colors", "CMYK Mixer", "Repository", "SLH Box", "Contrast", "OKLCH", "Schemes"}));
}

TEST_F(SettingsFileTest, BrokenFilesNeverStopTheStart) {
  const QStringList initial{"SLH Box",      "RGB Box",    "Hexa Picker", "HSL Ring",  "HSV Circle",
                            "Image Picker", "Web Colors", "CMYK Mixer",  "Repository", "Contrast", "OKLCH", "Schemes"};
  QByteArray garbage;
  // Repeatable noise: 131 is odd, so each run of 256 steps yields every byte value once, and 4096
  // bytes hold each 16 times, NUL, line ends and brackets included. It starts 7, 138, 13.
  for (int i = 0; i < 4096; ++i) garbage += char((i * 131 + 7) & 0xFF);
  // Each row pairs a file with the state expected after loading it. Opacity is brought into range
  // (500 gives 100, -4 gives 0), an Active of 42 or -1 gives page 0, and the colors "0x" and "red"
  // give 0. Visible=42 and Visible=yes leave the page shown.
  struct Case {
    const char* name;
    // The row with NUL bytes passes its length, since a conversion from the literal alone would
    // stop at the first NUL: 11 + 10 + 4 + 10 + 10 = 45 bytes.
    QByteArray text;
    int color, opacity, active;
    bool slhVisible;
    // Stored places out of range go to an end, but pages placed later can still push them along.
    // SLH Box with Pos=2147483647 ends at index 10, because Schemes, handled after it, takes its
    // default place 11.
    QStringList captions;
  } cases[] = {
      {"binary garbage", garbage, 0, 100, 0, true, initial},
      {"absurd numbers",
       "[Settings]\nLeft=-99999\nTop=99999999\nColor=0x\nOpacity=500\nActive=42\n"
       "[SLH Box]\nVisible=42\nPos=-3\n[Repository]\nPos=99\n",
       // The repository goes last; the pages after it take their default places.
       0, 100, 0, true,
       QStringList{"SLH Box", "RGB Box", "Hexa Picker", "HSL Ring", "HSV Circle", "Image Picker", "Web Colors",
                   "CMYK Mixer", "Contrast", "OKLCH", "Repository", "Schemes"}},
      {"negative and text", "[Settings]\nOpacity=-4\nActive=-1\nColor=red\n[SLH Box]\nVisible=yes\n", 0, 0, 0,
       true, initial},
      {"nul bytes and lone CRs", QByteArray("[Settings]\rColor=255\r\0\0\0\r[SLH Box]\rVisible=0\r", 45), 255, 100,
       0, false, initial},
      {"moves past the end", "[SLH Box]\nPos=2147483647\n[RGB Box]\nPos=-2147483648\n", 0, 100, 0, true,
       // The pages after them still take their default places.
       QStringList{"RGB Box", "Hexa Picker", "HSL Ring", "HSV Circle", "Image Picker", "Web Colors",
                   "CMYK Mixer", "Repository", "Contrast", "OKLCH", "SLH Box", "Schemes"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteIni(c.text);
    // A new window for each row, gone before the next file is written, so no state passes between
    // rows.
    TfrmMain form(dir.path());
    EXPECT_EQ(form.ColorPreview->Color(), c.color);
    EXPECT_EQ(form.tbOpacity->value(), c.opacity);
    EXPECT_EQ(form.PageControl->ActivePageIndex(), c.active);
    EXPECT_EQ(form.PageControl->TabVisible(form.shSLHBox), c.slhVisible);
    EXPECT_EQ(Captions(form), c.captions);
    // The window's title bar lies on a screen.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Left=-99999 and Top=99999999 must be pulled back. This checks the top left corner; the next
    // check takes the last pixel column, hence the -1.
    EXPECT_TRUE(screen.contains(form.pos())) << form.pos().x() << "," << form.pos().y();
    EXPECT_TRUE(screen.contains(QPoint(form.x() + form.width() - 1, form.y())));
    EXPECT_EQ(form.RepoFileName, QDir(dir.path()).filePath(QStringLiteral("default.cls")));
  }
  // Checked once for all rows: damaged content falls back to usable values without a message.
  EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(SettingsFileTest, ALargeFileIsReadAndAHugeOneIsReportedAndKept) {
  // Megabytes of comments are still a settings file: its settings count.
  WriteIni(QByteArray("[Settings]\nColor=255\n") + QByteArray(8 << 20, ';'));
  {
    TfrmMain form(dir.path());
    EXPECT_EQ(form.ColorPreview->Color(), clRed);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    form.close();
  }
  // A backup would mean the file had been rejected, so its absence shows that the 8 MiB comment
  // line was accepted on saving too.
  EXPECT_FALSE(QFileInfo::exists(iniPath + ".bak"));

  // The filler alone is one byte over the limit; with the 21 bytes of "[Settings]\nColor=255\n"
  // before it the file has huge + 21 bytes.
  const qint64 huge = TIniFile::MaxFileSize + 1;
  WriteIni(QByteArray("[Settings]\nColor=255\n") + QByteArray(huge, ';'));
  {
    TfrmMain form(dir.path());
    // Nothing is taken from an oversized file, not even the valid Color at its start, so the
    // default black shows.
    EXPECT_EQ(form.ColorPreview->Color(), clBlack);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("too large"))) << errors[0].toStdString();
    form.close();
  }
  // The full size proves that the backup is the user's whole file, not a shortened copy.
  EXPECT_EQ(QFileInfo(iniPath + ".bak").size(), huge + 21);
  // The save then starts a new file from defaults, with Left=10, in place of the oversized one.
  EXPECT_TRUE(ReadIni().startsWith("[Settings]\nLeft=10\n"));
}

TEST_F(SettingsFileTest, AFailedWriteIsShownAndTheWindowStillCloses) {
  // A folder with the file's name makes opening it for writing fail even for root, which removing
  // write permission would not.
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Tintora.ini")));
  TfrmMain form(dir.path());
  errors.clear();  // the unreadable file was reported at the start
  form.show();
  // close() returns true only if the window accepts the close event, so a failed save must not
  // keep the user from leaving.
  EXPECT_TRUE(form.close());
  EXPECT_FALSE(form.isVisible());
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].startsWith(QStringLiteral("Cannot write the settings file"))) << errors[0].toStdString();
}

TEST_F(SettingsFileTest, AnEmptyOrRelativeRepositoryPathIsTakenFromTheProgramFolder) {
  WriteIni("[Settings]\nRepo=\n");
  {
    TfrmMain form(dir.path());
    EXPECT_EQ(form.RepoFileName, QDir(dir.path()).filePath(QStringLiteral("default.cls")));
  }
  // A bare file name is joined to the program folder, not to the current directory, which depends
  // on how the program was started.
  WriteIni("[Settings]\nRepo=mine.cls\n");
  TfrmMain form(dir.path());
  EXPECT_EQ(form.RepoFileName, QDir(dir.path()).filePath(QStringLiteral("mine.cls")));
}

TEST(AppPaths, AWritableProgramFolderKeepsBothFilesElseTheUserFoldersDo) {
  QTemporaryDir dir;
  // Both folders are expected with a trailing slash, which absolutePath() does not add.
  const QString own = QDir(dir.path()).absolutePath() + QLatin1Char('/');
  const TAppPaths portable = ProgramPaths(dir.path());
  EXPECT_EQ(portable.ConfigDir, own);
  EXPECT_EQ(portable.DataDir, own);
  // Finding out whether the folder is writable leaves nothing behind; hidden files are listed too,
  // so a dot file would be noticed.
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());  // the probe is gone

  // This switch is global to the process, so it is turned off again at the end.
  QStandardPaths::setTestModeEnabled(true);  // user folders under a test location
  const TAppPaths installed = ProgramPaths(QStringLiteral("/usr/bin"), false);
  EXPECT_EQ(installed.ConfigDir, QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + '/');
  EXPECT_EQ(installed.DataDir, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + '/');
  // The folders must exist by the time ProgramPaths returns, so that a later save can simply open
  // its file there.
  EXPECT_TRUE(QDir(installed.ConfigDir).exists());
  EXPECT_TRUE(QDir(installed.DataDir).exists());
  // A folder that does not exist cannot hold the files either.
  EXPECT_EQ(ProgramPaths(dir.path() + QStringLiteral("/missing")).ConfigDir, installed.ConfigDir);
  QStandardPaths::setTestModeEnabled(false);
}

// An installed copy keeps its files in the user's folders even where it could write
// beside itself (as root can under /usr); a prefix is "installed" only by the program's
// own share files.
TEST(AppPaths, AnInstalledCopyNeverWritesBesideItsExecutable) {
  struct TLayout {
    // A trailing slash asks for a folder instead of a file.
    const char* ShareFile;  // made under prefix/share ("" for none)
    bool Installed;
  };
  // Either the program's own desktop file or its own share folder marks an installation. Its icon
  // alone does not, nor does another program's desktop file.
  const TLayout layouts[] = {
      {"applications/io.github.tintora.Tintora.desktop", true},
      {"tintora/", true},
      {"", false},
      {"applications/org.other.Program.desktop", false},
      {"icons/hicolor/16x16/apps/io.github.tintora.Tintora.png", false},
  };
  QStandardPaths::setTestModeEnabled(true);
  // Read after test mode is switched on, because the mode changes what writableLocation returns.
  const QString userConfig = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + '/';
  for (const TLayout& l : layouts) {
    QTemporaryDir prefix;
    const QDir root(prefix.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("bin")));
    const QString shareFile = QString::fromLatin1(l.ShareFile);
    if (shareFile.endsWith('/')) {
      ASSERT_TRUE(root.mkpath(QStringLiteral("share/") + shareFile));
    } else if (!shareFile.isEmpty()) {
      const QString path = root.filePath(QStringLiteral("share/") + shareFile);
      // QFile does not create missing folders, so the parent path has to be made first.
      ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
      QFile f(path);
      // Opening for writing is enough to create the file; it stays empty, as only its presence
      // counts.
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString bin = root.filePath(QStringLiteral("bin"));
    EXPECT_EQ(IsInstalledCopy(bin), l.Installed) << l.ShareFile;
    const TAppPaths paths = ProgramPaths(bin);
    // The temporary bin folder is writable in every layout, so only the recognized installation
    // can send the settings to the user's folder.
    EXPECT_EQ(paths.ConfigDir, l.Installed ? userConfig : QDir(bin).absolutePath() + '/') << l.ShareFile;
    // The manual lies in the documentation folder of the prefix, else beside the executable.
    EXPECT_EQ(ManualDir(bin), l.Installed ? root.absoluteFilePath(QStringLiteral("share/doc/tintora")) + '/'
                                          : QDir(bin).absolutePath() + '/')
        << l.ShareFile;
    // Holds for both outcomes: an installed copy writes nothing here, and a portable one removes
    // whatever it used to test the folder.
    EXPECT_TRUE(QDir(bin).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) << l.ShareFile;
  }
  QStandardPaths::setTestModeEnabled(false);
}

TEST_F(SettingsFileTest, ABoxTypeOutsideTheListLeavesTheTypeEmptyAndHidesNoBox) {
  WriteIni("[RGB Box]\nType=5\n");
  TfrmMain form(dir.path());
  // Index -1 is Qt's "no selection", so 5 is not replaced by some valid type.
  EXPECT_EQ(form.shRGBBox->cmbRGBBoxType->currentIndex(), -1);
  EXPECT_TRUE(form.shRGBBox->cmbRGBBoxType->currentText().isEmpty());
  // isHidden() is used because the form is never shown: isVisible() would be false for every box,
  // hidden on purpose or not.
  EXPECT_FALSE(form.shRGBBox->RBox->isHidden());
  EXPECT_FALSE(form.shRGBBox->GBox->isHidden());
  EXPECT_FALSE(form.shRGBBox->BBox->isHidden());
  form.close();
  // The empty choice is saved as -1 rather than the 5 that was read. The leading line break ties
  // the match to the start of a line.
  EXPECT_TRUE(ReadIni().contains("\nType=-1\n"));
}

TEST_F(SettingsFileTest, TheLoupeIsChosenInViewSettingsForEveryEyedropperAndKept) {
  {
    TfrmMain form(dir.path());
    EXPECT_TRUE(form.btnGrab->ShowLoupe()) << "on by default";
    EXPECT_TRUE(form.shContrast->btnGrabBackground->ShowLoupe());
    // Queued before the click below, because that call runs the settings dialog and returns only
    // once it is closed. The dialog's own event loop runs this lambda, and accept() lets the click
    // handler go on.
    QTimer::singleShot(0, &form, [&] {
      EXPECT_TRUE(form.frmSettings->cbShowLoupe->isChecked());
      EXPECT_EQ(form.frmSettings->cbShowLoupe->text(), QStringLiteral("Show a &loupe while grabbing a color"));
      form.frmSettings->cbShowLoupe->setChecked(false);
      form.frmSettings->accept();
    });
    form.btnSettingsClick(nullptr);
    // Accepting the dialog applies the choice at once to both eyedroppers; only the file has to
    // wait for close().
    EXPECT_FALSE(form.btnGrab->ShowLoupe());
    EXPECT_FALSE(form.shContrast->btnGrabBackground->ShowLoupe());
    form.close();
  }
  EXPECT_TRUE(ReadIni().contains("ShowLoupe=0\n")) << ReadIni().constData();
}
