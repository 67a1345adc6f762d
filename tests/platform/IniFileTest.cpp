// The settings file on disk: reads as the format says, keeps what it does not know,
// saves in one step, and reports what it cannot read or write.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "core/Exceptions.h"
#include "platform/IniFile.h"

namespace {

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
