#pragma once
// The repository's undoable steps: keeping a color, renaming, deleting, adding the
// colors of a file and importing.
// Each changes the color list and then has the list written to the repository file
// (Write), on undo and redo alike, so the file holds what the list shows. A step
// whose write fails keeps its change in the list; the failure goes to the owner
// through Write, which must not throw.
//
// The list may have been read again from the file between steps, holding changes made
// elsewhere (another program, an editor). So a step finds its entry by name and color,
// the nearest to where it was, not by its row alone: an entry renamed or deleted
// elsewhere is left as the other change made it, and nothing another program added is
// dropped by an undo or a redo.

#include <QUndoCommand>
#include <functional>
#include <vector>

#include "swatches/mbColorList.h"

class TRepositoryCommand : public QUndoCommand {
 public:
  // Write is called after every change with the row to select afterwards and the row
  // the change concerns (to be scrolled into view; -1 for none).
  using TWrite = std::function<void(int SelectRow, int ShowRow)>;
  TRepositoryCommand(const QString& Text, TmbColorList& List, TWrite Write);

  void redo() final;
  void undo() final;

 protected:
  // Makes the change (Forward) or takes it back; returns the row to select, and sets
  // shownRow_ to the row it concerns.
  virtual int Apply(bool Forward) = 0;

  TmbColorList& list_;
  int shownRow_ = -1;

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
  TColor value_;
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
  bool deleted_ = false;  // false when the entry was already gone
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

// Replaces every entry; written at once. Entries added elsewhere while the import (or
// its undo) stood are kept after the restored ones.
class TImportColorsCommand : public TRepositoryCommand {
 public:
  TImportColorsCommand(TmbColorList& List, TWrite Write, std::vector<TmbColor> Entries,
                       std::function<void(bool Imported)> Changed);

 protected:
  int Apply(bool Forward) override;

 private:
  std::vector<TmbColor> before_, after_;
  std::function<void(bool)> changed_;
};

// The row of the entry with Entry's name and color nearest to Near, or -1.
int FindColorEntry(const std::vector<TmbColor>& Colors, const TmbColor& Entry, int Near);
// The entries of List, in order, less one occurrence for each entry of Base.
std::vector<TmbColor> ColorEntriesNotIn(const std::vector<TmbColor>& List, const std::vector<TmbColor>& Base);
