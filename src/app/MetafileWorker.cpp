#include "app/MetafileWorker.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <QtEndian>
#include <cstring>

#include <dlfcn.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include "metafile/MetafileRender.h"

namespace {

// The answer: a 4-byte tag, then for a picture its width and height (32-bit, little
// endian) and its RGB32 rows, or for an error its text in UTF-8.
constexpr char kPictureTag[] = "TMP1";
constexpr char kErrorTag[] = "TME1";
constexpr int kTagSize = 4;
constexpr int kHeaderSize = kTagSize + 8;

void PutU32(QByteArray& Out, quint32 V) {
  const quint32 le = qToLittleEndian(V);
  Out.append(reinterpret_cast<const char*>(&le), sizeof le);
}

QByteArray PictureAnswer(const QImage& Picture) {
  const QImage rgb = Picture.convertToFormat(QImage::Format_RGB32);
  const qsizetype rowBytes = static_cast<qsizetype>(rgb.width()) * 4;
  QByteArray out(kPictureTag, kTagSize);
  PutU32(out, static_cast<quint32>(rgb.width()));
  PutU32(out, static_cast<quint32>(rgb.height()));
  out.reserve(out.size() + rowBytes * rgb.height());
  for (int y = 0; y < rgb.height(); ++y) out.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), rowBytes);
  return out;
}

}  // namespace

TMetafileWorker& MetafileWorker() {
  static TMetafileWorker worker;
  return worker;
}

QImage ReadWorkerAnswer(const QByteArray& Answer, QString& Error) {
  if (Answer.startsWith(kErrorTag)) {
    Error = QString::fromUtf8(Answer.mid(kTagSize)).left(200);
    if (Error.isEmpty()) Error = QStringLiteral("it cannot be drawn");
    return {};
  }
  const QString garbled = QStringLiteral("the metafile renderer gave no picture");
  if (!Answer.startsWith(kPictureTag) || Answer.size() < kHeaderSize) {
    Error = garbled;
    return {};
  }
  const qint64 width = qFromLittleEndian<quint32>(Answer.constData() + kTagSize);
  const qint64 height = qFromLittleEndian<quint32>(Answer.constData() + kTagSize + 4);
  if (width <= 0 || height <= 0 || width > kMaxPicturePixels / height ||
      Answer.size() - kHeaderSize != width * height * 4) {
    Error = garbled;
    return {};
  }
  QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
  if (image.isNull()) {
    Error = QStringLiteral("not enough memory");
    return {};
  }
  const char* row = Answer.constData() + kHeaderSize;
  for (int y = 0; y < image.height(); ++y, row += width * 4) {
    auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
    std::memcpy(line, row, static_cast<size_t>(width) * 4);
    for (int x = 0; x < image.width(); ++x) line[x] |= 0xFF000000u;  // RGB32 keeps its top byte at 0xFF
  }
  return image;
}

QImage RenderMetafileInWorker(const QByteArray& Data, const QString& Format, QString& Error) {
  const TMetafileWorker& worker = MetafileWorker();
  QProcess process;
  process.setProgram(worker.Program.isEmpty() ? QCoreApplication::applicationFilePath() : worker.Program);
  process.setArguments(worker.Arguments + QStringList{Format});
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // The worker ends when this process ends, however it ends: killed while a metafile
  // is drawn, it would otherwise draw on for seconds and gigabytes for nobody. Set in
  // the child between fork and exec; a parent already gone by then ends it at once.
  const pid_t parent = ::getpid();
  process.setChildProcessModifier([parent] {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) ::_exit(1);
  });
  process.start();
  if (!process.waitForStarted(worker.TimeoutMs)) {
    Error = QStringLiteral("the metafile renderer cannot start (%1)").arg(process.errorString());
    return {};
  }
  process.write(Data);
  process.closeWriteChannel();
  // Waiting runs the event loop without user input, so the window keeps painting and
  // answering the desktop while the worker draws; clicks wait until it is done.
  QEventLoop loop;
  QTimer limit;
  limit.setSingleShot(true);
  QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
  QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
  limit.start(worker.TimeoutMs);
  if (process.state() != QProcess::NotRunning) loop.exec(QEventLoop::ExcludeUserInputEvents);
  if (process.state() != QProcess::NotRunning) {
    process.kill();
    process.waitForFinished(-1);
    Error = QStringLiteral("drawing it took longer than %1 seconds").arg(worker.TimeoutMs / 1000.0);
    return {};
  }
  if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
    Error = QStringLiteral("the metafile renderer failed on it");
    return {};
  }
  return ReadWorkerAnswer(process.readAllStandardOutput(), Error);
}

bool IsMetafileWorkerCall(int argc, char** argv) {
  return argc == 3 && std::strcmp(argv[1], kMetafileWorkerSwitch) == 0;
}

namespace {

// The renderers' module, in the folder of the file that holds this code
// (the program's library).
TMetafileRender LoadMetafileModule(QString& Error) {
  Dl_info self{};
  if (dladdr(reinterpret_cast<void*>(&LoadMetafileModule), &self) != 0 && self.dli_fname) {
    const QString folder = QFileInfo(QString::fromLocal8Bit(self.dli_fname)).absolutePath();
    const QByteArray path = QFile::encodeName(folder + QStringLiteral("/libtintora-metafile.so"));
    if (void* module = dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL))
      if (void* render = dlsym(module, "TintoraRenderMetafile")) return reinterpret_cast<TMetafileRender>(render);
  }
  Error = QStringLiteral("the metafile renderers (libtintora-metafile.so) are missing");
  return nullptr;
}

}  // namespace

int RunMetafileWorker(int argc, char** argv) {
  QString error;
  TMetafileRender render = LoadMetafileModule(error);
  if (!render) {
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly)) return 1;
    const QByteArray answer = QByteArray(kErrorTag, kTagSize) + error.toUtf8();
    return out.write(answer) == answer.size() && out.flush() ? 0 : 1;
  }
  return RunMetafileWorker(argc, argv, render);
}

int RunMetafileWorker(int argc, char** argv, TMetafileRender Render) {
  const QByteArray format = argv[2];
  // No window is shown; the application object is there for the fonts of drawn text.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QFile in;
  QFile out;
  if (!in.open(stdin, QIODevice::ReadOnly) || !out.open(stdout, QIODevice::WriteOnly)) return 1;
  const QByteArray data = in.readAll();
  QString error;
  QImage picture;
  Render(&data, format.constData(), &picture, &error);
  const QByteArray answer = picture.isNull() ? QByteArray(kErrorTag, kTagSize) + error.toUtf8() : PictureAnswer(picture);
  if (out.write(answer) != answer.size() || !out.flush()) return 1;
  return 0;
}
