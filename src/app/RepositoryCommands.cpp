/*
 * Undoable edits of a color list that may also be changed elsewhere between an edit and its undo.
 * The base class runs Apply in either direction and then hands the row to select and the row to
 * show to the write callback. Because stored row numbers can go stale, the commands find their
 * entries again by name and value, with the old row as a hint, and leave other entries alone.
 * Import swaps whole lists but carries over what was added in between.
 */
#include "app/RepositoryCommands.h"

#include <QHash>
#include <cstdlib>
#include <utility>

namespace {

// Name and value together identify an entry; duplicates are told apart only by their position.
bool SameEntry(const TmbColor& a, const TmbColor& b) { return a.Value == b.Value && a.Name == b.Name; }

void Append(std::vector<TmbColor>& To, const std::vector<TmbColor>& Entries) {
  To.insert(To.end(), Entries.begin(), Entries.end());
}

}  // namespace

// Among equal entries the one closest to Near wins, and on a tie the lower row: with matches at 2
// and 6 and Near 4 the result is 2. Returns -1 when there is no match, also for an empty list.
int FindColorEntry(const std::vector<TmbColor>& Colors, const TmbColor& Entry, int Near) {
  int best = -1;
  for (int i = 0; i < static_cast<int>(Colors.size()); ++i)
    if (SameEntry(Colors[static_cast<std::size_t>(i)], Entry) && (best < 0 || std::abs(i - Near) < std::abs(best - Near)))
      best = i;
  return best;
}

// A difference that counts duplicates: each entry of Base cancels one equal entry of List, the
// earliest first, and the rest keep their order. List A, B, A with Base A leaves B, A.
std::vector<TmbColor> ColorEntriesNotIn(const std::vector<TmbColor>& List, const std::vector<TmbColor>& Base) {
  QHash<QPair<QString, TColor>, int> left;
  for (const TmbColor& c : Base) ++left[qMakePair(c.Name, c.Value)];
  std::vector<TmbColor> rest;
  for (const TmbColor& c : List) {
    auto it = left.find(qMakePair(c.Name, c.Value));
    if (it != left.end() && it.value() > 0)
      --it.value();
    else
      rest.push_back(c);
  }
  return rest;
}

TRepositoryCommand::TRepositoryCommand(const QString& Text, TmbColorList& List, TWrite Write)
    : QUndoCommand(Text), list_(List), write_(std::move(Write)) {}

// QUndoStack calls this when the command is pushed, so the constructors leave the list unchanged.
// Apply needs a statement of its own because it sets shownRow_, which must be final before write_
// receives it; -1 means that no row was set.
void TRepositoryCommand::redo() {
  shownRow_ = -1;
  const int row = Apply(true);
  write_(row, shownRow_);
}

void TRepositoryCommand::undo() {
  shownRow_ = -1;
  const int row = Apply(false);
  write_(row, shownRow_);
}

TKeepColorCommand::TKeepColorCommand(TmbColorList& List, TWrite Write, TmbColor Entry)
    : TRepositoryCommand(QStringLiteral("Keep Color"), List, std::move(Write)), entry_(std::move(Entry)) {}

int TKeepColorCommand::Apply(bool Forward) {
  // Keeping selects the first row, as every save of the list does; the kept color is
  // shown at the end of the list.
  if (Forward) {
    list_.AddColor(entry_.Name, entry_.Value, true);
    shownRow_ = list_.ColorCount() - 1;
  } else {
    // Searching from the end removes the kept copy and spares an equal entry higher up.
    const int i = FindColorEntry(list_.Colors, entry_, list_.ColorCount() - 1);
    if (i >= 0) list_.DeleteColor(i, true);
  }
  return 0;
}

// Index must be a valid row: the entry is read here unchecked, before anything is renamed.
TRenameColorCommand::TRenameColorCommand(TmbColorList& List, TWrite Write, int Index, QString NewName)
    : TRepositoryCommand(QStringLiteral("Rename"), List, std::move(Write)),
      index_(Index),
      value_(List.Colors[static_cast<std::size_t>(Index)].Value),
      oldName_(List.Colors[static_cast<std::size_t>(Index)].Name),
      newName_(std::move(NewName)) {}

int TRenameColorCommand::Apply(bool Forward) {
  const QString& from = Forward ? oldName_ : newName_;
  const QString& to = Forward ? newName_ : oldName_;
  // An entry renamed or deleted elsewhere meanwhile keeps what that change made of it.
  const int i = FindColorEntry(list_.Colors, TmbColor{from, value_}, index_);
  if (i >= 0) {
    // Remembers where the entry was found, so the next undo or redo searches from there.
    index_ = i;
    list_.Colors[static_cast<std::size_t>(i)].Name = to;
    list_.SetItem(i, to);
    shownRow_ = i;
  }
  return Forward || i < 0 ? 0 : i;  // the rename selects the first row, as every save does
}

TDeleteColorCommand::TDeleteColorCommand(TmbColorList& List, TWrite Write, int Index)
    : TRepositoryCommand(QStringLiteral("Delete"), List, std::move(Write)),
      index_(Index),
      entry_(List.Colors[static_cast<std::size_t>(Index)]) {}

int TDeleteColorCommand::Apply(bool Forward) {
  if (Forward) {
    const int i = FindColorEntry(list_.Colors, entry_, index_);
    // Undo puts the entry back only if this redo really removed it; otherwise it would add a color
    // that another change had deleted.
    deleted_ = i >= 0;
    if (!deleted_) return std::min(index_, list_.ColorCount() - 1);  // deleted elsewhere already
    index_ = i;
    list_.DeleteColor(i, true);
    // The next entry moves up into row i and is selected. After the last of five goes, i is 4 and
    // the count 4, so row 3 is selected; an emptied list gives -1.
    return i < list_.ColorCount() ? i : i - 1;
  }
  if (!deleted_) return std::min(index_, list_.ColorCount() - 1);
  // The list may have become shorter: a stored row 6 with four entries left becomes 4, which
  // inserts at the end.
  index_ = std::min(index_, list_.ColorCount());
  list_.Colors.insert(list_.Colors.begin() + index_, entry_);
  list_.UpdateItems();
  shownRow_ = index_;
  return index_;
}

TAddColorsCommand::TAddColorsCommand(TmbColorList& List, TWrite Write, std::vector<TmbColor> Entries)
    : TRepositoryCommand(QStringLiteral("Append"), List, std::move(Write)), added_(std::move(Entries)) {}

int TAddColorsCommand::Apply(bool Forward) {
  if (Forward) {
    // The old count is the row of the first added entry: 3 for a list that held three.
    const int first = list_.ColorCount();
    Append(list_.Colors, added_);
    list_.UpdateItems();
    // The first added color is selected, so the list shows where the file's colors begin.
    if (added_.empty()) return 0;
    shownRow_ = first;
    return first;
  }
  // Each added entry goes, from the last: what was added elsewhere after them stays.
  for (auto it = added_.rbegin(); it != added_.rend(); ++it) {
    // Entries already missing are skipped. Searching from the end spares an equal color that was
    // in the list before the append.
    const int i = FindColorEntry(list_.Colors, *it, list_.ColorCount() - 1);
    if (i >= 0) list_.Colors.erase(list_.Colors.begin() + i);
  }
  list_.UpdateItems();
  return 0;
}

// Copies the whole list as the state to return to, so the command must be built before the import
// changes anything.
TImportColorsCommand::TImportColorsCommand(TmbColorList& List, TWrite Write, std::vector<TmbColor> Entries,
                                           std::function<void(bool)> Changed)
    : TRepositoryCommand(QStringLiteral("Import"), List, std::move(Write)),
      before_(List.Colors),
      after_(std::move(Entries)),
      changed_(std::move(Changed)) {}

// What the list holds beyond the state being left was added elsewhere and goes after the restored
// entries. With A, B before and X imported, a list of X, C is undone to A, B, C. The result is
// built in a local list because the current one is still being read.
int TImportColorsCommand::Apply(bool Forward) {
  const std::vector<TmbColor>& to = Forward ? after_ : before_;
  const std::vector<TmbColor>& from = Forward ? before_ : after_;
  std::vector<TmbColor> list = to;
  Append(list, ColorEntriesNotIn(list_.Colors, from));
  list_.Colors = std::move(list);
  list_.UpdateItems();
  // Called without a test, so the constructor must be given a callable function. It runs before
  // the write callback, which follows once Apply returns.
  changed_(Forward);
  return 0;
}
