// The settings file on disk: reads as the format says, keeps what it does not know,
// saves in one step, and reports what it cannot read or write.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "core/Exceptions.h"
#include "platform/IniFile.h"

namespace {

// A node that would block or flood the reader ends the test program after 5 s
// instead of hanging the run.
struct THangGuard {
  THangGuard() { ::alarm(5); }
  ~THangGuard() { ::alarm(0); }
};

// Saves made while the process may write no file larger than Bytes: each write past
// it fails with EFBIG, as a full disk fails one with ENOSPC.
struct TFileSizeLimit {
  explicit TFileSizeLimit(rlim_t Bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);
    rlimit lim = old_;
    lim.rlim_cur = Bytes;
    ::setrlimit(RLIMIT_FSIZE, &lim);
  }
  ~TFileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    ::signal(SIGXFSZ, oldHandler_);
  }
  rlimit old_{};
  sighandler_t oldHandler_;
};

struct IniFileTest : ::testing::Test {
  QTemporaryDir dir;
  QString path = QDir(dir.path()).filePath(QStringLiteral("Tintora.ini"));

  void Write(const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QByteArray Read(const QString& p) {
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
  }
};

}  // namespace

TEST_F(IniFileTest, ReadsNumbersBooleansAndTextWithDefaults) {
  Write("[settings]\nleft=0x20\nTop=abc\nVisible=42\nShown=0\nRepo=/home/u/my colors.cls\n");
  const TIniFile ini(path);
  EXPECT_TRUE(ini.LoadError().isEmpty());
  EXPECT_EQ(ini.ReadInteger("Settings", "Left", 10), 32);
  EXPECT_EQ(ini.ReadInteger("Settings", "Top", 10), 10);
  EXPECT_EQ(ini.ReadInteger("Settings", "Missing", -7), -7);
  EXPECT_TRUE(ini.ReadBool("Settings", "Visible", false));
  EXPECT_FALSE(ini.ReadBool("Settings", "Shown", true));
  EXPECT_TRUE(ini.ReadBool("Settings", "Missing", true));
  EXPECT_EQ(ini.ReadString("SETTINGS", "REPO", "x"), QStringLiteral("/home/u/my colors.cls"));
  EXPECT_EQ(ini.ReadString("Settings", "Missing", "x"), QStringLiteral("x"));
}

TEST_F(IniFileTest, SavingKeepsCommentsAndUnknownKeys) {
  Write("; written by hand\n[Settings]\nLeft=1\nMine=keep\n");
  TIniFile ini(path);
  ini.WriteInteger("Settings", "Left", -99);
  ini.WriteBool("Settings", "Flag", true);
  ini.WriteString("Other", "Name", QStringLiteral("café"));
  ini.UpdateFile();
  EXPECT_EQ(Read(path), QByteArray("; written by hand\n[Settings]\nLeft=-99\nMine=keep\nFlag=1\n[Other]\nName=caf\xc3\xa9\n"));
  EXPECT_EQ(TIniFile(path).ReadString("other", "name", ""), QStringLiteral("café"));
}

TEST_F(IniFileTest, WrittenValuesGoOntoTheFileAsItIsNowNotAStaleCopy) {
  Write("[Settings]\nLeft=1\nTop=2\n");
  TIniFile ini(path);
  ini.WriteInteger("Settings", "Left", 10);
  // Another program writes the file in between: its keys stay, ours win where both wrote.
  Write("[Settings]\nLeft=5\nTop=6\n[Theirs]\nKey=kept\n");
  ini.UpdateFile();
  EXPECT_EQ(Read(path), QByteArray("[Settings]\nLeft=10\nTop=6\n[Theirs]\nKey=kept\n"));
  EXPECT_FALSE(QFile::exists(path + ".lock"));
}

TEST_F(IniFileTest, AFailedSaveRaisesTheReasonAndLeavesNothingHalfWritten) {
  // A folder where the file should be cannot be replaced, whoever runs the test.
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Tintora.ini")));
  TIniFile ini(path);
  ini.WriteInteger("Settings", "Left", 5);
  try {
    ini.UpdateFile();
    FAIL() << "no error raised";
  } catch (const EInOutError& e) {
    EXPECT_TRUE(QString::fromStdString(e.what()).contains(QDir::toNativeSeparators(path))) << e.what();
  }
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(IniFileTest, AnOversizeFileIsNotReadAndIsKeptWhenSaving) {
  QByteArray big("[Settings]\nLeft=77\n");
  big += QByteArray(TIniFile::MaxFileSize, 'x');
  Write(big);
  TIniFile ini(path);
  EXPECT_FALSE(ini.LoadError().isEmpty());
  EXPECT_EQ(ini.ReadInteger("Settings", "Left", 10), 10);
  ini.WriteInteger("Settings", "Left", 12);
  ini.UpdateFile();
  EXPECT_EQ(Read(path), QByteArray("[Settings]\nLeft=12\n"));
  EXPECT_EQ(Read(path + ".bak"), big);
}

TEST_F(IniFileTest, AnUnreadableFileReadsAsEmptyWithAReason) {
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Tintora.ini")));
  const TIniFile ini(path);
  EXPECT_FALSE(ini.LoadError().isEmpty());
  EXPECT_EQ(ini.ReadInteger("Settings", "Left", 10), 10);
}

// The settings at close when the disk is full: the save fails with the reason, and the
// old file stays as it was (it used to be replaced by an empty one, without a word).
TEST_F(IniFileTest, AFullDiskAtSaveKeepsTheOldFile) {
  const QByteArray old("; mine\n[Settings]\nLeft=1\n");
  Write(old);
  TIniFile ini(path);
  ini.WriteString("Settings", "Long", QString(4096, QLatin1Char('x')));
  {
    TFileSizeLimit limit(1024);
    EXPECT_THROW(ini.UpdateFile(), EInOutError);
  }
  EXPECT_EQ(Read(path), old);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Tintora.ini")});
  ini.UpdateFile();  // with room again, the same save goes through
  EXPECT_EQ(TIniFile(path).ReadString("Settings", "Long", "").size(), 4096);
}

// The same on a real full file system, where the test may mount one.
TEST_F(IniFileTest, AFullTmpfsAtSaveKeepsTheOldFile) {
  const QByteArray mnt = QFile::encodeName(dir.path());
  if (::mount("tmpfs", mnt.constData(), "tmpfs", 0, "size=512k") != 0) GTEST_SKIP() << "cannot mount a tmpfs here";
  struct Unmount {
    const char* at;
    ~Unmount() { ::umount(at); }
  } unmount{mnt.constData()};
  const QByteArray old("[Settings]\nLeft=1\n");
  Write(old);
  {
    QFile fill(QDir(dir.path()).filePath(QStringLiteral("fill")));
    ASSERT_TRUE(fill.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'f');
    while (fill.write(block) == block.size()) {
    }
  }
  TIniFile ini(path);
  ini.WriteString("Settings", "Long", QString(8192, QLatin1Char('x')));
  try {
    ini.UpdateFile();
    ADD_FAILURE() << "no error raised";
  } catch (const EInOutError& e) {
    EXPECT_TRUE(QString::fromStdString(e.what()).contains(QDir::toNativeSeparators(path))) << e.what();
  }
  EXPECT_EQ(Read(path), old);
}

// A settings file that is a FIFO, a device or a link to one is neither read (a FIFO
// blocked the program in open(); a device was read for megabytes of zeros) nor
// replaced by a regular file at close.
TEST_F(IniFileTest, ANodeThatIsNoRegularFileIsNeitherReadNorReplaced) {
  THangGuard guard;
  const QString node = QDir(dir.path()).filePath(QStringLiteral("node"));
  struct Case {
    const char* Name;
    mode_t Mode;
    const char* Kind;
  };
  const Case cases[] = {{"FIFO", S_IFIFO | 0600, "a FIFO (named pipe)"},
                        {"zero device", S_IFCHR | 0600, "a character device"}};
  for (const Case& c : cases) {
    for (bool viaLink : {false, true}) {
      SCOPED_TRACE(std::string(c.Name) + (viaLink ? " through a link" : ""));
      QFile::remove(path);
      QFile::remove(node);
      const QString at = viaLink ? node : path;
      if (::mknod(QFile::encodeName(at).constData(), c.Mode, makedev(1, 5)) != 0) {
        ASSERT_NE(c.Mode & S_IFMT, S_IFIFO);
        continue;  // device nodes need privileges the run may not have
      }
      if (viaLink) {
        ASSERT_TRUE(QFile::link(node, path));
      }
      TIniFile ini(path);
      EXPECT_TRUE(ini.LoadError().contains(QDir::toNativeSeparators(path))) << ini.LoadError().toStdString();
      EXPECT_TRUE(ini.LoadError().contains(QLatin1String(c.Kind))) << ini.LoadError().toStdString();
      ini.WriteInteger("Settings", "Left", 5);
      try {
        ini.UpdateFile();
        ADD_FAILURE() << "written over";
      } catch (const EInOutError& e) {
        EXPECT_TRUE(QString::fromStdString(e.what()).contains(QLatin1String("not written over"))) << e.what();
      }
      struct stat st {};
      ASSERT_EQ(::lstat(QFile::encodeName(at).constData(), &st), 0);
      EXPECT_EQ(st.st_mode & S_IFMT, c.Mode & S_IFMT);
      EXPECT_EQ(QFileInfo(path).isSymLink(), viaLink);
    }
  }
}
