#pragma once
// The "Repository" page: colors kept under names in ColorTree, mirrored in a color-list
// file (RepoFileName, "default.cls" beside the executable unless the settings name
// another). "Keep Color" (the main window's Button1) adds the current color; the page
// renames, deletes, imports, adds the colors of a file and exports (in every palette
// format the program reads and writes); a double click makes an entry the current
// color. Every change is written to RepoFileName at once, atomically, and can be
// undone and redone (each undo and redo writes the file too). Each row shows the
// swatch, the name and the hex; the right-click menu copies, makes current, renames,
// deletes, undoes and redoes; Delete deletes; typing finds an entry by name or hex.
//
// The page shows one palette at a time: the repository file or another color list in
// its folder, chosen in cbPalette (the repository file first). New, Rename and Delete
// palette are in btnPalette's menu; every change, Keep Color too, goes to the palette
// shown, with the same lock, merge, watch, undo and atomic write; each palette keeps
// its own undo steps while the page lives, and the settings remember the one shown.
//
// A file whose reading stopped at a bad line (or failed) is copied to a backup before
// anything is next written over it, so the entries that were not read survive.
//
// The file may be changed by others while the page shows it (another program, an
// editor, a window of another session). Every change re-reads the file under a lock
// file beside it ("<file>.lock") when it is no longer what the page last read or
// wrote, makes the change on what is there and writes it, so the other change stays;
// a change seen on disk while nothing is being changed reloads the list, keeping the
// selected entry selected.

#include <QAction>
#include <QByteArray>
#include <QHash>
#include <QPushButton>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "app/DialogFolders.h"
#include "app/RepositoryCommands.h"
#include "app/SettingsFile.h"
#include "core/CopyTemplates.h"

class QComboBox;
class QFileSystemWatcher;
class QMenu;
class QTimer;
class QToolButton;
class QUndoGroup;
class QUndoStack;
class TmbColorList;
class TmbColorPreview;

class TRepositoryPage : public QWidget, public TPageSettings {
  Q_OBJECT
 public:
  // ColorPreview holds the current color; RepoFileName is the main window's field,
  // read at each write; AppDir is the executable's folder (see FileDialogFolders).
  TRepositoryPage(TmbColorPreview& ColorPreview, const QString& RepoFileName, const QString& AppDir,
                  QWidget* Parent = nullptr);

  // Its keys in its section of the settings file.
  void ReadSettings(const TSettingsReader& Settings) override;
  void WriteSettings(TSettingsWriter& Settings) const override;

  TmbColorList* ColorTree = nullptr;
  QPushButton* btnRename = nullptr;
  QPushButton* btnDelete = nullptr;
  QPushButton* btnAddFromFile = nullptr;
  QPushButton* btnImport = nullptr;
  QPushButton* btnExport = nullptr;
  // Made when the page is first shown (the window makes the page at start for Keep
  // Color, and a start lists no folder for a page not shown).
  QComboBox* cbPalette = nullptr;     // the palettes; the repository file is the first
  QToolButton* btnPalette = nullptr;  // New, Rename and Delete palette
  // Where the import, append and export dialogs open; the settings keep its Last.
  TDialogFolders FileDialogFolders;
  QAction* actUndo = nullptr;  // "Undo <step>"
  QAction* actRedo = nullptr;  // "Redo <step>"
  QAction* actDelete = nullptr;  // the Delete key on the list, and the menu's Delete

  // The list's menu: for the selected entry (ForEntry, a right click on a row) Copy as
  // (every copy format), Make Current, Rename, Delete; then Undo and Redo. The caller
  // owns it.
  QMenu* ListMenu(bool ForEntry = true);
  // The user's own copy formats its Copy as offers after the built-in forms: the
  // window's list, which outlives the page; the built-in forms alone when null.
  const TCopyTemplates* UserCopyFormats = nullptr;

  // "Name kept colors": Keep Color names a color by its nearest name instead of its hex.
  bool NameKeptColors = false;
  // "Confirm each kept color": Keep Color says so in a box whose "Do not show this
  // again" turns this off. Off, the kept entry is selected and scrolled into view, and
  // OnKept tells the owner what was kept (its name in the list).
  bool ConfirmKeep = true;
  std::function<void(QObject* Sender, const QString& Name)> OnKept;

  // Handlers; failures are raised as exceptions with the user's message.
  void Button1Click(QObject* Sender);
  // Keeps Color as Keep Color keeps the current one, and says so.
  void KeepColor(TColor Color);
  void ColorTreeDblClick(QObject* Sender);
  void btnRenameClick(QObject* Sender);
  void btnDeleteClick(QObject* Sender);
  void btnAddFromFileClick(QObject* Sender);
  void btnImportClick(QObject* Sender);
  void btnExportClick(QObject* Sender);

  // Reads the whole file first, in any palette format the program reads (chosen by
  // the extension, checked by the content): a file that cannot be read, or is damaged
  // anywhere, raises an error naming it and what is wrong (for text, the line) and
  // changes nothing. Otherwise its entries replace the list as one undoable step,
  // written at once, keeping the repository file as it was in a backup first.
  // Colors without a name are named by their hex text, as "Keep Color" names them.
  void ImportColorList(const QString& FileName);
  // The same read, but the file's colors are appended and written at once.
  void AddColorsFromFile(const QString& FileName);
  // Appends Entries (a scheme's colors) as one undoable step, written at once.
  void KeepColors(std::vector<TmbColor> Entries);
  // Writes the entries to FileName in the format of its extension; a name without a
  // writable extension gets the one of Filter (a filter of the export dialog). A color
  // list goes through SaveColorList; the file in use is never changed.
  void ExportColorList(QString FileName, const QString& Filter);
  // The file of the palette shown (absolute): the repository file unless another
  // palette was chosen.
  QString PalettePath() const;
  // The color lists (".cls") of the repository file's folder, the repository file
  // first, the others by name.
  QStringList PaletteFiles() const;
  // Loads the palette the settings remember when it is still there, else the
  // repository file (as LoadColorList does).
  void LoadRepository();
  // Shows the palette of Path (a color list of the folder) with its own undo steps; a
  // file that cannot be read raises as LoadColorList does, after it is shown.
  void ShowPalette(const QString& Path);
  // A new empty palette Name (its file "<Name>.cls" beside the repository file),
  // shown at once. Raises EConvertError for a name no file can have or one in use.
  void NewPalette(const QString& Name);
  // Renames the palette shown (not the repository file) to Name.
  void RenamePalette(const QString& Name);
  // Deletes the palette shown (not the repository file), keeping its file as a backup
  // first (as Import does), and shows the repository file.
  void DeletePalette();
  void btnNewPaletteClick(QObject* Sender);
  void btnRenamePaletteClick(QObject* Sender);
  void btnDeletePaletteClick(QObject* Sender);

  // Undo or redo the last step; a failed write is raised after the step.
  void Undo();
  void Redo();
  // Reads the repository file again when it is no longer what the page last read or
  // wrote, and shows its entries (the selected entry stays selected while it is
  // there). A file that is missing, unreadable or damaged leaves the list as it is
  // (a damaged one is kept in a backup before it is next written over).
  void ReloadIfChanged();
  QUndoStack* UndoStack() const { return undoStack_; }

  // Replaces the entries by the file's; raises EInOutError when the file cannot be
  // read (entries unchanged) and EConvertError at a bad line (the entries before it
  // stay). Selects the first entry.
  void LoadColorList(const QString& FileName);
  // Writes the entries to FileName, replacing it in one step; raises EInOutError on
  // failure (the file is then as it was). Selects the first entry.
  void SaveColorList(const QString& FileName);

  // FileName made absolute, through its links when it is there.
  static QString AbsoluteFilePath(const QString& FileName);

  // The copy kept of FileName before it is written over after an incomplete read:
  // FileName + ".bak", or the first free FileName + ".N.bak".
  static QString BackupFileName(const QString& FileName);

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  TmbColorPreview& colorPreview_;
  const QString& repoFileName_;
  // Files (absolute paths) read incompletely and not yet copied to a backup.
  QSet<QString> unsafeToOverwrite_;

  // Copies Path to its backup name and returns that name; raises EInOutError, ending
  // "so " + Otherwise, when the copy fails.
  static QString KeepBackup(const QString& Path, const QString& Otherwise);
  // The entries of a file of any readable format, or an error ending in Outcome.
  std::vector<TmbColor> ReadColorsFrom(const QString& FileName, const QString& Outcome);
  TRepositoryCommand::TWrite Writer();
  void Push(TRepositoryCommand* Command);
  // Runs Change on the list as the file now holds it, with the file locked against
  // other writers of this program; raises the write's failure afterwards.
  template <typename F>
  void ChangeRepository(F&& Change);
  // Writes the list to the repository file, selects SelectRow and scrolls ShowRow into
  // view; never throws: a failure is kept for ThrowWriteError.
  void WriteRepository(int SelectRow, int ShowRow);
  // The list as the repository file's text.
  std::string ColorListText() const;
  // Remembers Data as the repository file's content and watches the file.
  void SetOnDisk(const QString& Path, const QByteArray& Data);
  void ThrowWriteError();
  void ShowBackupNote();
  // Refuses a change that would make the repository file Bytes long, when the program
  // would not read that back.
  void CheckRepositorySize(const QString& FileName, std::size_t Bytes, const QString& Verb);

  void CreatePaletteControls();
  // Lists the palettes in cbPalette again, the shown one selected.
  void RefreshPalettes();
  // The undo steps of the palette of Path, made on first use.
  QUndoStack* StackOf(const QString& Path);
  // The palette of Path (absolute) after a check that it is one of the folder's.
  QString PaletteFileFor(const QString& Name) const;

  QUndoGroup* undoGroup_ = nullptr;
  QUndoStack* undoStack_ = nullptr;  // the shown palette's
  QString palettePath_;              // the palette shown; empty for the repository file
  QString rememberedPalette_;        // the settings' "Palette": a file name in the folder
  QHash<QString, QUndoStack*> stacks_;  // each palette's undo steps, by its path
  // Called after a change in the repository's folder was seen (the palette box's list).
  std::function<void()> onFolderChange_;
  // What the repository file held when the page last read or wrote it (diskPath_).
  QString diskPath_;
  QByteArray onDisk_;
  QFileSystemWatcher* watcher_ = nullptr;
  QTimer* reloadTimer_ = nullptr;
  bool importPending_ = false;  // the next write is that of an import
  QString writeError_;
  bool keeping_ = false;         // Keep Color's box is up
  QString backupNote_;          // said once after the write that made the backup
};

// The name "Keep Color" gives a color: "#rrggbb" of its stored bytes.
QString KeepColorName(int Color);
// The same with "Name kept colors" on: the color's nearest name.
QString KeepColorName(int Color, bool Named);
