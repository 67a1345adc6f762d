/*
 * Checks that metafiles are drawn in a separate process and that whatever goes wrong there comes
 * back as a null image with a message. The parser of the worker's answer is fed hand-made bytes
 * first; then whole runs go through the real program or through shell scripts that play a broken
 * worker. How the worker is started lives in one shared settings object, which the fixture resets
 * after each of its tests. The last two tests belong together: one starts this test program again
 * to run the other, then kills it to see that the worker goes too.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QImage>
#include <QString>

#include "PictureFixtures.h"
#include "app/MetafileWorker.h"

namespace {

QByteArray U32(quint32 v) {
  QByteArray b;
  fixtures::Put32(b, v);
  return b;
}

// A picture answer: tag, width, height, then Body as the pixel rows.
QByteArray Answer(quint32 Width, quint32 Height, const QByteArray& Body) {
  return QByteArray("TMP1") + U32(Width) + U32(Height) + Body;
}

// Scoped change of how the worker is started.
struct WorkerFixture : ::testing::Test {
  // The settings are global, so a fresh default object is assigned here; a script or short time
  // limit would otherwise leak into the next test.
  ~WorkerFixture() override { MetafileWorker() = TMetafileWorker(); }
  // After "-c" and the script, the shell takes the next argument as $0. The final "sh" fills that
  // place, so any argument added behind it would land in $1 and not be mistaken for the script's
  // name.
  void UseShell(const char* Script, int TimeoutMs = 10000) {
    MetafileWorker().Program = QStringLiteral("/bin/sh");
    MetafileWorker().Arguments = QStringList{QStringLiteral("-c"), QString::fromLatin1(Script), QStringLiteral("sh")};
    MetafileWorker().TimeoutMs = TimeoutMs;
  }
};

}  // namespace

TEST(MetafileWorkerAnswer, PictureOrErrorElseNothing) {
  const QByteArray twoPixels = U32(0x00112233u) + U32(0x00445566u);
  QString error;
  const QImage image = ReadWorkerAnswer(Answer(2, 1, twoPixels), error);
  ASSERT_EQ(image.size(), QSize(2, 1));
  // The pixel was sent with a zero top byte and comes back with 0xFF there: the picture is opaque
  // whatever that byte holds.
  EXPECT_EQ(image.pixel(0, 0), 0xFF112233u);
  EXPECT_EQ(image.pixel(1, 0), 0xFF445566u);

  struct Case {
    const char* what;
    QByteArray answer;
    const char* error;
  };
  // A valid 2 by 1 answer is 12 header bytes plus 2 * 4 pixel bytes, so bodies of 7 and 9 bytes
  // must both fail. 0x10000 by 0x10000 is 2^32 pixels, which wraps to 0 in 32 bits and would then
  // match the empty body; the size has to be refused before such a product is trusted.
  const Case cases[] = {
      {"worker's own error", QByteArray("TME1its records cannot be drawn"), "its records cannot be drawn"},
      {"empty error", QByteArray("TME1"), "it cannot be drawn"},
      {"nothing", QByteArray(), "gave no picture"},
      {"unknown tag", QByteArray("PNG\x0d") + twoPixels, "gave no picture"},
      {"header cut", QByteArray("TMP1") + U32(2), "gave no picture"},
      {"one byte short", Answer(2, 1, twoPixels.left(7)), "gave no picture"},
      {"one byte over", Answer(2, 1, twoPixels + 'x'), "gave no picture"},
      {"zero width", Answer(0, 1, QByteArray()), "gave no picture"},
      {"wider than the limit", Answer(0x10000, 0x10000, QByteArray()), "gave no picture"},
      {"size overflowing 32 bits", Answer(0xFFFFFFFFu, 0xFFFFFFFFu, twoPixels), "gave no picture"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this, a message left by the case before could satisfy the check below.
    error.clear();
    EXPECT_TRUE(ReadWorkerAnswer(c.answer, error).isNull());
    EXPECT_TRUE(error.contains(QLatin1String(c.error))) << error.toStdString();
  }
}

TEST_F(WorkerFixture, RealWorkerDrawsBothFormatsAndReportsItsErrors) {
  MetafileWorker().Program = QStringLiteral(TINTORA_PROGRAM);
  QString error;
  for (const char* format : {"wmf", "emf"}) {
    SCOPED_TRACE(format);
    const QByteArray file =
        QByteArray(format) == "wmf" ? fixtures::FilledWmf(RGB(0, 128, 255)) : fixtures::FilledEmf(RGB(0, 128, 255));
    const QImage image = RenderMetafileInWorker(file, QString::fromLatin1(format), error);
    ASSERT_EQ(image.size(), QSize(100, 50)) << error.toStdString();
    // Red 0 and blue 255 differ, so a picture with the two channels swapped would fail here.
    EXPECT_EQ(image.pixel(50, 25), qRgb(0, 128, 255));
  }
  EXPECT_TRUE(RenderMetafileInWorker(QByteArray(100, 'x'), QStringLiteral("wmf"), error).isNull());
  EXPECT_TRUE(error.contains(QLatin1String("its records cannot be read"))) << error.toStdString();
  // The bytes are a good WMF; the format name alone must cause the refusal.
  EXPECT_TRUE(RenderMetafileInWorker(fixtures::FilledWmf(clRed), QStringLiteral("svg"), error).isNull());
  EXPECT_TRUE(error.contains(QLatin1String("no metafile format"))) << error.toStdString();
}

TEST_F(WorkerFixture, AMetafileThatMakesTheRendererLoopIsStoppedAtTheTimeLimit) {
  // Found by fuzzing: libwmf draws this placeable metafile for ever.
  QFile endless(QStringLiteral(TINTORA_TEST_DATA "/endless.wmf"));
  ASSERT_TRUE(endless.open(QIODevice::ReadOnly));
  const QByteArray file = endless.readAll();
  MetafileWorker().Program = QStringLiteral(TINTORA_PROGRAM);
  MetafileWorker().TimeoutMs = 3000;
  QString error;
  EXPECT_TRUE(RenderMetafileInWorker(file, QStringLiteral("wmf"), error).isNull());
  // The message is built from the limit in force: 3000 ms reads as "3", and 300 ms in the next
  // test as "0.3".
  EXPECT_EQ(error, QStringLiteral("drawing it took longer than 3 seconds"));
}

TEST_F(WorkerFixture, AWorkerThatFailsGivesAnErrorNotAPicture) {
  struct Case {
    const char* what;
    const char* script;
    int timeoutMs;
    const char* error;
  };
  // The scripts read their input to the end where the exit status or the answer is the point, so
  // that a broken pipe does not get in the way. "TMP1garbage" has the right tag but only 7 bytes
  // after it, one too few for width and height. "exec" turns the shell itself into sleep, so
  // stopping the worker leaves no child behind.
  const Case cases[] = {
      {"crash", "kill -SEGV $$", 10000, "the metafile renderer failed on it"},
      {"exit status", "cat >/dev/null; exit 3", 10000, "the metafile renderer failed on it"},
      {"garbled answer", "cat >/dev/null; printf TMP1garbage", 10000, "gave no picture"},
      {"hang", "exec sleep 60", 300, "drawing it took longer than 0.3 seconds"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UseShell(c.script, c.timeoutMs);
    QString error;
    EXPECT_TRUE(RenderMetafileInWorker(fixtures::FilledWmf(clRed), QStringLiteral("wmf"), error).isNull());
    EXPECT_TRUE(error.contains(QLatin1String(c.error))) << error.toStdString();
  }
  MetafileWorker().Program = QStringLiteral("/nonexistent/tintora");
  QString error;
  EXPECT_TRUE(RenderMetafileInWorker(fixtures::FilledWmf(clRed), QStringLiteral("wmf"), error).isNull());
  EXPECT_TRUE(error.contains(QLatin1String("cannot start"))) << error.toStdString();
}

// The parent's half of the next test: run only when that test starts this program
// again for it. Its worker writes its process id, then draws for a minute.
TEST_F(WorkerFixture, ParentKilledWhileItsWorkerDraws) {
  const QByteArray pidFile = qgetenv("TINTORA_WORKER_PID_FILE");
  if (pidFile.isEmpty()) GTEST_SKIP() << "run by the test that kills it";
  // $$ is the shell's process id, and exec keeps it for sleep, so the file names the process that
  // goes on running. Writing to a .part file and renaming it means the waiting test never reads a
  // half-written number. The limit of 120 s is longer than the sleep, so the timeout cannot be
  // what ends the worker.
  UseShell(qPrintable(QStringLiteral("cat >/dev/null; echo $$ > '%1.part' && mv '%1.part' '%1'; exec sleep 60")
                          .arg(QString::fromLocal8Bit(pidFile))),
           120000);
  QString error;
  RenderMetafileInWorker(fixtures::FilledWmf(clRed), QStringLiteral("wmf"), error);
  ADD_FAILURE() << "not killed";
}

// Killed while a metafile was drawn, the window used to leave its worker drawing on
// (seconds, gigabytes) for nobody: the worker now ends with its parent.
TEST(MetafileWorkerLife, TheWorkerEndsWhenItsParentIsKilled) {
  const QString pidFile = QDir::temp().filePath(QStringLiteral("tintora-worker-%1.pid").arg(::getpid()));
  // A leftover file with this name would end the wait below at once and give an old process id.
  QFile::remove(pidFile);
  QProcess parent;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("TINTORA_WORKER_PID_FILE"), pidFile);
  parent.setProcessEnvironment(env);
  parent.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--gtest_filter=WorkerFixture.ParentKilledWhileItsWorkerDraws")});
  ASSERT_TRUE(parent.waitForStarted());
  QElapsedTimer t;
  t.start();
  while (!QFile::exists(pidFile) && t.elapsed() < 10000) QThread::msleep(20);
  QFile f(pidFile);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "the worker never started";
  const pid_t worker = f.readAll().trimmed().toInt();
  f.remove();
  // toInt gives 0 for unreadable text, and kill with 0 would signal this test's whole process
  // group.
  ASSERT_GT(worker, 0);
  ::kill(static_cast<pid_t>(parent.processId()), SIGKILL);
  parent.waitForFinished();
  // Gone, or a zombie waiting for whoever adopted it.
  auto alive = [worker] {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(worker));
    if (!stat.open(QIODevice::ReadOnly)) return false;
    const QByteArray s = stat.readAll();
    // The program name stands in parentheses and may itself hold spaces or a ")", so the last one
    // is searched. In "123 (sleep) S 1" it is at index 10 and the state letter at index 12.
    const qsizetype close = s.lastIndexOf(')');
    return close > 0 && s.size() > close + 2 && s[close + 2] != 'Z';
  };
  t.restart();
  while (alive() && t.elapsed() < 5000) QThread::msleep(20);
  EXPECT_FALSE(alive());
  // Only after a failure: keeps the sleeping worker from outliving the test.
  if (alive()) ::kill(worker, SIGKILL);
}
