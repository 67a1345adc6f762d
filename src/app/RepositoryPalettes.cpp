// The Repository page's palettes: the color lists of the repository file's folder,
// one shown at a time (see RepositoryPage.h).
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QToolButton>
#include <QUndoGroup>
#include <QShowEvent>
#include <QUndoStack>
#include <algorithm>

#include "app/RepositoryLock.h"
#include "app/RepositoryPage.h"
#include "core/Exceptions.h"
#include "platform/Anchors.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "swatches/mbColorList.h"

namespace {

// More color lists than anyone keeps in one folder: a folder holding more (an
// executable's folder shared with other data) lists the first ones by name.
constexpr int kMaxPalettes = 500;

QString Native(const QString& Path) { return QDir::toNativeSeparators(Path); }

// Palette paths are compared as strings and serve as keys of stacks_, so each one goes through
// this first; two spellings of one file would otherwise count as two palettes.
QString Absolute(const QString& Path) { return TRepositoryPage::AbsoluteFilePath(Path); }

// The name a palette shows: its file's name without ".cls".
QString PaletteName(const QString& Path) {
  const QString name = QFileInfo(Path).fileName();
  // The extension goes whatever its case, so "Reds.CLS" shows as "Reds"; a repository file with
  // another extension, such as "colors.txt", shows its whole name.
  return name.endsWith(QStringLiteral(".cls"), Qt::CaseInsensitive) ? name.chopped(4) : name;
}

// Raises when Name cannot be a palette's file name: empty, a path, hidden, or with
// characters a file name or another desktop would trip over.
void CheckPaletteName(const QString& Name) {
  // The first test that fails sets the message, and an empty one at the end means the name passed.
  // The name is refused rather than corrected, so callers trim what the user typed beforehand.
  QString why;
  if (Name.trimmed().isEmpty())
    why = QStringLiteral("A palette needs a name.");
  else if (Name.size() > 100)
    why = QStringLiteral("A palette's name is at most 100 characters long.");
  else if (Name.startsWith(QLatin1Char('.')) || Name != Name.trimmed())
    why = QStringLiteral("A palette's name does not start with a dot or start or end with a space.");
  else if (std::any_of(Name.begin(), Name.end(), [](QChar c) {
             return c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control;
           }))
    why = QStringLiteral("A palette's name holds no slash, backslash or control character.");
  if (!why.isEmpty()) throw EConvertError(why.toStdString());
}

}  // namespace

// Runs once, from the first showEvent. btnDelete and btnAddFromFile must exist by then, as the tab
// order is threaded between them.
void TRepositoryPage::CreatePaletteControls() {
  cbPalette = new QComboBox(this);
  cbPalette->setObjectName(QStringLiteral("cbPalette"));
  cbPalette->setGeometry(281, 84, 80, 22);
  cbPalette->setToolTip(QStringLiteral("The palette the list shows and Keep Color keeps into"));
  cbPalette->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  btnPalette = new QToolButton(this);
  btnPalette->setObjectName(QStringLiteral("btnPalette"));
  btnPalette->setText(QStringLiteral("Pa&lette"));
  btnPalette->setGeometry(281, 110, 80, 22);
  btnPalette->setPopupMode(QToolButton::InstantPopup);
  auto* menu = new QMenu(btnPalette);
  menu->addAction(QStringLiteral("&New Palette..."), this, [this] { RunHandler([&] { btnNewPaletteClick(btnPalette); }); });
  QAction* rename = menu->addAction(QStringLiteral("&Rename Palette..."), this,
                                    [this] { RunHandler([&] { btnRenamePaletteClick(btnPalette); }); });
  QAction* remove = menu->addAction(QStringLiteral("&Delete Palette..."), this,
                                    [this] { RunHandler([&] { btnDeletePaletteClick(btnPalette); }); });
  rename->setObjectName(QStringLiteral("actRenamePalette"));
  remove->setObjectName(QStringLiteral("actDeletePalette"));
  // The repository file keeps its name and place: the settings name it.
  connect(menu, &QMenu::aboutToShow, this, [this, rename, remove] {
    rename->setEnabled(!palettePath_.isEmpty());
    remove->setEnabled(!palettePath_.isEmpty());
  });
  btnPalette->setMenu(menu);
  // Empty until the controls exist, so a folder change seen before the first show has no box to
  // refresh.
  onFolderChange_ = [this] { RefreshPalettes(); };
  // Tab goes in reading order: the palette's controls stand between Delete and Append.
  setTabOrder(btnDelete, cbPalette);
  setTabOrder(cbPalette, btnPalette);
  setTabOrder(btnPalette, btnAddFromFile);
  TAnchorLayout& anchors = TAnchorLayout::Of(this);
  anchors.Anchor(cbPalette, akTopRight);
  anchors.Anchor(btnPalette, akTopRight);
  connect(cbPalette, qOverload<int>(&QComboBox::activated), this, [this](int Index) {
    // The path is copied out first because ShowPalette may clear and refill the box. The activated
    // signal comes from a user's choice only, so the setCurrentIndex in RefreshPalettes does not
    // lead back here.
    const QString path = cbPalette->itemData(Index).toString();
    RunHandler([&] { ShowPalette(path); });
  });
}

void TRepositoryPage::showEvent(QShowEvent* Event) {
  if (!cbPalette) {
    CreatePaletteControls();
    // Qt shows a widget's children before it sends the show event, so children made during that
    // event stay hidden unless shown explicitly.
    for (QWidget* w : {static_cast<QWidget*>(cbPalette), static_cast<QWidget*>(btnPalette)}) w->show();
    RefreshPalettes();
  }
  QWidget::showEvent(Event);
}

QStringList TRepositoryPage::PaletteFiles() const {
  const QString repository = Absolute(repoFileName_);
  // The repository file is listed even when it does not exist yet or has another extension; the
  // filters below apply to the others only.
  QStringList files{repository};
  const QDir folder = QFileInfo(repository).dir();
  QStringList others;
  for (const QString& name : folder.entryList(QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase)) {
    // The limit counts the other palettes, so the result holds at most 501 paths with the
    // repository file.
    if (others.size() >= kMaxPalettes) break;
    if (!name.endsWith(QStringLiteral(".cls"), Qt::CaseInsensitive)) continue;
    // Links are resolved before the comparison, so a link in the folder that leads to the
    // repository file does not list it a second time.
    const QString path = Absolute(folder.filePath(name));
    if (path != repository) others.push_back(path);
  }
  return files + others;
}

void TRepositoryPage::RefreshPalettes() {
  // LoadRepository may call this before the page was ever shown, when there is no box to fill.
  if (!cbPalette) return;
  QStringList files = PaletteFiles();
  const QString shown = PalettePath();
  if (!files.contains(shown)) files.push_back(shown);  // moved away while shown
  QStringList now;
  for (int i = 0; i < cbPalette->count(); ++i) now.push_back(cbPalette->itemData(i).toString());
  // The box is rebuilt only when the paths or their order differ. Clearing and adding items moves
  // the current index, and the blocker keeps those passing states from being signalled.
  if (now != files) {
    const QSignalBlocker quiet(cbPalette);
    cbPalette->clear();
    for (const QString& f : files) {
      cbPalette->addItem(PaletteName(f), f);
      cbPalette->setItemData(cbPalette->count() - 1, Native(f), Qt::ToolTipRole);
    }
  }
  // The shown path was appended above if it was absent, so indexOf finds it.
  cbPalette->setCurrentIndex(static_cast<int>(files.indexOf(shown)));
}

QUndoStack* TRepositoryPage::StackOf(const QString& Path) {
  // The steps made so far belong to the palette shown until now.
  if (!stacks_.contains(PalettePath())) stacks_.insert(PalettePath(), undoStack_);
  // Callers must ask for the stack before they change palettePath_: the line above files
  // undoStack_ under PalettePath(), and with the new path already set the old steps would be filed
  // under the wrong palette.
  if (QUndoStack* s = stacks_.value(Path)) return s;
  auto* stack = new QUndoStack(this);
  undoGroup_->addStack(stack);
  stacks_.insert(Path, stack);
  return stack;
}

void TRepositoryPage::LoadRepository() {
  const QString repository = Absolute(repoFileName_);
  QString path = repository;
  // Only a bare file name is accepted: "sub/Reds.cls" differs from its own file name "Reds.cls"
  // and is ignored, so the settings cannot lead out of the repository's folder this way.
  if (!rememberedPalette_.isEmpty() && QFileInfo(rememberedPalette_).fileName() == rememberedPalette_ &&
      rememberedPalette_.endsWith(QStringLiteral(".cls"), Qt::CaseInsensitive)) {
    const QString remembered = Absolute(QFileInfo(repository).dir().filePath(rememberedPalette_));
    if (QFileInfo(remembered).isFile()) path = remembered;
  }
  undoStack_ = StackOf(path);
  palettePath_ = path == repository ? QString() : path;
  undoGroup_->setActiveStack(undoStack_);
  RefreshPalettes();
  // Loading comes last because it can raise; path, undo stack and box already agree on the palette
  // by then.
  LoadColorList(path);
}

void TRepositoryPage::ShowPalette(const QString& Path) {
  const QString path = Absolute(Path);
  if (path == PalettePath()) return;
  // Checked before any member changes, so a refused path leaves the shown palette as it was.
  if (!PaletteFiles().contains(path))
    throw EInOutError(QStringLiteral("\"%1\" is no palette of the repository's folder.").arg(Native(path)).toStdString());
  undoStack_ = StackOf(path);
  // An empty palettePath_ stands for the repository file; the rename and delete code relies on
  // this to refuse it.
  palettePath_ = path == Absolute(repoFileName_) ? QString() : path;
  undoGroup_->setActiveStack(undoStack_);
  // The file shown before is no longer read again when it changes.
  if (!diskPath_.isEmpty() && diskPath_ != path) watcher_->removePath(diskPath_);
  // Cleared so that the handler below can tell how far the load came: if diskPath_ is still not
  // the new path, the file's content was never recorded.
  diskPath_.clear();
  RefreshPalettes();
  try {
    LoadColorList(path);
  } catch (...) {
    // A palette that cannot be read shows empty; nothing is written until a change.
    if (ColorTree->ColorCount() > 0 && diskPath_ != path) {
      // The list still holds the previous palette's colors here, and a later change would write
      // them into the new palette's file. After a bad line the entries read before it stay
      // instead.
      ColorTree->Colors.clear();
      ColorTree->UpdateItems();
    }
    throw;
  }
}

// Turns a name into a path, "Reds" into "Reds.cls" beside the repository file, and raises if the
// name is unfit or taken. Another program can still create the file afterwards, so callers must
// create or rename without overwriting.
QString TRepositoryPage::PaletteFileFor(const QString& Name) const {
  CheckPaletteName(Name);
  const QString path = QFileInfo(Absolute(repoFileName_)).dir().filePath(Name + QStringLiteral(".cls"));
  if (QFileInfo::exists(path))
    throw EConvertError(QStringLiteral("There is a palette named \"%1\" already.").arg(Name).toStdString());
  return path;
}

void TRepositoryPage::NewPalette(const QString& Name) {
  const QString path = PaletteFileFor(Name);
  QFile file(path);
  // NewOnly makes the open fail if the file has appeared since the check, so an existing palette
  // is not emptied.
  if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
    throw EInOutError(
        QStringLiteral("Cannot create the palette \"%1\". %2").arg(Native(path), file.errorString()).toStdString());
  file.close();
  ShowPalette(path);
}

void TRepositoryPage::RenamePalette(const QString& Name) {
  if (palettePath_.isEmpty())
    throw EConvertError("The repository file keeps its name: the settings name it.");
  // Copied because palettePath_ is replaced below while the old path is still needed.
  const QString from = palettePath_;
  const QString to = PaletteFileFor(Name);
  {
    const TRepositoryLock lock(from);
    // Never over a file another program made under the new name meanwhile.
    if (!QFile::rename(from, to))
      throw EInOutError(QStringLiteral("Cannot rename the palette \"%1\" to \"%2\".")
                            .arg(PaletteName(from), Name)
                            .toStdString());
  }
  // The mark of an incomplete read follows the file to its new name, so the backup is still made
  // before the next write.
  if (unsafeToOverwrite_.remove(from)) unsafeToOverwrite_.insert(Absolute(to));
  watcher_->removePath(from);
  // The undo steps move with the palette; left under the old path, they would be lost to it when
  // it is next shown.
  stacks_.insert(Absolute(to), stacks_.take(from));
  palettePath_ = Absolute(to);
  diskPath_ = palettePath_;
  // Renaming does not alter the content, so the bytes known so far are recorded under the new
  // path, and the file is watched there.
  SetOnDisk(palettePath_, onDisk_);
  RefreshPalettes();
}

void TRepositoryPage::DeletePalette() {
  if (palettePath_.isEmpty()) throw EConvertError("The repository file is not deleted here: the settings name it.");
  const QString path = palettePath_;
  QString backup;
  {
    const TRepositoryLock lock(path);
    // An empty file, such as a new palette never used, gets no backup. A failed copy raises here,
    // before the removal.
    if (QFileInfo(path).size() > 0)
      backup = KeepBackup(path, QStringLiteral("the palette was not deleted."));
    if (!QFile::remove(path))
      throw EInOutError(QStringLiteral("Cannot delete the palette \"%1\".").arg(Native(path)).toStdString());
  }
  // Shown before the stack is dropped, so that undoStack_ and the group's active stack no longer
  // point to the one deleted below.
  ShowPalette(repoFileName_);
  watcher_->removePath(path);
  // Taking the stack out of the map lets a later palette with the same path start without the
  // deleted one's steps.
  if (QUndoStack* s = stacks_.take(path)) {
    undoGroup_->removeStack(s);
    s->deleteLater();
  }
  if (!backup.isEmpty())
    Dialogs().ShowMessage(this, QStringLiteral("The palette's colors are kept in \"%1\".").arg(Native(backup)));
}

void TRepositoryPage::btnNewPaletteClick(QObject*) {
  QString name;
  if (!Dialogs().InputQuery(this, QStringLiteral("New Palette"), QStringLiteral("Name of the new palette:"), name))
    return;
  NewPalette(name.trimmed());
}

void TRepositoryPage::btnRenamePaletteClick(QObject*) {
  if (palettePath_.isEmpty()) return;
  QString name = PaletteName(palettePath_);
  if (!Dialogs().InputQuery(this, QStringLiteral("Rename Palette"), QStringLiteral("New name of the palette:"), name))
    return;
  name = name.trimmed();
  // An unchanged name ends quietly; RenamePalette would find the palette's own file and report the
  // name as taken.
  if (name == PaletteName(palettePath_)) return;
  RenamePalette(name);
}

void TRepositoryPage::btnDeletePaletteClick(QObject*) {
  // The menu disables this entry for the repository file, but a direct call gets here too and
  // returns before asking anything.
  if (palettePath_.isEmpty()) return;
  if (!Dialogs().Confirm(this, QStringLiteral("Delete Palette"),
                         QStringLiteral("Delete the palette \"%1\" and its %2 colors? A copy of its file is kept.")
                             .arg(PaletteName(palettePath_))
                             .arg(ColorTree->ColorCount())))
    return;
  DeletePalette();
}
