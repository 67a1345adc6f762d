// Where the palette file dialogs open: beside a copy that was never installed; for an
// installed copy (whose own folder the user may not write to) in the folder used last,
// kept in the settings file, else in the user's documents folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "RepositoryFixtures.h"
#include "app/DialogFolders.h"
#include "app/MainForm.h"
#include "app/SettingsFile.h"
#include "platform/IniFile.h"

namespace {

QString Documents() {
  const QString d = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return QDir::toNativeSeparators(!d.isEmpty() && QFileInfo(d).isDir() ? d : QDir::homePath());
}

}  // namespace

TEST(DialogFolders, APortableCopyOpensBesideItselfAnInstalledOneWhereTheUserWasLast) {
  QTemporaryDir dir;
  const QString exe = dir.filePath("bin");
  const QString used = dir.filePath("palettes");
  ASSERT_TRUE(QDir().mkpath(used));

  TDialogFolders portable(exe, false);
  portable.SetLast(used);
  portable.Chosen(used + "/warm.gpl");
  EXPECT_EQ(portable.Start(), QDir::toNativeSeparators(exe));
  EXPECT_TRUE(portable.Last().isEmpty());  // nothing to keep in the settings

  TDialogFolders installed(exe, true);
  EXPECT_EQ(installed.Start(), Documents());
  installed.Chosen(QDir::toNativeSeparators(used + "/warm.gpl"));
  EXPECT_EQ(installed.Last(), used);
  EXPECT_EQ(installed.Start(), QDir::toNativeSeparators(used));
  installed.SetLast(dir.filePath("removed since"));  // a folder that is gone
  EXPECT_EQ(installed.Start(), Documents());

  // Installed or not is the program's own decision about its executable's folder.
  ASSERT_TRUE(QDir().mkpath(exe));
  EXPECT_FALSE(TDialogFolders(exe).Installed());
  ASSERT_TRUE(QDir().mkpath(dir.filePath("share/tintora")));
  EXPECT_TRUE(TDialogFolders(exe).Installed());
}

// The page asks its folders where each dialog opens and tells them what was chosen.
struct DialogFoldersOnThePage : RepositoryWithTwoColors {};

TEST_F(DialogFoldersOnThePage, EachDialogOpensWhereTheLastOneChose) {
  page->FileDialogFolders = TDialogFolders(dir.filePath("bin"), true);
  ASSERT_TRUE(QDir(dir.path()).mkpath("mine"));
  const QString gpl = Fixture("mine/warm.gpl", "GIMP Palette\nName: Warm\n#\n255 128   0\tOrange\n");

  page->btnExportClick(nullptr);  // cancelled: nothing chosen, nothing remembered
  dialogs->openNames.enqueue(gpl);
  page->btnImportClick(nullptr);
  dialogs->openNames.enqueue(gpl);
  page->btnAddFromFileClick(nullptr);
  dialogs->saveNames.enqueue(dir.filePath("out/colors"));
  ASSERT_TRUE(QDir(dir.path()).mkpath("out"));
  page->btnExportClick(nullptr);
  page->btnImportClick(nullptr);

  const QString mine = QDir::toNativeSeparators(dir.filePath("mine"));
  EXPECT_EQ(dialogs->saveStarts, (QStringList{Documents(), mine}));
  EXPECT_EQ(dialogs->openStarts, (QStringList{Documents(), mine, QDir::toNativeSeparators(dir.filePath("out"))}));
  EXPECT_TRUE(QFile::exists(dir.filePath("out/colors.cls")));  // no extension typed: the filter's
}

TEST(DialogFolders, TheSettingsFileKeepsTheFolderUsedLast) {
  QTemporaryDir dir;
  const QString used = dir.filePath("palettes");
  ASSERT_TRUE(QDir().mkpath(used));
  const QString iniName = dir.filePath("kept.ini");
  {
    TfrmMain form(dir.path());
    form.shRepository->FileDialogFolders = TDialogFolders(dir.path(), true);
    form.shRepository->FileDialogFolders.Chosen(used + "/warm.gpl");
    TIniFile ini(iniName);
    StoreSettings(form, ini);
    EXPECT_EQ(ini.ReadString("Repository", "FileFolder", ""), used);
    ini.UpdateFile();
  }
  TfrmMain form(dir.path());
  form.shRepository->FileDialogFolders = TDialogFolders(dir.path(), true);
  ApplySettings(form, TIniFile(iniName), dir.filePath("default.cls"));
  EXPECT_EQ(form.shRepository->FileDialogFolders.Start(), QDir::toNativeSeparators(used));
}
