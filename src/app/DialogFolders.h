#pragma once
// The folder the palette file dialogs (import, append, export) open in. A copy that
// was never installed opens them in its own folder, where its files are. An installed
// copy lives in a system folder the user may not write to: it opens them in the folder
// a file was last chosen in (kept in the settings file), else the user's documents
// folder.

#include <QString>

class TDialogFolders {
 public:
  // For the program whose executable lies in ExeDir (installed or not: IsInstalledCopy).
  explicit TDialogFolders(const QString& ExeDir);
  TDialogFolders(const QString& ExeDir, bool Installed);

  bool Installed() const { return installed_; }
  // Where the next dialog opens, with native separators.
  QString Start() const;
  // A dialog chose FileName: an installed copy opens the next dialog in its folder.
  void Chosen(const QString& FileName);
  // The folder a file was last chosen in, as the settings keep it ("" for none; always
  // "" for a copy that was never installed).
  QString Last() const { return last_; }
  void SetLast(const QString& Value);

 private:
  QString exeDir_;
  bool installed_;
  QString last_;
};
