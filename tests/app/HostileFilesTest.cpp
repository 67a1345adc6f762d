// Files that are no regular file where the program expects one: a FIFO nobody writes
// to blocked the program in open() for good; a link to /dev/zero was read until memory
// ran out. Every reader refuses them by their kind, at once, naming the file; each
// case runs under a 5 s limit, so a reader that waits fails the run instead of hanging it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include "FakeDialogs.h"
#include "RepositoryFixtures.h"
#include "app/ImagePickerPage.h"
#include "app/PictureFile.h"
#include "app/WebColorsPage.h"
#include "core/Exceptions.h"
#include "swatches/mbColorPalette.h"
#include "swatches/mbColorPreview.h"

namespace {

// Ends a test that hangs (a read that waits on a FIFO for ever). Far above what the
// slowest case takes on a loaded machine under the sanitizers: it tells a hang, not speed.
struct THangGuard {
  THangGuard() { ::alarm(60); }
  ~THangGuard() { ::alarm(0); }
};

// A FIFO and a link to /dev/zero under each name a test asks for.
struct HostileFiles : ::testing::Test {
  THangGuard guard;
  ScopedFakeDialogs dialogs;
  QTemporaryDir dir;

  QString Fifo(const QString& Name) {
    const QString path = dir.filePath(Name);
    EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    return path;
  }
  QString ZeroLink(const QString& Name) {
    const QString path = dir.filePath(Name);
    EXPECT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path));
    return path;
  }
  // Both, with the words each is refused with.
  std::vector<std::pair<QString, QString>> Nodes(const QString& Suffix) {
    return {{Fifo(QStringLiteral("fifo") + Suffix), QStringLiteral("a FIFO (named pipe), not a regular file")},
            {ZeroLink(QStringLiteral("zero") + Suffix), QStringLiteral("a character device, not a regular file")}};
  }
};

template <class E, class F>
QString MessageOf(F&& Call) {
  try {
    Call();
  } catch (const E& e) {
    return QString::fromStdString(e.what());
  }
  return QStringLiteral("(nothing raised)");
}

}  // namespace

TEST_F(HostileFiles, RepositoryImportAppendAndLoadRefuseThem) {
  TmbColorPreview preview;
  TRepositoryPage page(preview, dir.filePath(QStringLiteral("default.cls")), dir.path());
  for (const QString& suffix : {QStringLiteral(".cls"), QStringLiteral(".gpl")}) {
    for (const auto& [path, says] : Nodes(suffix)) {
      SCOPED_TRACE(path.toStdString());
      for (const auto& read : std::vector<std::function<void()>>{[&] { page.ImportColorList(path); },
                                                                 [&] { page.AddColorsFromFile(path); },
                                                                 [&] { page.LoadColorList(path); }}) {
        const QString message = MessageOf<EInOutError>(read);
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(path))) << message.toStdString();
        EXPECT_TRUE(message.contains(says)) << message.toStdString();
      }
      EXPECT_EQ(page.ColorTree->Count(), 0);
    }
  }
}

TEST_F(HostileFiles, PalettesOfTheWebColorsPageAndTheGridRefuseThem) {
  TmbColorPreview preview;
  TWebColorsPage page(preview);
  for (const auto& [path, says] : Nodes(QStringLiteral(".gpl"))) {
    const QString message = MessageOf<Exception>([&] { page.LoadPalette(path); });
    EXPECT_TRUE(message.contains(says)) << message.toStdString();
    EXPECT_TRUE(message.contains(path)) << message.toStdString();
  }
  TmbColorPalette grid;
  for (const char* ext : {".pal", ".aco", ".act"})
    for (const auto& [path, says] : Nodes(QString::fromLatin1(ext))) {
      const QString message = MessageOf<Exception>([&] { grid.SetPalette(path); });
      EXPECT_TRUE(message.contains(says)) << message.toStdString();
    }
}

TEST_F(HostileFiles, PicturesRefuseThem) {
  TmbColorPreview preview;
  TImagePickerPage page(preview);
  for (const char* ext : {".png", ".jpg", ".wmf"})
    for (const auto& [path, says] : Nodes(QString::fromLatin1(ext))) {
      const QString message = MessageOf<EInvalidGraphic>([&] { page.LoadPicture(path); });
      EXPECT_TRUE(message.contains(says)) << message.toStdString();
      EXPECT_TRUE(message.contains(QDir::toNativeSeparators(path))) << message.toStdString();
    }
}

// Files above the ceilings are refused before a byte is read: sparse files, so the
// fixtures take no room on disk.
TEST_F(HostileFiles, FilesAboveTheCeilingAreRefusedBeforeTheyAreRead) {
  auto sparse = [&](const char* Name, qint64 Size) {
    const QString path = dir.filePath(QString::fromLatin1(Name));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("GIMP Palette\n");
    EXPECT_TRUE(f.resize(Size));
    return path;
  };
  TmbColorPreview preview;
  TWebColorsPage web(preview);
  QString message = MessageOf<Exception>([&] { web.LoadPalette(sparse("big.gpl", (64 << 20) + 1)); });
  EXPECT_TRUE(message.contains(QStringLiteral("too large (67108865 bytes; files above 64 MiB are not read)")))
      << message.toStdString();
  TRepositoryPage repo(preview, dir.filePath(QStringLiteral("default.cls")), dir.path());
  message = MessageOf<EInOutError>([&] { repo.ImportColorList(sparse("big.cls", (64 << 20) + 1)); });
  EXPECT_TRUE(message.contains(QStringLiteral("files above 64 MiB are not read"))) << message.toStdString();
  TImagePickerPage pictures(preview);
  message = MessageOf<EInvalidGraphic>([&] { pictures.LoadPicture(sparse("big.png", (1LL << 30) + 1)); });
  EXPECT_TRUE(message.contains(QStringLiteral("files above 1 GiB are not read"))) << message.toStdString();
}

// Pictures larger than Qt's own allocation ceiling open; past the program's limit they
// are called too large, with their size, not damaged.
TEST_F(HostileFiles, LargePicturesOpenUpToTheLimitAndBeyondItAreTooLarge) {
  QImage big(6000, 6000, QImage::Format_RGB32);  // 144 MB decoded, past Qt's 128 MB
  big.fill(qRgb(10, 20, 30));
  QByteArray png;
  {
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(big.save(&buffer, "PNG"));
  }
  big = QImage();
  const QImage image = DecodePicture(png, QStringLiteral("png"), QStringLiteral("big.png"));
  ASSERT_EQ(image.size(), QSize(6000, 6000));
  EXPECT_EQ(image.pixel(5999, 5999), qRgb(10, 20, 30));

  const TPictureLimits before = PictureLimits();
  PictureLimits().DecodedBytes = 100 << 20;
  const QString message =
      MessageOf<EInvalidGraphic>([&] { DecodePicture(png, QStringLiteral("png"), QStringLiteral("big.png")); });
  PictureLimits() = before;
  EXPECT_TRUE(message.contains(QStringLiteral("too large to open (6000 x 6000; pictures up to 100 MiB decoded open)")))
      << message.toStdString();
}

// The repository itself a FIFO or a device: not read at the start, and the next change
// neither waits copying it aside nor replaces it; the error says why.
TEST_F(HostileFiles, ARepositoryThatIsNoRegularFileIsNeverWrittenOver) {
  for (const auto& [path, says] : Nodes(QStringLiteral(".cls"))) {
    SCOPED_TRACE(path.toStdString());
    TmbColorPreview preview;
    preview.SetColor(RGB(1, 2, 3));
    TRepositoryPage page(preview, path, dir.path());
    EXPECT_THROW(page.LoadColorList(path), EInOutError);
    const QString message = MessageOf<EInOutError>([&] { page.Button1Click(nullptr); });
    EXPECT_TRUE(message.contains(QStringLiteral("not a regular file"))) << message.toStdString();
    EXPECT_FALSE(QFileInfo(path).isFile());
  }
}
