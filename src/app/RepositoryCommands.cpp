#include "app/RepositoryCommands.h"

#include <utility>

TRepositoryCommand::TRepositoryCommand(const QString& Text, TmbColorList& List, TWrite Write)
    : QUndoCommand(Text), list_(List), write_(std::move(Write)) {}

void TRepositoryCommand::redo() {
  const bool writes = WritesOnRedo();
  const int row = Apply(true);
  if (writes) write_(row);
}

void TRepositoryCommand::undo() { write_(Apply(false)); }

TKeepColorCommand::TKeepColorCommand(TmbColorList& List, TWrite Write, TmbColor Entry)
    : TRepositoryCommand(QStringLiteral("Keep Color"), List, std::move(Write)), entry_(std::move(Entry)) {}

int TKeepColorCommand::Apply(bool Forward) {
  // Keeping selects the first row, as every save of the list does.
  if (Forward)
    list_.AddColor(entry_.Name, entry_.Value, true);
  else
    list_.DeleteColor(list_.ColorCount() - 1, true);
  return 0;
}

TRenameColorCommand::TRenameColorCommand(TmbColorList& List, TWrite Write, int Index, QString NewName)
    : TRepositoryCommand(QStringLiteral("Rename"), List, std::move(Write)),
      index_(Index),
      oldName_(List.Colors[static_cast<std::size_t>(Index)].Name),
      newName_(std::move(NewName)) {}

int TRenameColorCommand::Apply(bool Forward) {
  const QString& name = Forward ? newName_ : oldName_;
  list_.Colors[static_cast<std::size_t>(index_)].Name = name;
  list_.SetItem(index_, name);
  return Forward ? 0 : index_;  // the rename selects the first row, as every save does
}

TDeleteColorCommand::TDeleteColorCommand(TmbColorList& List, TWrite Write, int Index)
    : TRepositoryCommand(QStringLiteral("Delete"), List, std::move(Write)),
      index_(Index),
      entry_(List.Colors[static_cast<std::size_t>(Index)]) {}

int TDeleteColorCommand::Apply(bool Forward) {
  if (Forward) {
    list_.DeleteColor(index_, true);
    return index_ < list_.ColorCount() ? index_ : index_ - 1;
  }
  list_.Colors.insert(list_.Colors.begin() + index_, entry_);
  list_.UpdateItems();
  return index_;
}

TAddColorsCommand::TAddColorsCommand(TmbColorList& List, TWrite Write, std::vector<TmbColor> Entries)
    : TRepositoryCommand(QStringLiteral("Append"), List, std::move(Write)), added_(std::move(Entries)) {}

int TAddColorsCommand::Apply(bool Forward) {
  const int first = list_.ColorCount() - (Forward ? 0 : static_cast<int>(added_.size()));
  if (Forward)
    list_.Colors.insert(list_.Colors.end(), added_.begin(), added_.end());
  else
    list_.Colors.resize(static_cast<std::size_t>(first));
  list_.UpdateItems();
  // The first added color is selected, so the list shows where the file's colors begin.
  return Forward && !added_.empty() ? first : 0;
}

TImportColorsCommand::TImportColorsCommand(TmbColorList& List, TWrite Write, std::vector<TmbColor> Entries,
                                           std::function<void(bool)> Changed)
    : TRepositoryCommand(QStringLiteral("Import"), List, std::move(Write)),
      before_(List.Colors),
      after_(std::move(Entries)),
      changed_(std::move(Changed)) {}

bool TImportColorsCommand::WritesOnRedo() { return done_; }

int TImportColorsCommand::Apply(bool Forward) {
  done_ = true;
  list_.Colors = Forward ? after_ : before_;
  list_.UpdateItems();
  changed_(Forward);
  return 0;
}
