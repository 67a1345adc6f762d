#include "app/RepositoryPage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLockFile>
#include <QMenu>
#include <QScopedValueRollback>
#include <QTimer>
#include <QUndoGroup>
#include <QUndoStack>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/UserFileLock.h"
#include "platform/UserFileRead.h"
#include "app/CopyAsMenu.h"
#include "app/PageParts.h"
#include "app/PaletteFilters.h"
#include "app/RepositoryCommands.h"
#include "app/RepositoryLock.h"
#include "core/ColorListFile.h"
#include "core/Exceptions.h"
#include "core/PaletteFormats.h"
#include "core/NearestColorName.h"
#include "platform/Anchors.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "swatches/mbColorList.h"
#include "swatches/mbColorPreview.h"

namespace {

// A name as the list can keep it: no bar, no line break.
QString StorableName(QString Name) {
  Name.replace(QLatin1Char('|'), QLatin1Char('/'));
  Name.replace(QLatin1Char('\r'), QLatin1Char(' '));
  Name.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return Name;
}

// Rows low enough for eight in the page's list, high enough for the swatch's rings.
constexpr int kRowHeight = 28;

QString Native(const QString& Path) { return QDir::toNativeSeparators(Path); }

QString AbsolutePath(const QString& FileName) {
  const QFileInfo info(FileName);
  const QString canonical = info.canonicalFilePath();
  return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

// Strict UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF): exactly
// the bytes that decode and encode back unchanged.
bool IsValidUtf8(const char* Data, qsizetype Size) {
  const auto* p = reinterpret_cast<const unsigned char*>(Data);
  const unsigned char* end = p + Size;
  while (p < end) {
    const unsigned char c = *p;
    if (c < 0x80) {
      ++p;
      continue;
    }
    int more;
    unsigned char lo = 0x80, hi = 0xBF;  // the range of the byte after the first
    if (c >= 0xC2 && c <= 0xDF) {
      more = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
      more = 2;
      if (c == 0xE0) lo = 0xA0;
      if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      more = 3;
      if (c == 0xF0) lo = 0x90;
      if (c == 0xF4) hi = 0x8F;
    } else {
      return false;
    }
    if (end - p <= more || p[1] < lo || p[1] > hi) return false;
    for (int k = 2; k <= more; ++k)
      if (p[k] < 0x80 || p[k] > 0xBF) return false;
    p += more + 1;
  }
  return true;
}

// Names are stored as UTF-8; a name that is not valid UTF-8 comes from an 8-bit
// file of another system and is taken as Latin-1, so no byte is lost.
QString DecodeName(std::string_view Bytes) {
  const auto size = static_cast<qsizetype>(Bytes.size());
  if (IsValidUtf8(Bytes.data(), size)) return QString::fromUtf8(Bytes.data(), size);
  return QString::fromLatin1(Bytes.data(), size);
}

// A color list file read whole: the entries before the first bad line, if any.
struct TColorListRead {
  std::vector<TmbColor> Entries;
  TColorListParse Parse;  // its Entries are moved out
};

QByteArray ReadWholeFile(const QString& FileName);

TColorListRead ParseColorListFile(const QByteArray& data) {
  TColorListRead read;
  read.Parse = ParseColorList(std::string_view(data.constData(), static_cast<size_t>(data.size())));
  const bool utf8 = IsValidUtf8(data.constData(), data.size());
  read.Entries.reserve(read.Parse.Entries.size());
  for (const TColorListEntry& e : read.Parse.Entries) {
    const QString name = utf8 ? QString::fromUtf8(e.Name.data(), static_cast<qsizetype>(e.Name.size()))
                              : DecodeName(e.Name);
    read.Entries.push_back(TmbColor{name, e.Value});
  }
  read.Parse.Entries.clear();
  return read;
}

// The entry to select again after the list was read anew: the same name and color
// nearest to where it was, else the same row.
int RowAfterReload(const std::vector<TmbColor>& Colors, const TmbColor* Selected, int Row) {
  if (Selected) {
    const int i = FindColorEntry(Colors, *Selected, Row);
    if (i >= 0) return i;
  }
  return std::min(Row, static_cast<int>(Colors.size()) - 1);
}

QByteArray ReadWholeFile(const QString& FileName) {
  // Regular files only, never a wait in the open, and no more than the ceiling.
  return ReadUserFileBytes(FileName);
}

// True when Data's last line is ended: a CR may yet be followed by its LF.
bool EndsLine(const QByteArray& Data) { return Data.endsWith('\n'); }

// The length of Data's ended lines.
qsizetype EndedLinesSize(const QByteArray& Data) {
  const qsizetype lf = Data.lastIndexOf('\n');
  qsizetype cr = Data.lastIndexOf('\r');
  if (cr == Data.size() - 1) cr = cr > 0 ? Data.lastIndexOf('\r', cr - 1) : -1;  // its LF may be on the way
  return std::max(lf, cr) + 1;
}

// The repository as it is once an outside appender's line is written out: a write
// that crosses a page boundary is seen half done for a moment, and a half line would
// read as a broken entry (or a cut number). A file that ends without a line break and
// stays so is taken as it is.
QByteArray ReadSettledFile(const QString& FileName) {
  QByteArray data = ReadWholeFile(FileName);
  constexpr int kSameReadsToSettle = 20;  // 5 ms apart
  for (int same = 0; !data.isEmpty() && !EndsLine(data) && same < kSameReadsToSettle;) {
    ::usleep(5000);
    QByteArray again = ReadWholeFile(FileName);
    same = again == data ? same + 1 : 0;
    data = std::move(again);
  }
  return data;
}

QString TooLargeToWrite(const QString& FileName, std::size_t Bytes) {
  return QStringLiteral("\"%1\" was not written: it would take %2 bytes, and files above %3 are not read back. "
                        "Nothing was changed.")
      .arg(Native(FileName))
      .arg(static_cast<qulonglong>(Bytes))
      .arg(QString::fromStdString(ByteSizeText(kMaxUserFileSize)));
}

// The bytes Text takes in UTF-8, counted without making them.
std::size_t Utf8Size(const QString& Text) {
  std::size_t size = 0;
  const qsizetype n = Text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t u = Text[i].unicode();
    if (u < 0x80) {
      size += 1;
    } else if (u < 0x800) {
      size += 2;
    } else if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(Text[i + 1].unicode())) {
      size += 4;
      ++i;
    } else {
      size += 3;  // a lone surrogate is written as a replacement character, three bytes too
    }
  }
  return size;
}

// The bytes a color list line takes: name, bar, number, CR LF.
std::size_t ColorListLineSize(const QString& Name, TColor Value) {
  char digits[16];
  const auto r = std::to_chars(digits, digits + sizeof digits, Value);
  return Utf8Size(Name) + 1 + static_cast<std::size_t>(r.ptr - digits) + 2;
}

// The bytes Entries take in a color list file.
std::size_t ColorListSize(const std::vector<TmbColor>& Entries) {
  std::size_t size = 0;
  for (const TmbColor& e : Entries) size += ColorListLineSize(e.Name, e.Value);
  return size;
}

// The bytes the list takes in its file, as ColorListText writes it.
std::size_t ColorListSize(const TmbColorList& List) {
  const QStringList& items = List.Items();
  const int n = std::min(List.ColorCount(), List.Count());
  std::size_t size = 0;
  for (int i = 0; i < n; ++i) size += ColorListLineSize(items[i], List.Colors[static_cast<std::size_t>(i)].Value);
  return size;
}

// The file at Path as it is now, kept open across its replacement, or -1 when it is
// missing or no regular file.
int OpenReplaced(const QString& Path) {
  const int fd = ::open(QFile::encodeName(Path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// The lines appended to the open file Fd after it held Expected; empty when it holds
// no more, or was changed otherwise than by an append. With WholeLines, a last line
// not yet ended is left for a later read (its appender may be writing it still);
// otherwise it is taken and ended.
QByteArray LinesAddedTo(int Fd, const QByteArray& Expected, bool WholeLines) {
  struct stat st {};
  if (::fstat(Fd, &st) != 0 || st.st_size <= Expected.size() || st.st_size > kMaxUserFileSize) return {};
  QByteArray now(static_cast<qsizetype>(st.st_size), Qt::Uninitialized);
  qsizetype have = 0;
  while (have < now.size()) {
    const ssize_t n = ::pread(Fd, now.data() + have, static_cast<std::size_t>(now.size() - have), have);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    have += n;
  }
  now.truncate(have);
  if (have <= Expected.size() || !now.startsWith(Expected)) return {};
  QByteArray added = now.mid(Expected.size());
  if (WholeLines) {
    added.truncate(EndedLinesSize(added));
  } else if (!EndsLine(added)) {
    added.append('\n');
  }
  return added;
}

// Adds Lines at the end of the file at Path as an outside appender adds its own (and
// in the same file it would use), so nothing appended meanwhile is written over.
void AppendToFile(const QString& Path, const QByteArray& Lines) {
  const int fd = ::open(QFile::encodeName(Path).constData(), O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC);
  int error = fd < 0 ? errno : 0;
  qsizetype done = 0;
  while (!error && done < Lines.size()) {
    const ssize_t n = ::write(fd, Lines.constData() + done, static_cast<std::size_t>(Lines.size() - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) error = n < 0 ? errno : EIO;
    else done += n;
  }
  if (fd >= 0) ::close(fd);
  if (error)
    throw EInOutError(QStringLiteral("Lines another program added to \"%1\" while it was written could not be "
                                     "added back to it (%2); they began: %3")
                          .arg(Native(Path), QString::fromLocal8Bit(std::strerror(error)),
                               QString::fromUtf8(Lines.mid(done, 200)))
                          .toStdString());
}

// Files a write replaced, kept open with all that was read of each: an appender that
// opened one just before the rename writes its line there a moment later.
struct TReplacedFiles {
  std::vector<std::pair<int, QByteArray>> Files;
  TReplacedFiles() = default;
  TReplacedFiles(const TReplacedFiles&) = delete;
  TReplacedFiles& operator=(const TReplacedFiles&) = delete;
  ~TReplacedFiles() {
    for (const auto& f : Files) ::close(f.first);
  }
};
// How long after a write its replaced files are read once more.
constexpr int kLateAppendWaitMs = 100;

}  // namespace

QString KeepColorName(int Color) {
  return QString::asprintf("#%.2x%.2x%.2x", GetRValue(Color), GetGValue(Color), GetBValue(Color));
}

QString KeepColorName(int Color, bool Named) {
  if (!Named) return KeepColorName(Color);
  return StorableName(QString::fromStdString(NearestColorName(Color)));
}

TRepositoryPage::TRepositoryPage(TmbColorPreview& ColorPreview, const QString& RepoFileName,
                                 const QString& AppDir, QWidget* Parent)
    : QWidget(Parent), FileDialogFolders(AppDir), colorPreview_(ColorPreview), repoFileName_(RepoFileName) {
  ColorTree = new TmbColorList(this);
  ColorTree->setObjectName(QStringLiteral("ColorTree"));
  ColorTree->setGeometry(24, 16, 241, 244);
  ColorTree->OnDblClick = [this](QObject* s) { RunHandler([&] { ColorTreeDblClick(s); }); };

  btnRename = AddPageButton(this, QStringLiteral("&Rename..."), 282, 14);
  btnRename->setObjectName(QStringLiteral("btnRename"));
  btnDelete = AddPageButton(this, QStringLiteral("&Delete"), 283, 40);
  btnDelete->setObjectName(QStringLiteral("btnDelete"));
  btnAddFromFile = AddPageButton(this, QStringLiteral("A&ppend..."), 281, 180);
  btnAddFromFile->setObjectName(QStringLiteral("btnAddFromFile"));
  btnAddFromFile->setToolTip(QStringLiteral("Adds the colors of a palette file after the kept ones "
                                            "(Import... replaces them)"));
  btnImport = AddPageButton(this, QStringLiteral("&Import..."), 281, 209);
  btnImport->setObjectName(QStringLiteral("btnImport"));
  btnExport = AddPageButton(this, QStringLiteral("&Export..."), 281, 238);
  btnExport->setObjectName(QStringLiteral("btnExport"));
  // The list takes the room the page grows by; the buttons keep to its right, the
  // file buttons at the bottom.
  TAnchorLayout& anchors = TAnchorLayout::Of(this);
  anchors.Anchor(ColorTree, akAll);
  for (QWidget* b : {btnRename, btnDelete}) anchors.Anchor(b, akTopRight);
  for (QWidget* b : {btnAddFromFile, btnImport, btnExport}) anchors.Anchor(b, akBottomRight);
  connect(btnRename, &QPushButton::clicked, this, [this] { RunHandler([&] { btnRenameClick(btnRename); }); });
  connect(btnDelete, &QPushButton::clicked, this, [this] { RunHandler([&] { btnDeleteClick(btnDelete); }); });
  connect(btnAddFromFile, &QPushButton::clicked, this,
          [this] { RunHandler([&] { btnAddFromFileClick(btnAddFromFile); }); });
  connect(btnImport, &QPushButton::clicked, this, [this] { RunHandler([&] { btnImportClick(btnImport); }); });
  connect(btnExport, &QPushButton::clicked, this, [this] { RunHandler([&] { btnExportClick(btnExport); }); });

  // Undo and redo: Ctrl+Z, Ctrl+Shift+Z or Ctrl+Y while the page or the list has the
  // focus, and in the list's context menu, named after the step ("Undo Delete").
  undoGroup_ = new QUndoGroup(this);
  undoStack_ = new QUndoStack(this);
  undoGroup_->addStack(undoStack_);
  undoGroup_->setActiveStack(undoStack_);
  actUndo = new QAction(QStringLiteral("Undo"), this);
  actUndo->setObjectName(QStringLiteral("actUndo"));
  actUndo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Z)});
  actRedo = new QAction(QStringLiteral("Redo"), this);
  actRedo->setObjectName(QStringLiteral("actRedo"));
  actRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  const auto named = [](const QString& Verb, const QString& Step) {
    return Step.isEmpty() ? Verb : Verb + QLatin1Char(' ') + Step;
  };
  actUndo->setEnabled(false);
  actRedo->setEnabled(false);
  connect(undoGroup_, &QUndoGroup::canUndoChanged, actUndo, &QAction::setEnabled);
  connect(undoGroup_, &QUndoGroup::canRedoChanged, actRedo, &QAction::setEnabled);
  // The stack clears itself as the page goes: the texts go to the actions alone.
  connect(undoGroup_, &QUndoGroup::undoTextChanged, actUndo,
          [a = actUndo, named](const QString& Step) { a->setText(named(QStringLiteral("Undo"), Step)); });
  connect(undoGroup_, &QUndoGroup::redoTextChanged, actRedo,
          [a = actRedo, named](const QString& Step) { a->setText(named(QStringLiteral("Redo"), Step)); });
  // Undo and redo re-read the file first, as every change does.
  connect(actUndo, &QAction::triggered, this, [this] { RunHandler([&] { Undo(); }); });
  connect(actRedo, &QAction::triggered, this, [this] { RunHandler([&] { Redo(); }); });
  for (QAction* a : {actUndo, actRedo}) {
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(a);
    ColorTree->addAction(a);
  }

  // Changes made to the file by others show in the list; a burst of them (an editor's
  // save, a replacement by rename) is read once.
  watcher_ = new QFileSystemWatcher(this);
  reloadTimer_ = new QTimer(this);
  reloadTimer_->setSingleShot(true);
  reloadTimer_->setInterval(100);
  connect(reloadTimer_, &QTimer::timeout, this, [this] {
    ReloadIfChanged();
    if (onFolderChange_) onFolderChange_();
  });
  connect(watcher_, &QFileSystemWatcher::fileChanged, reloadTimer_, qOverload<>(&QTimer::start));
  connect(watcher_, &QFileSystemWatcher::directoryChanged, reloadTimer_, qOverload<>(&QTimer::start));
  // Delete deletes the selected entry, undoably, while the list has the focus.
  actDelete = new QAction(QStringLiteral("&Delete"), this);
  actDelete->setObjectName(QStringLiteral("actDelete"));
  actDelete->setShortcut(QKeySequence(Qt::Key_Delete));
  actDelete->setShortcutContext(Qt::WidgetShortcut);
  ColorTree->addAction(actDelete);
  connect(actDelete, &QAction::triggered, this, [this] { RunHandler([&] { btnDeleteClick(btnDelete); }); });

  // The list reads as a palette: swatch, name and hex in rows of their own height.
  ColorTree->SetShowValues(true);
  ColorTree->SetItemHeight(kRowHeight);
  ColorTree->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(ColorTree, &QWidget::customContextMenuRequested, this, [this](const QPoint& Pos) {
    // A right click selects the row under it first.
    // Below the last row only Undo and Redo are offered.
    const int row = ColorTree->ItemAtPos(TPoint{Pos.x(), Pos.y()});
    if (row >= 0) ColorTree->SetItemIndex(row);
    QMenu* menu = ListMenu(row >= 0);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(ColorTree->viewport()->mapToGlobal(Pos));
  });
}

QMenu* TRepositoryPage::ListMenu(bool ForEntry) {
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("RepositoryPopup"));
  const int i = ColorTree->ItemIndex();
  const bool entry = ForEntry && i >= 0 && i < ColorTree->ColorCount();
  if (entry) {
    const TColor color = ColorTree->Colors[static_cast<std::size_t>(i)].Value;
    AddCopyAsMenu(*menu, UserCopyFormats ? *UserCopyFormats : TCopyTemplates(), [color] { return ColorValueOf(color); },
                  [] { return 100; });
    QAction* current = menu->addAction(QStringLiteral("&Make Current"));
    current->setObjectName(QStringLiteral("actMakeCurrent"));
    connect(current, &QAction::triggered, this, [this] { RunHandler([&] { ColorTreeDblClick(ColorTree); }); });
    QAction* rename = menu->addAction(QStringLiteral("&Rename..."));
    rename->setObjectName(QStringLiteral("actRename"));
    connect(rename, &QAction::triggered, this, [this] { RunHandler([&] { btnRenameClick(btnRename); }); });
    menu->addAction(actDelete);
    menu->addSeparator();
  }
  menu->addAction(actUndo);
  menu->addAction(actRedo);
  return menu;
}


void TRepositoryPage::Button1Click(QObject*) { KeepColor(colorPreview_.Color()); }

void TRepositoryPage::KeepColor(TColor c) {
  // clNone and the other special values are no color a file could give back.
  if (c < 0 || c > 0xFFFFFF) {
    Dialogs().ShowMessage(this, QStringLiteral("There is no color to keep."));
    return;
  }
  // A key held or repeated while the box below is up reaches this again; it keeps nothing.
  if (keeping_) return;
  const QScopedValueRollback<bool> keeping(keeping_, true);
  const TmbColor entry{KeepColorName(c, NameKeptColors), c};
  Push(new TKeepColorCommand(*ColorTree, Writer(), entry));
  QString message = QStringLiteral("The color has successfuly been added to the repository!");
  const bool note = !backupNote_.isEmpty();
  if (note) message += QStringLiteral("\n\n") + std::exchange(backupNote_, QString());
  if (ConfirmKeep) {
    if (Dialogs().ShowMessageOptOut(this, message, QStringLiteral("Do not show this again"))) ConfirmKeep = false;
    return;
  }
  // A file moved aside is news that cannot wait for a glance at the list.
  if (note) Dialogs().ShowMessage(this, message);
  ColorTree->SetItemIndex(ColorTree->ColorCount() - 1);
  if (OnKept) OnKept(this, entry.Name);
}

void TRepositoryPage::ColorTreeDblClick(QObject*) {
  const int i = ColorTree->ItemIndex();
  if (i < 0 || i >= ColorTree->ColorCount()) return;
  colorPreview_.SetColor(ColorTree->Colors[static_cast<std::size_t>(i)].Value);
}

void TRepositoryPage::btnRenameClick(QObject*) {
  const int i = ColorTree->ItemIndex();
  if (i < 0 || i >= ColorTree->ColorCount()) return;
  QString name = ColorTree->Items()[i];
  // A cancelled box, or the same name again, changes nothing.
  if (!Dialogs().InputQuery(this, QStringLiteral("Rename Color"), QStringLiteral("Enter the name, please:"), name))
    return;
  if (name == ColorTree->Items()[i]) return;
  // A bar would end the name in the file and a line break would split the entry,
  // so such a name is refused and the entry keeps its old one.
  if (!IsStorableColorName(name.toStdString())) {
    Dialogs().ShowError(this, QStringLiteral("A color name cannot contain \"|\" or a line break. "
                                             "The color keeps its name \"%1\".")
                                  .arg(ColorTree->Items()[i]));
    return;
  }
  Push(new TRenameColorCommand(*ColorTree, Writer(), i, name));
  ShowBackupNote();
}

void TRepositoryPage::btnDeleteClick(QObject*) {
  const int i = ColorTree->ItemIndex();
  if (i < 0) return;
  if (i >= ColorTree->ColorCount()) ColorTree->DeleteColor(i, true);  // raises the list's index error
  Push(new TDeleteColorCommand(*ColorTree, Writer(), i));
  ShowBackupNote();
}

void TRepositoryPage::btnAddFromFileClick(QObject*) {
  QString fileName = FileDialogFolders.Start();
  if (!Dialogs().ExecuteOpen(this, QStringLiteral("Append Colors"), QtFileFilter(ReadablePaletteFilter()), fileName))
    return;
  FileDialogFolders.Chosen(fileName);
  AddColorsFromFile(fileName);
}

void TRepositoryPage::btnImportClick(QObject*) {
  QString fileName = FileDialogFolders.Start();
  if (!Dialogs().ExecuteOpen(this, QStringLiteral("Import Colors"), QtFileFilter(ReadablePaletteFilter()), fileName))
    return;
  FileDialogFolders.Chosen(fileName);
  ImportColorList(fileName);
}

std::vector<TmbColor> TRepositoryPage::ReadColorsFrom(const QString& FileName, const QString& Outcome) {
  TPackedPalette palette;
  TPaletteFormat format;
  {
    const QByteArray data = ReadWholeFile(FileName);
    const auto size = static_cast<std::size_t>(data.size());
    // Color lists, and files that neither their name nor their first bytes place, are
    // read as the repository's own format.
    format = PickPaletteFormat(QFile::encodeName(FileName).toStdString(), data.constData(), size, TPaletteFormat::Cls);
    try {
      palette = ReadPackedPalette(format, data.constData(), size);
    } catch (const EColorListLine& e) {
      const QString message = QString::fromStdString(InvalidIntegerMessage(e.Text)) +
                              QStringLiteral(".\n\n\"%1\" could not be read: line %2 is no color list entry. %3")
                                  .arg(Native(FileName))
                                  .arg(e.Line)
                                  .arg(Outcome);
      throw EConvertError(message.toStdString());
    } catch (const Exception& e) {
      const QString message = QStringLiteral("\"%1\" could not be read: %2.\n\n%3")
                                  .arg(Native(FileName), QString::fromStdString(e.what()), Outcome);
      if (dynamic_cast<const EInOutError*>(&e)) throw EInOutError(message.toStdString());
      throw EConvertError(message.toStdString());
    }
  }
  // A color list's entries are taken as they are; another palette's names are made fit
  // for the list, and a color without one is named by its value.
  const bool list = format == TPaletteFormat::Cls;
  std::vector<TmbColor> entries;
  entries.reserve(palette.Colors.size());
  for (std::size_t i = 0; i < palette.Colors.size(); ++i) {
    const TColor value = palette.Colors[i];
    const std::string_view bytes = palette.Name(i);
    if (list) {
      entries.push_back(TmbColor{DecodeName(bytes), value});
    } else if (bytes.empty()) {
      entries.push_back(TmbColor{KeepColorName(value), value});
    } else {
      QString name = DecodeName(bytes);
      if (!IsStorableColorName(bytes)) name = StorableName(std::move(name));
      entries.push_back(TmbColor{name.isEmpty() ? KeepColorName(value) : std::move(name), value});
    }
  }
  return entries;
}

void TRepositoryPage::ImportColorList(const QString& FileName) {
  std::vector<TmbColor> entries =
      ReadColorsFrom(FileName, QStringLiteral("Nothing was imported; the repository is unchanged."));
  CheckRepositorySize(FileName, ColorListSize(entries), QStringLiteral("imported"));
  Push(new TImportColorsCommand(*ColorTree, Writer(), std::move(entries),
                                [this](bool Imported) { importPending_ = Imported; }));
  ColorTree->SetItemIndex(0);
  ShowBackupNote();
}

void TRepositoryPage::AddColorsFromFile(const QString& FileName) {
  std::vector<TmbColor> entries =
      ReadColorsFrom(FileName, QStringLiteral("Nothing was added; the repository is unchanged."));
  CheckRepositorySize(FileName, ColorListSize(*ColorTree) + ColorListSize(entries), QStringLiteral("added"));
  Push(new TAddColorsCommand(*ColorTree, Writer(), std::move(entries)));
  ShowBackupNote();
}

void TRepositoryPage::CheckRepositorySize(const QString& FileName, std::size_t Bytes, const QString& Verb) {
  if (static_cast<std::int64_t>(Bytes) <= kMaxUserFileSize) return;
  throw EInOutError(QStringLiteral("The colors of \"%1\" would make the repository %2 bytes long, and files above "
                                   "%3 are not read back. Nothing was %4; the repository is unchanged.")
                        .arg(Native(FileName))
                        .arg(static_cast<qulonglong>(Bytes))
                        .arg(QString::fromStdString(ByteSizeText(kMaxUserFileSize)), Verb)
                        .toStdString());
}

void TRepositoryPage::KeepColors(std::vector<TmbColor> Entries) {
  if (Entries.empty()) return;
  Push(new TAddColorsCommand(*ColorTree, Writer(), std::move(Entries)));
}

template <typename F>
void TRepositoryPage::ChangeRepository(F&& Change) {
  {
    const TRepositoryLock lock(PalettePath());
    ReloadIfChanged();
    Change();
  }
  ThrowWriteError();
}

void TRepositoryPage::Undo() {
  if (!undoStack_->canUndo()) return;
  ChangeRepository([&] { undoStack_->undo(); });
  ShowBackupNote();
}

void TRepositoryPage::Redo() {
  if (!undoStack_->canRedo()) return;
  ChangeRepository([&] { undoStack_->redo(); });
  ShowBackupNote();
}

TRepositoryCommand::TWrite TRepositoryPage::Writer() {
  return [this](int SelectRow, int ShowRow) { WriteRepository(SelectRow, ShowRow); };
}

void TRepositoryPage::Push(TRepositoryCommand* Command) {
  std::unique_ptr<TRepositoryCommand> step(Command);
  ChangeRepository([&] { undoStack_->push(step.release()); });
}

QString TRepositoryPage::AbsoluteFilePath(const QString& FileName) { return AbsolutePath(FileName); }

QString TRepositoryPage::PalettePath() const {
  return palettePath_.isEmpty() ? AbsolutePath(repoFileName_) : palettePath_;
}

void TRepositoryPage::ReloadIfChanged() {
  const QString path = PalettePath();
  // Only the file the list was read from or written to is read again: a file newly
  // named in the settings is read by LoadColorList.
  if (path != diskPath_) return;
  if (!QFileInfo::exists(path)) return;  // the next write brings it back
  QByteArray data;
  try {
    data = ReadSettledFile(path);
  } catch (const Exception&) {
    return;
  }
  if (data == onDisk_) return;
  TColorListRead read = ParseColorListFile(data);
  onDisk_ = data;
  if (!read.Parse.Complete) {
    // Whatever was written there is kept in a backup before the list is saved over it.
    unsafeToOverwrite_.insert(path);
    return;
  }
  unsafeToOverwrite_.remove(path);
  const int row = ColorTree->ItemIndex();
  const int top = ColorTree->TopIndex();
  std::optional<TmbColor> selected;
  if (row >= 0 && row < ColorTree->ColorCount()) selected = ColorTree->Colors[static_cast<std::size_t>(row)];
  ColorTree->Colors = std::move(read.Entries);
  ColorTree->UpdateItems();
  ColorTree->SetTopIndex(top);
  ColorTree->SetItemIndex(RowAfterReload(ColorTree->Colors, selected ? &*selected : nullptr, row));
}

void TRepositoryPage::SetOnDisk(const QString& Path, const QByteArray& Data) {
  diskPath_ = Path;
  onDisk_ = Data;
  // A file replaced by a rename is a new file to the watcher: watched again each time,
  // with its folder, which sees it come back.
  const QString folder = QFileInfo(Path).absolutePath();
  if (!watcher_->files().contains(Path)) watcher_->addPath(Path);
  if (!watcher_->directories().contains(folder)) watcher_->addPath(folder);
}

void TRepositoryPage::WriteRepository(int SelectRow, int ShowRow) {
  // Runs inside the undo stack, which must not be left by an exception.
  try {
    if (importPending_) {
      // The write of an imported list keeps the file it replaces (an empty one holds
      // nothing to keep).
      const QString path = PalettePath();
      if (QFileInfo(path).size() > 0) {
        const QString backup = KeepBackup(path, QStringLiteral("the imported colors were not saved over it."));
        backupNote_ = QStringLiteral("The repository file as it was before the import is kept as \"%1\".")
                          .arg(Native(backup));
      }
      importPending_ = false;
    }
    SaveColorList(PalettePath());
    ColorTree->SetItemIndex(SelectRow);
    if (ShowRow >= 0) ColorTree->MakeVisible(ShowRow);
  } catch (const std::exception& e) {
    writeError_ = QString::fromUtf8(e.what());
  }
}

void TRepositoryPage::ThrowWriteError() {
  if (writeError_.isEmpty()) return;
  throw EInOutError(std::exchange(writeError_, QString()).toStdString());
}

void TRepositoryPage::ShowBackupNote() {
  if (backupNote_.isEmpty()) return;
  Dialogs().ShowMessage(this, std::exchange(backupNote_, QString()));
}

void TRepositoryPage::btnExportClick(QObject*) {
  QString fileName = FileDialogFolders.Start();
  const QString filters = QtFileFilter(WritablePaletteFilter());
  QString filter = filters.section(QStringLiteral(";;"), 0, 0);  // color lists, as before
  if (!Dialogs().ExecuteSaveAs(this, QStringLiteral("Export Colors"), filters, filter, fileName)) return;
  FileDialogFolders.Chosen(fileName);
  ExportColorList(fileName, filter);
}

void TRepositoryPage::ExportColorList(QString FileName, const QString& Filter) {
  const TPaletteFormat format = PaletteFormatToWrite(FileName, Filter);
  if (format == TPaletteFormat::Cls) {
    SaveColorList(FileName);
    return;
  }
  TPalette palette;
  palette.Title = QFileInfo(FileName).completeBaseName().toStdString();
  const QStringList& items = ColorTree->Items();
  const int n = std::min(ColorTree->ColorCount(), ColorTree->Count());
  palette.Colors.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i)
    palette.Colors.push_back(TColorListEntry{items[i].toStdString(), ColorTree->Colors[static_cast<std::size_t>(i)].Value});
  const std::string bytes = WritePalette(format, palette);
  // A palette the program would refuse to open is not written.
  if (static_cast<std::int64_t>(bytes.size()) > kMaxUserFileSize)
    throw EInOutError(TooLargeToWrite(FileName, bytes.size()).toStdString());
  WriteFileAtomically(FileName, bytes);
}

QString TRepositoryPage::KeepBackup(const QString& Path, const QString& Otherwise) {
  // A device or FIFO is no list to copy (opening a FIFO would wait for ever), and the
  // writer will not replace it either.
  const std::string kind = NonRegularFileKind(QFile::encodeName(Path).toStdString());
  if (!kind.empty())
    throw EInOutError(QStringLiteral("\"%1\" is %2, not a regular file, so %3")
                          .arg(Native(Path), QString::fromStdString(kind), Otherwise)
                          .toStdString());
  const QString backup = BackupFileName(Path);
  if (!QFile::copy(Path, backup))
    throw EInOutError(QStringLiteral("Cannot keep a copy of \"%1\" as \"%2\", so %3")
                          .arg(Native(Path), Native(backup), Otherwise)
                          .toStdString());
  return backup;
}

QString TRepositoryPage::BackupFileName(const QString& FileName) {
  QString name = FileName + QStringLiteral(".bak");
  for (int n = 1; QFileInfo::exists(name); ++n) name = QStringLiteral("%1.%2.bak").arg(FileName).arg(n);
  return name;
}

void TRepositoryPage::LoadColorList(const QString& FileName) {
  const QString path = AbsolutePath(FileName);
  QByteArray data;
  try {
    data = ReadWholeFile(FileName);
  } catch (const EInOutError&) {
    if (QFileInfo::exists(FileName)) unsafeToOverwrite_.insert(path);
    throw;
  }
  TColorListRead read = ParseColorListFile(data);
  if (path == PalettePath()) SetOnDisk(path, data);
  const TColorListParse& parsed = read.Parse;
  // The items are rebuilt once for the whole list, not per entry.
  ColorTree->Colors = std::move(read.Entries);
  ColorTree->UpdateItems();
  ColorTree->SetItemIndex(0);

  if (parsed.Complete) {
    unsafeToOverwrite_.remove(path);
    return;
  }
  unsafeToOverwrite_.insert(path);
  const QString message =
      QString::fromStdString(InvalidIntegerMessage(parsed.BadText)) +
      QStringLiteral(
          ".\n\nReading \"%1\" stopped at line %2 (entries read before it: %3). "
          "The file itself is unchanged: before anything is next saved over it, it is copied to \"%4\", "
          "so the lines that were not read are kept.")
          .arg(Native(FileName))
          .arg(parsed.BadLine)
          .arg(ColorTree->ColorCount())
          .arg(Native(BackupFileName(path)));
  throw EConvertError(message.toStdString());
}

std::string TRepositoryPage::ColorListText() const {
  std::string text;
  const QStringList& items = ColorTree->Items();
  const int n = std::min(ColorTree->ColorCount(), ColorTree->Count());
  text.reserve(static_cast<std::size_t>(n) * 24);
  for (int i = 0; i < n; ++i) {
    const QByteArray name = items[i].toUtf8();
    AppendColorListLine(text, std::string_view(name.constData(), static_cast<size_t>(name.size())),
                        ColorTree->Colors[static_cast<std::size_t>(i)].Value);
  }
  return text;
}

void TRepositoryPage::SaveColorList(const QString& FileName) {
  std::string text = ColorListText();
  const QString path = AbsolutePath(FileName);
  // Never a file the program would refuse to read back.
  if (static_cast<std::int64_t>(text.size()) > kMaxUserFileSize)
    throw EInOutError(TooLargeToWrite(FileName, text.size()).toStdString());
  if (unsafeToOverwrite_.contains(path)) {
    if (QFileInfo::exists(path)) {
      const QString backup =
          KeepBackup(path, QStringLiteral("the list was not saved over it: part of that file could not be read."));
      backupNote_ = QStringLiteral("\"%1\" could not be read in full, so it was copied to \"%2\" before the "
                                   "list was saved over it.")
                        .arg(Native(path), Native(backup));
    }
    unsafeToOverwrite_.remove(path);
  }
  const bool repository = path == PalettePath();
  // A program that appends to the repository without taking its lock may add lines
  // between the read and the rename: they went to the file the rename replaced, and
  // are read from it and saved again here, until it holds none.
  QByteArray expected = repository && path == diskPath_ ? onDisk_ : QByteArray();
  const auto replacedFiles = std::make_shared<TReplacedFiles>();
  for (int round = 0;; ++round) {
    const int replaced = repository && path == diskPath_ ? OpenReplaced(path) : -1;
    if (replaced >= 0) replacedFiles->Files.emplace_back(replaced, expected);
    WriteFileAtomically(FileName, text);
    const QByteArray added = replaced >= 0 ? LinesAddedTo(replaced, expected, true) : QByteArray();
    if (replaced >= 0) replacedFiles->Files.back().second += added;
    if (added.isEmpty() ||
        static_cast<std::int64_t>(text.size() + static_cast<std::size_t>(added.size())) > kMaxUserFileSize)
      break;
    TColorListRead read = ParseColorListFile(added);
    for (TmbColor& c : read.Entries) ColorTree->Colors.push_back(std::move(c));
    ColorTree->UpdateItems();
    expected = QByteArray::fromStdString(text);
    text.append(added.constData(), static_cast<std::size_t>(added.size()));
    SetOnDisk(path, expected);
    // An appender that never pauses finds every round's write slower than its lines:
    // the last ones are appended to the new file, after whatever it added there since.
    if (round == 3) {
      AppendToFile(path, added);
      break;
    }
  }
  if (repository) SetOnDisk(AbsolutePath(FileName), QByteArray::fromStdString(text));
  ColorTree->SetItemIndex(0);
  // An appender that opened the file just before a rename and wrote after its replaced
  // file was read: its line is found there a little later and appended to the file in
  // use (the watcher then shows it in the list).
  if (replacedFiles->Files.empty()) return;
  QTimer::singleShot(kLateAppendWaitMs, this, [this, path, replacedFiles] {
    QByteArray late;
    for (const auto& [fd, seen] : replacedFiles->Files) late += LinesAddedTo(fd, seen, false);
    if (late.isEmpty()) return;
    try {
      const TRepositoryLock lock(path);
      AppendToFile(path, late);
    } catch (const std::exception& e) {
      Dialogs().ShowMessage(this, QString::fromUtf8(e.what()));
    }
  });
}

// The folder the file dialogs last chose a file in (an installed copy only).
void TRepositoryPage::ReadSettings(const TSettingsReader& Settings) {
  FileDialogFolders.SetLast(Settings.Text("FileFolder"));
  rememberedPalette_ = Settings.Text("Palette");
}

void TRepositoryPage::WriteSettings(TSettingsWriter& Settings) const {
  const QString folder = FileDialogFolders.Last();
  if (!folder.isEmpty()) Settings.Text("FileFolder", folder);
  // The palette shown, by its file's name in the repository's folder; none for the
  // repository file itself.
  const QString palette = palettePath_.isEmpty() ? QString() : QFileInfo(palettePath_).fileName();
  if (!palette.isEmpty() || !Settings.Stored("Palette").isEmpty()) Settings.Text("Palette", palette);
}
