// The Web Colors page's palettes: the drop-down lists the GIMP, Inkscape and Krita
// palette folders only when first used, a chosen palette fills the grid with its
// names as hints and scrolls when long, "Open palette file..." reads any palette,
// and the choice survives a restart (or falls back quietly when the file is gone).
#include <QDir>
#include <QFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "FakeDialogs.h"
#include "TestFiles.h"
#include "app/MainForm.h"
#include "app/WebColorsPage.h"
#include "swatches/mbColorPalette.h"
#include "swatches/mbColorPreview.h"

namespace {

// Palette folders of a made-up user and system, through the XDG variables.
struct WebColorsPalettes : ::testing::Test {
  // The tests reach this through "->": a name put in openNames is what the next open dialog
  // returns, and error messages collect in errors instead of stopping the run.
  ScopedFakeDialogs dialogs;
  QTemporaryDir dir;
  // These initialisers run when the fixture is built, before SetUp overwrites the variables, so
  // they hold the values TearDown puts back.
  QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME"), oldData = qgetenv("XDG_DATA_HOME"),
             oldDirs = qgetenv("XDG_DATA_DIRS");

  // The folder tree here fixes the lists the tests expect. Adding, renaming or moving a .gpl file
  // changes entry counts and the indexes used further down, such as 1 for Mine and 5 for Bears.
  void SetUp() override {
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath("config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath("data")));
    // XDG_DATA_DIRS is a colon-separated list in order of preference, so sys1's Bears is expected
    // ahead of sys2's Tango Icons.
    qputenv("XDG_DATA_DIRS", QFile::encodeName(dir.filePath("sys1") + ":" + dir.filePath("sys2")));
    Put("config/GIMP/2.10/palettes/Mine.gpl", "GIMP Palette\n255 0 0\tMy Red\n0 0 255\n");
    Put("config/GIMP/2.8/palettes/Old.gpl", "GIMP Palette\n1 1 1\n");
    Put("config/inkscape/palettes/ink.gpl", "GIMP Palette\n2 2 2\n");
    Put("data/krita/palettes/k.gpl", "GIMP Palette\n3 3 3\n");
    Put("sys1/gimp/2.0/palettes/Bears.gpl", "GIMP Palette\n8 8 8\tgrey3\n");
    Put("sys1/gimp/2.0/palettes/notes.txt", "no palette");
    Put("sys2/inkscape/palettes/Tango_Icons.gpl", "GIMP Palette\n4 4 4\n");
  }
  void TearDown() override {
    qputenv("XDG_CONFIG_HOME", oldConfig);
    qputenv("XDG_DATA_HOME", oldData);
    qputenv("XDG_DATA_DIRS", oldDirs);
  }
  // The name is relative to the temporary folder. Missing parent folders are made first, because
  // opening a file for writing does not create them.
  void Put(const QString& name, const QByteArray& text) {
    QDir().mkpath(QFileInfo(dir.filePath(name)).absolutePath());
    WriteFile(dir.filePath(name), text);
  }
  static QStringList Entries(const TWebColorsPage& page) {
    QStringList out;
    for (int i = 0; i < page.cmbPalette->count(); ++i) out << page.cmbPalette->itemText(i);
    return out;
  }
  // Qt emits activated when the user picks an entry, not when code calls setCurrentIndex. Emitting
  // it by hand runs the page's handler but leaves the box's own index alone, so a changed
  // currentText afterwards is the page's doing.
  static void Choose(TWebColorsPage& page, int index) { emit page.cmbPalette->activated(index); }
  // Centre of cell i in the grid's own coordinates, cells running row by row. With 18-pixel cells
  // and 17 columns, cell 20 is column 3 of row 1, at (63, 27).
  static QPoint Cell(const TWebColorsPage& page, int i) {
    const int size = page.WebCols->CellSize(), cols = page.WebCols->Columns();
    return QPoint((i % cols) * size + size / 2, (i / cols) * size + size / 2);
  }
};

}  // namespace

TEST_F(WebColorsPalettes, ListsTheFoldersOnlyWhenFirstOpenedUsersFirst) {
  TmbColorPreview preview;
  TWebColorsPage page(preview);
  page.AddWebColors();
  // Only regular files are listed: a link to a device and a FIFO named as palettes are not.
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), dir.filePath("sys1/gimp/2.0/palettes/Zero.gpl")));
  // Opening a FIFO for reading normally blocks until a writer appears, and /dev/zero has no end,
  // so a listing that read either one would hang here rather than fail.
  ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("sys1/gimp/2.0/palettes/Pipe.gpl")).constData(), 0600), 0);
  EXPECT_FALSE(page.PalettesListed());
  EXPECT_EQ(Entries(page), (QStringList{"Web-safe colors", "Open palette file..."}));
  page.cmbPalette->showPopup();
  page.cmbPalette->hidePopup();
  EXPECT_TRUE(page.PalettesListed());
  // The user's folders come first, GIMP 2.10 before 2.8, then the system's. An entry is the file
  // name without its ending, underscores shown as spaces, plus the program in brackets; notes.txt
  // is left out and the open entry stays last.
  EXPECT_EQ(Entries(page), (QStringList{"Web-safe colors", "Mine (GIMP)", "Old (GIMP)", "ink (Inkscape)", "k (Krita)",
                                        "Bears (GIMP)", "Tango Icons (Inkscape)", "Open palette file..."}));
  EXPECT_EQ(page.cmbPalette->currentIndex(), 0);
}

TEST_F(WebColorsPalettes, APaletteFillsTheGridAndWebSafeBringsBackTheGridAsItWas) {
  TmbColorPreview preview;
  TWebColorsPage page(preview);
  page.resize(412, 300);
  page.AddWebColors();
  page.show();
  // Taken before a palette has been chosen, to be compared once the web-safe grid is back.
  const QRect webSafe = page.WebCols->geometry();
  page.cmbPalette->showPopup();
  page.cmbPalette->hidePopup();
  Choose(page, 1);  // Mine (GIMP)
  EXPECT_EQ(page.PaletteFile(), dir.filePath("config/GIMP/2.10/palettes/Mine.gpl"));
  // The strings are decimal TColor values with red in the low byte: 255 0 0 gives 255, and 0 0 255
  // gives 255 * 65536 = 16711680.
  EXPECT_EQ(page.WebCols->Colors(), (QStringList{"255", "16711680"}));
  // A color without a name keeps an empty string, so names and colors still match by index.
  EXPECT_EQ(page.WebCols->ColorNames(), (QStringList{"My Red", ""}));
  for (int i : {0, 1}) {
    QString hint;
    bool handled = false;
    // The last two arguments are filled in by the handler. A carriage return parts the hint's
    // lines, and an unnamed color starts straight with its RGB line instead of an empty one.
    page.WebCols->OnGetHintText(i == 0 ? clRed : clBlue, i, hint, handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(hint, i == 0 ? QStringLiteral("My Red\rRGB(255, 0, 0)\rHex: FF0000")
                           : QStringLiteral("RGB(0, 0, 255)\rHex: 0000FF"));
  }
  EXPECT_EQ(page.WebCols->Height(), 18);  // one row
  QTest::mousePress(page.WebCols, Qt::LeftButton, {}, Cell(page, 1));
  // Checked between press and release: the preview has to take the color as soon as the button
  // goes down.
  EXPECT_EQ(preview.Color(), RGB(0, 0, 255));
  QTest::mouseRelease(page.WebCols, Qt::LeftButton, {}, Cell(page, 1));

  Choose(page, 0);
  EXPECT_TRUE(page.PaletteFile().isEmpty());
  // Six steps for each of three channels: 6 * 6 * 6 = 216.
  EXPECT_EQ(page.WebCols->Colors().size(), 216);
  EXPECT_TRUE(page.WebCols->ColorNames().isEmpty());
  EXPECT_EQ(page.WebCols->geometry(), webSafe);
  EXPECT_EQ(page.WebCols->SelectedCell(), -1);
}

TEST_F(WebColorsPalettes, LongPalettesScrollAndFilesOpenFromTheLastEntry) {
  QByteArray text = "GIMP Palette\n";
  // The modulo keeps red within a byte, so the 600 lines hold 256 different colors. The count of
  // 600 expected below means repeats keep their own cells.
  for (int i = 0; i < 600; ++i) text += QByteArray::number(i % 256) + " 0 0\n";
  Put("long.gpl", text);
  Put("broken.gpl", "GIMP Palette\n1 2\n");
  TmbColorPreview preview;
  TWebColorsPage page(preview);
  page.resize(412, 300);
  page.AddWebColors();
  page.show();

  // The name must be queued before Choose, since the dialog is asked for while the signal is being
  // handled. With the queue empty the dialog counts as cancelled, which the end of this test uses.
  dialogs->openNames.enqueue(dir.filePath("long.gpl"));
  Choose(page, page.cmbPalette->count() - 1);
  EXPECT_EQ(page.WebCols->Colors().size(), 600);
  EXPECT_EQ(page.cmbPalette->currentText(), "long");
  // Rows beyond the area scroll; the scroll bar's width comes off whole cells.
  EXPECT_EQ(page.WebCols->Columns(), 17);
  // The division rounds up to whole rows: 616 / 17 gives 36 rows, 648 pixels in a page 300 high.
  EXPECT_EQ(page.WebCols->Height(), (600 + 16) / 17 * 18);
  EXPECT_GT(page.scrWebCols->verticalScrollBar()->maximum(), 0);
  // Selecting the last cell shows it.
  page.WebCols->SetSelectedCell(599);
  EXPECT_EQ(page.scrWebCols->verticalScrollBar()->value(), page.scrWebCols->verticalScrollBar()->maximum());

  // A damaged file: the error names it, grid and drop-down stay.
  dialogs->openNames.enqueue(dir.filePath("broken.gpl"));
  Choose(page, page.cmbPalette->count() - 1);
  ASSERT_EQ(dialogs->errors.size(), 1);
  EXPECT_TRUE(dialogs->errors[0].contains("broken.gpl")) << dialogs->errors[0].toStdString();
  EXPECT_TRUE(dialogs->errors[0].contains("line 2")) << dialogs->errors[0].toStdString();
  EXPECT_EQ(page.WebCols->Colors().size(), 600);
  EXPECT_EQ(page.cmbPalette->currentText(), "long");
  // A cancelled dialog leaves it all too.
  Choose(page, page.cmbPalette->count() - 1);
  EXPECT_EQ(page.cmbPalette->currentText(), "long");
}

TEST_F(WebColorsPalettes, TheChosenPaletteAndCellSurviveARestartAndAGoneOneFallsBack) {
  const QString app = dir.filePath("app");
  QDir().mkpath(app);
  const QString bears = dir.filePath("sys1/gimp/2.0/palettes/Bears.gpl");
  // Written before the form exists, as the form reads it while starting. Color is a cell index,
  // not a color value: the palette's one color is 8 8 8, yet cell 0 is expected to be selected.
  Put("app/Tintora.ini", "[Web Colors]\nPalette=" + QFile::encodeName(bears) + "\nColor=0\n");
  {
    TfrmMain form(app);
    EXPECT_FALSE(form.shWebCols->PalettesListed());  // nothing listed at start-up
    EXPECT_EQ(form.shWebCols->PaletteFile(), bears);
    EXPECT_EQ(form.shWebCols->WebCols->SelectedCell(), 0);
    // The program's name is missing until the folders have been listed, because the palette was
    // opened by its path alone.
    EXPECT_EQ(form.shWebCols->cmbPalette->currentText(), "Bears");
    // Listed later, it takes its place among the system's palettes.
    form.shWebCols->cmbPalette->showPopup();
    form.shWebCols->cmbPalette->hidePopup();
    EXPECT_EQ(form.shWebCols->cmbPalette->currentText(), "Bears (GIMP)");
    // Web-safe is 0, the user's four palettes are 1 to 4, and Bears follows at 5. The count of 8
    // shows that the restored entry was replaced, not listed a second time.
    EXPECT_EQ(form.shWebCols->cmbPalette->currentIndex(), 5);
    EXPECT_EQ(form.shWebCols->cmbPalette->count(), 8);
    form.close();
  }
  EXPECT_TRUE(ReadFile(app + "/Tintora.ini").contains("Palette=" + QFile::encodeName(bears)));

  // Removed between the two forms, so the saved path points to nothing when the second one starts.
  QFile::remove(bears);
  {
    TfrmMain form(app);
    EXPECT_TRUE(form.shWebCols->PaletteFile().isEmpty());
    EXPECT_EQ(form.shWebCols->WebCols->Colors().size(), 216);
    EXPECT_EQ(form.shWebCols->cmbPalette->currentIndex(), 0);
    form.close();
  }
  EXPECT_TRUE(dialogs->errors.isEmpty()) << dialogs->errors.join('\n').toStdString();
  // The empty value shows that the file was written anew, since the path of the first run would
  // otherwise still stand there.
  EXPECT_TRUE(ReadFile(app + "/Tintora.ini").contains("Palette=\n"));
}
