#pragma once
// The repository's undoable steps: keeping a color, renaming, deleting, adding the
// colors of a file and importing.
// Each changes the color list and then has the list written to the repository file
// (Write), on undo and redo alike, so the file holds what the list shows. A step
// whose write fails keeps its change in the list; the failure goes to the owner
// through Write, which must not throw.

#include <QUndoCommand>
#include <functional>
#include <vector>

#include "swatches/mbColorList.h"

class TRepositoryCommand : public QUndoCommand {
 public:
  // Write is called after every change with the row to select afterwards.
  using TWrite = std::function<void(int SelectRow)>;
  TRepositoryCommand(const QString& Text, TmbColorList& List, TWrite Write);

  void redo() final;
  void undo() final;

 protected:
  // Makes the change (Forward) or takes it back; returns the row to select.
  virtual int Apply(bool Forward) = 0;
  // False for a redo that only changes the list (the first one of an import).
  virtual bool WritesOnRedo() { return true; }

  TmbColorList& list_;

 private:
  TWrite write_;
};

class TKeepColorCommand : public TRepositoryCommand {
 public:
  TKeepColorCommand(TmbColorList& List, TWrite Write, TmbColor Entry);

 protected:
  int Apply(bool Forward) override;

 private:
  TmbColor entry_;
};

class TRenameColorCommand : public TRepositoryCommand {
 public:
  TRenameColorCommand(TmbColorList& List, TWrite Write, int Index, QString NewName);

 protected:
  int Apply(bool Forward) override;

 private:
  int index_;
  QString oldName_, newName_;
};

class TDeleteColorCommand : public TRepositoryCommand {
 public:
  TDeleteColorCommand(TmbColorList& List, TWrite Write, int Index);

 protected:
  int Apply(bool Forward) override;

 private:
  int index_;
  TmbColor entry_;
};

// Appends the colors of a file after the entries; written at once, like every change.
class TAddColorsCommand : public TRepositoryCommand {
 public:
  TAddColorsCommand(TmbColorList& List, TWrite Write, std::vector<TmbColor> Entries);

 protected:
  int Apply(bool Forward) override;

 private:
  std::vector<TmbColor> added_;
};

// Replaces every entry. Its first redo only changes the list: an import is written
// by the next change, as before; later redos and every undo write.
class TImportColorsCommand : public TRepositoryCommand {
 public:
  TImportColorsCommand(TmbColorList& List, TWrite Write, std::vector<TmbColor> Entries,
                       std::function<void(bool Imported)> Changed);

 protected:
  int Apply(bool Forward) override;
  bool WritesOnRedo() override;

 private:
  std::vector<TmbColor> before_, after_;
  std::function<void(bool)> changed_;
  bool done_ = false;
};
