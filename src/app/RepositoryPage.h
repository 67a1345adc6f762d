#pragma once
// The "Repository" page: colors kept under names in ColorTree, mirrored in a color-list
// file (RepoFileName, "default.cls" beside the executable unless the settings name
// another). "Keep Color" (the main window's Button1) adds the current color; the page
// renames, deletes, imports and exports; a double click makes an entry the current
// color. Every change is written to RepoFileName at once, atomically.
//
// A file whose reading stopped at a bad line (or failed) is copied to a backup before
// anything is next written over it, so the entries that were not read survive.

#include <QPushButton>
#include <QSet>
#include <QString>
#include <QWidget>

class TmbColorList;
class TmbColorPreview;

class TRepositoryPage : public QWidget {
  Q_OBJECT
 public:
  // ColorPreview holds the current color; RepoFileName is the main window's field,
  // read at each write; AppDir is where the import and export dialogs open.
  TRepositoryPage(TmbColorPreview& ColorPreview, const QString& RepoFileName, const QString& AppDir,
                  QWidget* Parent = nullptr);

  TmbColorList* ColorTree = nullptr;
  QPushButton* btnRename = nullptr;
  QPushButton* btnDelete = nullptr;
  QPushButton* btnImport = nullptr;
  QPushButton* btnExport = nullptr;

  // Handlers; failures are raised as exceptions with the user's message.
  void Button1Click(QObject* Sender);
  void ColorTreeDblClick(QObject* Sender);
  void btnRenameClick(QObject* Sender);
  void btnDeleteClick(QObject* Sender);
  void btnImportClick(QObject* Sender);
  void btnExportClick(QObject* Sender);

  // Replaces the entries by the file's; raises EInOutError when the file cannot be
  // read (entries unchanged) and EConvertError at a bad line (the entries before it
  // stay). Selects the first entry.
  void LoadColorList(const QString& FileName);
  // Writes the entries to FileName, replacing it in one step; raises EInOutError on
  // failure (the file is then as it was). Selects the first entry.
  void SaveColorList(const QString& FileName);

  // The copy kept of FileName before it is written over after an incomplete read:
  // FileName + ".bak", or the first free FileName + ".N.bak".
  static QString BackupFileName(const QString& FileName);

 private:
  TmbColorPreview& colorPreview_;
  const QString& repoFileName_;
  QString appDir_;
  // Files (absolute paths) read incompletely and not yet copied to a backup.
  QSet<QString> unsafeToOverwrite_;
};

// The name "Keep Color" gives a color: "#rrggbb" of its stored bytes.
QString KeepColorName(int Color);
