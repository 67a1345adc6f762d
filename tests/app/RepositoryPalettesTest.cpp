// The Repository page's palettes: several color lists in the repository's folder,
// each with its own file, undo steps and safety, one shown at a time.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QUndoStack>

#include <gtest/gtest.h>

#include "app/RepositoryPage.h"
#include "app/SettingsFile.h"
#include "core/Exceptions.h"
#include "platform/IniFile.h"
#include "FakeDialogs.h"
#include "RepositoryFixtures.h"
#include "TestFiles.h"

namespace {

struct Palettes : RepositoryPageFixture {
  void SetUp() override {
    RepositoryPageFixture::SetUp();
    WriteFile(repo, "mine|1\r\n");
    page->LoadRepository();
    page->show();  // the palette box is made when the page is first shown
  }
  QStringList Shown() {
    QStringList names;
    for (int i = 0; i < page->cbPalette->count(); ++i) names << page->cbPalette->itemText(i);
    return names;
  }
  void Keep(TColor Color) {
    preview.SetColor(Color);
    page->ConfirmKeep = false;
    page->Button1Click(nullptr);
  }
};

}  // namespace

TEST_F(Palettes, NewPaletteIsShownKeepsItsOwnColorsAndUndoSteps) {
  page->NewPalette("Brand");
  const QString brand = dir.filePath("Brand.cls");
  EXPECT_EQ(page->PalettePath(), QFileInfo(brand).canonicalFilePath());
  EXPECT_EQ(Shown(), (QStringList{"default", "Brand"}));
  EXPECT_EQ(page->cbPalette->currentIndex(), 1);
  EXPECT_TRUE(Names().isEmpty());

  Keep(RGB(255, 0, 0));
  EXPECT_EQ(ReadFile(brand), "#ff0000|255\r\n");
  EXPECT_EQ(ReadFile(repo), "mine|1\r\n");  // the repository file is left alone

  // Back on the repository file: its list and no undo step of the other palette.
  page->ShowPalette(repo);
  EXPECT_EQ(Names(), QStringList{"mine"});
  EXPECT_FALSE(page->UndoStack()->canUndo());
  Keep(RGB(0, 0, 255));
  page->Undo();
  EXPECT_EQ(ReadFile(repo), "mine|1\r\n");

  // The palette's own step is still there to undo when it is shown again.
  page->ShowPalette(brand);
  EXPECT_EQ(Names(), QStringList{"#ff0000"});
  ASSERT_TRUE(page->UndoStack()->canUndo());
  page->Undo();
  EXPECT_EQ(ReadFile(brand), "");
}

TEST_F(Palettes, NamesNoFileCanHaveOrThatAreTakenAreRefused) {
  page->NewPalette("Taken");
  for (const char* name : {"", " ", "a/b", "..", ".hidden", "tab\there", "Taken", " padded"}) {
    SCOPED_TRACE(name);
    EXPECT_THROW(page->NewPalette(name), EConvertError);
  }
  EXPECT_EQ(Shown(), (QStringList{"default", "Taken"}));
  // The repository file keeps its name and stays.
  page->ShowPalette(repo);
  EXPECT_THROW(page->RenamePalette("other"), EConvertError);
  EXPECT_THROW(page->DeletePalette(), EConvertError);
  EXPECT_THROW(page->ShowPalette(dir.filePath("../elsewhere.cls")), EInOutError);
  EXPECT_TRUE(QFile::exists(repo));
}

TEST_F(Palettes, RenameAndDeleteKeepTheColorsSafe) {
  page->NewPalette("Old");
  Keep(RGB(1, 2, 3));
  page->RenamePalette("New");
  const QString renamed = dir.filePath("New.cls");
  EXPECT_FALSE(QFile::exists(dir.filePath("Old.cls")));
  EXPECT_EQ(ReadFile(renamed), "#010203|197121\r\n");
  EXPECT_EQ(Shown(), (QStringList{"default", "New"}));
  Keep(RGB(4, 5, 6));  // still written to the palette, under its new name
  EXPECT_EQ(ReadFile(renamed), "#010203|197121\r\n#040506|394500\r\n");

  // Delete asks; No keeps everything.
  page->btnDeletePaletteClick(nullptr);
  EXPECT_TRUE(QFile::exists(renamed));
  dialogs->confirms.enqueue(true);
  page->btnDeletePaletteClick(nullptr);
  EXPECT_EQ(dialogs->questions.size(), 2);
  EXPECT_FALSE(QFile::exists(renamed));
  EXPECT_EQ(ReadFile(renamed + ".bak"), "#010203|197121\r\n#040506|394500\r\n");
  EXPECT_EQ(Shown(), QStringList{"default"});
  EXPECT_EQ(Names(), QStringList{"mine"});
  EXPECT_FALSE(page->UndoStack()->canUndo());
}

TEST_F(Palettes, AnUnreadablePaletteShowsNothingOfThePaletteBefore) {
  const QString broken = Fixture("Broken.cls", "ok|1\r\nbad|x\r\n");
  EXPECT_THROW(page->ShowPalette(broken), EConvertError);
  EXPECT_EQ(Names(), QStringList{"ok"});
  // The next change keeps the whole file in a backup first, as for the repository.
  Keep(RGB(9, 9, 9));
  EXPECT_EQ(ReadFile(broken + ".bak"), "ok|1\r\nbad|x\r\n");
  EXPECT_EQ(ReadFile(repo), "mine|1\r\n");
}

TEST_F(Palettes, TheSettingsRememberThePaletteShown) {
  page->NewPalette("Kept");
  const QString ini = dir.filePath("Tintora.ini");
  {
    TIniFile file(ini);
    TSettingsWriter w(file, "Repository");
    page->WriteSettings(w);
    file.UpdateFile();
  }
  // A new page over the same folder shows it again; a palette gone since falls back.
  auto again = std::make_unique<TRepositoryPage>(preview, repo, dir.path());
  {
    const TIniFile file(ini);
    again->ReadSettings(TSettingsReader(file, "Repository"));
  }
  again->LoadRepository();
  EXPECT_EQ(again->PalettePath(), QFileInfo(dir.filePath("Kept.cls")).canonicalFilePath());
  QFile::remove(dir.filePath("Kept.cls"));
  auto fallback = std::make_unique<TRepositoryPage>(preview, repo, dir.path());
  {
    const TIniFile file(ini);
    fallback->ReadSettings(TSettingsReader(file, "Repository"));
  }
  fallback->LoadRepository();
  EXPECT_EQ(fallback->PalettePath(), QFileInfo(repo).canonicalFilePath());
  EXPECT_EQ(fallback->ColorTree->Items(), QStringList{"mine"});
}
