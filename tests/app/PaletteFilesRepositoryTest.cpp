// The repository page and palette files of other programs: importing and adding
// every readable format (damaged files change nothing and say what is wrong), and
// exporting to every writable format chosen by the typed extension or the filter.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUndoStack>

#include "RepositoryFixtures.h"
#include "core/AseFile.h"
#include "core/Exceptions.h"
#include "core/PaletteFormats.h"

namespace {

// The base fixture starts with the colors "mine" (1) and "kept" (2) in both list and file. Values
// reads the numbers in list order, to be compared side by side with Names.
struct PaletteFilesRepository : RepositoryWithTwoColors {
  std::vector<TColor> Values() {
    std::vector<TColor> v;
    for (const TmbColor& c : tree().Colors) v.push_back(c.Value);
    return v;
  }
};

}  // namespace

TEST_F(PaletteFilesRepository, ImportsAGimpPaletteNamingUnnamedColorsAndKeepingBarsOut) {
  const QString gpl = Fixture("warm.gpl",
                              "GIMP Palette\nName: Warm\n#\n255 128   0\tOrange\n 10  20  30\n1 2 3\tA|B\n"
                              "200 100 50\tR\xC3\xB6tlich\n");
  page->ImportColorList(gpl);
  // The color without a name gets its hex code as one. The bar in "A|B" becomes a slash because
  // the repository file separates name and number with a bar.
  EXPECT_EQ(Names(), (QStringList{"Orange", "#0a141e", "A/B", QString::fromUtf8("R\xC3\xB6tlich")}));
  EXPECT_EQ(Values(), (std::vector<TColor>{RGB(255, 128, 0), RGB(10, 20, 30), RGB(1, 2, 3), RGB(200, 100, 50)}));
  // The import is written at once, keeping the old file.
  EXPECT_EQ(ReadFile(repo), "Orange|33023\r\n#0a141e|1971210\r\nA/B|197121\r\nR\xC3\xB6tlich|3302600\r\n");
  EXPECT_EQ(ReadFile(repo + ".bak"), "mine|1\r\nkept|2\r\n");
}

TEST_F(PaletteFilesRepository, DamagedFilesChangeNothingAndSayWhatIsWrong) {
  TPalette two;
  two.Colors = {{"a", 1}, {"b", 2}};
  // A sound file of four blocks: group start, two colors, group end. Cutting 10 bytes takes the
  // 6-byte group end and 4 bytes of the second color, so block 3 claims more than is left. In the
  // short.aco case the length 6 is given explicitly, since the zero bytes would otherwise end the
  // string at once.
  const std::string ase = WritePalette(TPaletteFormat::Ase, two);
  const struct {
    const char* name;
    QByteArray bytes;
    const char* what;
  } cases[] = {
      {"bad.gpl", "GIMP Palette\n0 0 0 ok\n0 0 256 Too blue\n", "line 3: the blue value 256 is outside 0..255"},
      {"word.gpl", "GIMP Palette\n0 zero 0\n", "line 2: \"zero\" is no whole number"},
      {"empty.gpl", "", "the file is empty"},
      {"header.gpl", "GIMP Pallete\n", "line 1: no GIMP palette"},
      {"cut.ase", QByteArray::fromStdString(ase.substr(0, ase.size() - 10)), "block 3 of 4 claims"},
      {"short.aco", QByteArray("\0\1\0\5\0\0", 6), "claims 5 colors"},
      {"table.act", QByteArray(10, 'x'), "needs 768 bytes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = Fixture(QString::fromLatin1(c.name), c.bytes);
    // Both ways in must refuse the file, and their messages differ only in what did not happen.
    for (bool add : {false, true}) {
      try {
        add ? page->AddColorsFromFile(file) : page->ImportColorList(file);
        // Reached only if nothing was thrown. It records the failure without leaving the loop, so
        // the remaining files are still tried.
        ADD_FAILURE() << "no error";
      } catch (const Exception& e) {
        const QString message = QString::fromUtf8(e.what());
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(file))) << e.what();
        EXPECT_TRUE(message.contains(QLatin1String(c.what))) << e.what();
        EXPECT_TRUE(message.contains(add ? QLatin1String("Nothing was added") : QLatin1String("Nothing was imported")))
            << e.what();
      }
    }
    EXPECT_EQ(Names(), (QStringList{"mine", "kept"}));
    // A failed attempt must not leave an undo step that does nothing.
    EXPECT_EQ(page->UndoStack()->count(), 0);
  }
  // Checked after all fourteen attempts, seven files each tried both ways.
  EXPECT_EQ(ReadFile(repo), "mine|1\r\nkept|2\r\n");
}

TEST_F(PaletteFilesRepository, AddFromFileAppendsWritesAndUndoes) {
  TPalette palette;
  palette.Colors = {{"Cyan", RGB(0, 255, 255)}, {"", RGB(1, 1, 1)}};
  const QString ase = Fixture("two.ase", QByteArray::fromStdString(WritePalette(TPaletteFormat::Ase, palette)));
  // The replaced file dialog answers with the queued name, so it has to be queued before the
  // click.
  dialogs->openNames.enqueue(ase);
  page->btnAddFromFileClick(nullptr);
  EXPECT_EQ(Names(), (QStringList{"mine", "kept", "Cyan", "#010101"}));
  EXPECT_EQ(tree().ItemIndex(), 2);  // the first added color
  // Cyan is 255 * 256 + 255 * 65536 = 16776960, and the unnamed color is listed under its hex
  // code.
  EXPECT_EQ(ReadFile(repo), "mine|1\r\nkept|2\r\nCyan|16776960\r\n#010101|65793\r\n");
  EXPECT_FALSE(QFile::exists(repo + ".bak"));  // a plain change, not an import
  page->Undo();
  EXPECT_EQ(Names(), (QStringList{"mine", "kept"}));
  // Undo writes the file as well, not just the list on screen.
  EXPECT_EQ(ReadFile(repo), "mine|1\r\nkept|2\r\n");
  page->Redo();
  EXPECT_EQ(Names().size(), 4);
}

TEST_F(PaletteFilesRepository, ExportsEveryWritableFormatByExtensionOrFilter) {
  // Holds a blank, a two-byte and a three-byte UTF-8 character, which every format below must
  // bring back unchanged.
  const QString unicode = QString::fromUtf8("Gr\xC3\xBCn \xE8\x97\x8D");
  tree().Colors = {{QStringLiteral("Sky Blue"), RGB(0x87, 0xCE, 0xEB)}, {unicode, RGB(0, 128, 0)}};
  tree().UpdateItems();
  // Read after the list was replaced, so the comparison at the end concerns the exports alone.
  const QByteArray repoBefore = ReadFile(repo);
  // A typed extension that is known wins over the filter, in capitals too: b.ASE stays b.ASE.
  // Without an extension the filter's is added, and an unknown one counts as part of the name, so
  // e.txt becomes e.txt.ase. "h.tokens" is accepted as it is, although the filter would write
  // .tokens.json.
  const struct {
    const char* typed;     // the name typed in the dialog
    const char* filter;    // the filter chosen there
    const char* written;   // the file that must appear
  } cases[] = {
      {"a.gpl", "Color Lists (*.cls)", "a.gpl"},
      {"b.ASE", "Color Lists (*.cls)", "b.ASE"},
      {"c", "Photoshop Swatches (*.aco)", "c.aco"},
      {"d", "GIMP Palette (*.gpl)", "d.gpl"},
      {"e.txt", "Adobe Swatch Exchange (*.ase)", "e.txt.ase"},
      {"f.cls", "GIMP Palette (*.gpl)", "f.cls"},
      {"g", "Design Tokens (*.tokens.json)", "g.tokens.json"},
      {"h.tokens", "Color Lists (*.cls)", "h.tokens"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // Each export takes one name and one filter from the queues, so the two must be filled in
    // pairs or later cases would get the wrong answers.
    dialogs->saveNames.enqueue(dir.filePath(QString::fromLatin1(c.typed)));
    dialogs->saveChosenFilters.enqueue(QString::fromLatin1(c.filter));
    page->btnExportClick(nullptr);
    const QString written = dir.filePath(QString::fromLatin1(c.written));
    ASSERT_TRUE(QFile::exists(written));
    const TPalette back = ReadPaletteFile(QFile::encodeName(written).toStdString());
    ASSERT_EQ(back.Colors.size(), 2u);
    EXPECT_EQ(back.Colors[0].Name, "Sky Blue");
    EXPECT_EQ(QString::fromStdString(back.Colors[1].Name), unicode);
    EXPECT_EQ(back.Colors[1].Value, RGB(0, 128, 0));
  }
  // The swatch exchange file's one group is named after the file.
  EXPECT_EQ(ReadPaletteFile(QFile::encodeName(dir.filePath("b.ASE")).toStdString()).Title, "b");
  EXPECT_EQ(dialogs->saveStartFilters.first(), QStringLiteral("Color Lists (*.cls)"));
  EXPECT_EQ(dialogs->saveFilters.first(),
            QStringLiteral("Color Lists (*.cls);;GIMP Palette (*.gpl);;Adobe Swatch Exchange (*.ase);;"
                           "Photoshop Swatches (*.aco);;CSS Custom Properties (*.css);;Design Tokens (*.tokens.json);;"
                           "Tailwind Theme (*.tailwind.css);;SCSS Variables (*.scss);;Krita Palette (*.kpl);;"
                           "LibreOffice Colors (*.soc)"));

  dialogs->saveNames.enqueue(dir.filePath("colors"));
  dialogs->saveChosenFilters.enqueue(QStringLiteral("CSS Custom Properties (*.css)"));
  page->btnExportClick(nullptr);
  // Names become CSS identifiers: "Sky Blue" is put in lower case with a hyphen for the blank,
  // while letters outside ASCII stay as they are.
  EXPECT_EQ(ReadFile(dir.filePath("colors.css")),
            QByteArray(":root {\n  --sky-blue: #87ceeb;\n  --gr\xC3\xBCn-\xE8\x97\x8D: #008000;\n}\n"));
  EXPECT_EQ(ReadFile(repo), repoBefore);  // exporting never touches the repository
}
