#include "app/RepositoryPage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "core/ColorListFile.h"
#include "core/Exceptions.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "swatches/mbColorList.h"
#include "swatches/mbColorPreview.h"

namespace {

const QString kColorListFilter = QStringLiteral("Color Lists (*.cls)|*.cls");

QPushButton* MakeButton(QWidget* Parent, const QString& Caption, int X, int Y) {
  auto* b = new QPushButton(Caption, Parent);
  b->setGeometry(X, Y, 80, 22);
  return b;
}

QString Native(const QString& Path) { return QDir::toNativeSeparators(Path); }

QString AbsolutePath(const QString& FileName) {
  const QFileInfo info(FileName);
  const QString canonical = info.canonicalFilePath();
  return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

bool IsValidUtf8(const char* Data, qsizetype Size) {
  const QByteArray bytes = QByteArray::fromRawData(Data, Size);
  return QString::fromUtf8(bytes).toUtf8() == bytes;
}

// Names are stored as UTF-8; a name that is not valid UTF-8 comes from an 8-bit
// file of another system and is taken as Latin-1, so no byte is lost.
QString DecodeName(const std::string& Bytes) {
  const auto size = static_cast<qsizetype>(Bytes.size());
  if (IsValidUtf8(Bytes.data(), size)) return QString::fromUtf8(Bytes.data(), size);
  return QString::fromLatin1(Bytes.data(), size);
}

QByteArray ReadWholeFile(const QString& FileName) {
  QFile f(FileName);
  if (!f.open(QIODevice::ReadOnly))
    throw EInOutError(
        QStringLiteral("Cannot open file \"%1\". %2").arg(Native(FileName), f.errorString()).toStdString());
  QByteArray data = f.readAll();
  if (f.error() != QFileDevice::NoError)
    throw EInOutError(
        QStringLiteral("Cannot read file \"%1\". %2").arg(Native(FileName), f.errorString()).toStdString());
  return data;
}

void WriteWholeFileAtomically(const QString& FileName, const std::string& Data) {
  // The new text goes to a temporary file beside the old one, which is replaced only
  // once everything is on disk: a crash or a full disk leaves the old file whole.
  // Unbuffered, so that a short write (disk full, size limit) is seen here: through
  // the buffer it would be lost silently and the cut file would still be committed.
  QSaveFile f(FileName);
  bool ok = f.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
  const char* p = Data.data();
  qint64 left = static_cast<qint64>(Data.size());
  while (ok && left > 0) {
    const qint64 n = f.write(p, left);
    if (n <= 0) {
      ok = false;
      break;
    }
    p += n;
    left -= n;
  }
  if (!ok || !f.commit()) {
    QString reason = f.errorString();
    if (f.error() == QFileDevice::NoError) reason = QStringLiteral("Not all of the data could be written.");
    f.cancelWriting();
    throw EInOutError(
        QStringLiteral("Cannot create file \"%1\". %2").arg(Native(FileName), reason).toStdString());
  }
}

}  // namespace

QString KeepColorName(int Color) {
  return QString::asprintf("#%.2x%.2x%.2x", GetRValue(Color), GetGValue(Color), GetBValue(Color));
}

TRepositoryPage::TRepositoryPage(TmbColorPreview& ColorPreview, const QString& RepoFileName,
                                 const QString& AppDir, QWidget* Parent)
    : QWidget(Parent), colorPreview_(ColorPreview), repoFileName_(RepoFileName), appDir_(AppDir) {
  ColorTree = new TmbColorList(this);
  ColorTree->setObjectName(QStringLiteral("ColorTree"));
  ColorTree->setGeometry(24, 16, 241, 244);
  ColorTree->OnDblClick = [this](QObject* s) { RunHandler([&] { ColorTreeDblClick(s); }); };

  btnRename = MakeButton(this, QStringLiteral("Rename..."), 282, 14);
  btnRename->setObjectName(QStringLiteral("btnRename"));
  btnDelete = MakeButton(this, QStringLiteral("Delete"), 283, 40);
  btnDelete->setObjectName(QStringLiteral("btnDelete"));
  btnImport = MakeButton(this, QStringLiteral("Import..."), 281, 209);
  btnImport->setObjectName(QStringLiteral("btnImport"));
  btnExport = MakeButton(this, QStringLiteral("Export..."), 281, 238);
  btnExport->setObjectName(QStringLiteral("btnExport"));
  connect(btnRename, &QPushButton::clicked, this, [this] { RunHandler([&] { btnRenameClick(btnRename); }); });
  connect(btnDelete, &QPushButton::clicked, this, [this] { RunHandler([&] { btnDeleteClick(btnDelete); }); });
  connect(btnImport, &QPushButton::clicked, this, [this] { RunHandler([&] { btnImportClick(btnImport); }); });
  connect(btnExport, &QPushButton::clicked, this, [this] { RunHandler([&] { btnExportClick(btnExport); }); });
}

void TRepositoryPage::Button1Click(QObject*) {
  const TColor c = colorPreview_.Color();
  ColorTree->AddColor(KeepColorName(c), c, true);
  SaveColorList(repoFileName_);
  Dialogs().ShowMessage(this, QStringLiteral("The color has successfuly been added to the repository!"));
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
  // A cancelled box leaves the prefilled name, which is written again.
  Dialogs().InputQuery(this, QStringLiteral("Rename Color"), QStringLiteral("Enter the name, please:"), name);
  // A bar would end the name in the file and a line break would split the entry,
  // so such a name is refused and the entry keeps its old one.
  if (!IsStorableColorName(name.toStdString())) {
    Dialogs().ShowError(this, QStringLiteral("A color name cannot contain \"|\" or a line break. "
                                             "The color keeps its name \"%1\".")
                                  .arg(ColorTree->Items()[i]));
    return;
  }
  ColorTree->Colors[static_cast<std::size_t>(i)].Name = name;
  ColorTree->SetItem(i, name);
  SaveColorList(repoFileName_);
}

void TRepositoryPage::btnDeleteClick(QObject*) {
  const int i = ColorTree->ItemIndex();
  if (i < 0) return;
  ColorTree->DeleteColor(i, true);
  SaveColorList(repoFileName_);
  ColorTree->SetItemIndex(i < ColorTree->Count() ? i : i - 1);
}

void TRepositoryPage::btnImportClick(QObject*) {
  QString fileName = QDir::toNativeSeparators(QDir(appDir_).absolutePath());
  if (!Dialogs().ExecuteOpen(this, QStringLiteral("Import Colors"), QtFileFilter(kColorListFilter), fileName))
    return;
  LoadColorList(fileName);
}

void TRepositoryPage::btnExportClick(QObject*) {
  QString fileName = QDir::toNativeSeparators(QDir(appDir_).absolutePath());
  if (!Dialogs().ExecuteSave(this, QStringLiteral("Export Colors"), QtFileFilter(kColorListFilter),
                             QStringLiteral("cls"), fileName))
    return;
  SaveColorList(fileName);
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
  const TColorListParse parsed = ParseColorList(std::string_view(data.constData(), static_cast<size_t>(data.size())));

  ColorTree->ClearColors();
  // The entries are added without a refresh each and the items rebuilt once: the same
  // list, without rebuilding it per line.
  const bool utf8 = IsValidUtf8(data.constData(), data.size());
  ColorTree->Colors.reserve(parsed.Entries.size());
  for (const TColorListEntry& e : parsed.Entries) {
    const QString name = utf8 ? QString::fromUtf8(e.Name.data(), static_cast<qsizetype>(e.Name.size()))
                              : DecodeName(e.Name);
    ColorTree->AddColor(name, e.Value, false);
  }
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
          .arg(parsed.Entries.size())
          .arg(Native(BackupFileName(path)));
  throw EConvertError(message.toStdString());
}

void TRepositoryPage::SaveColorList(const QString& FileName) {
  std::string text;
  const QStringList& items = ColorTree->Items();
  const int n = std::min(ColorTree->ColorCount(), ColorTree->Count());
  text.reserve(static_cast<std::size_t>(n) * 24);
  for (int i = 0; i < n; ++i) {
    const QByteArray name = items[i].toUtf8();
    AppendColorListLine(text, std::string_view(name.constData(), static_cast<size_t>(name.size())),
                        ColorTree->Colors[static_cast<std::size_t>(i)].Value);
  }

  const QString path = AbsolutePath(FileName);
  if (unsafeToOverwrite_.contains(path)) {
    if (QFileInfo::exists(path)) {
      const QString backup = BackupFileName(path);
      if (!QFile::copy(path, backup))
        throw EInOutError(QStringLiteral("Cannot keep a copy of \"%1\" as \"%2\", so the list was not saved "
                                         "over it: part of that file could not be read.")
                              .arg(Native(path), Native(backup))
                              .toStdString());
    }
    unsafeToOverwrite_.remove(path);
  }
  WriteWholeFileAtomically(FileName, text);
  ColorTree->SetItemIndex(0);
}
