// Picture reader of the image picker: the first byte of the input picks the file's
// extension, or the metafile worker's answer; the rest is the file. Raster formats are
// read by Qt's readers in this process, metafiles by the worker, which is this program
// started again. Every input must end as a picture or as EInvalidGraphic: no crash,
// hang or sanitizer report here, whatever the worker does. A raster picture's embedded
// color profile is looked for, unpacked and read as the image picker does.
#include <QGuiApplication>
#include <QImageReader>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "app/MetafileWorker.h"
#include "app/PictureFile.h"
#include "app/PictureFileProfile.h"

// The renderers, compiled into this program.
extern "C" void TintoraRenderMetafile(const QByteArray* Data, const char* Format, QImage* Picture, QString* Error);

namespace {

bool isWorker = false;

// The profile read as the picker reads one Qt left aside: every pixel value finite, a
// small piece of the picture converted for the screen.
void ReadProfile(const QByteArray& Icc, const QImage& Image) {
  if (Icc.isEmpty()) return;
  QString problem;
  const auto profile = TPictureProfile::Read(Icc, problem);
  if (!profile) {
    if (problem.isEmpty()) std::abort();
    return;
  }
  const TColorValue v = profile->Value(0.25, 0.5, 1.0);
  for (double c : v.C)
    if (!std::isfinite(c)) std::abort();
  const QImage piece = Image.copy(0, 0, 4, 4).convertToFormat(QImage::Format_RGB32);
  if (profile->ToSrgb(piece).size() != piece.size()) std::abort();
}

}  // namespace

// The worker leaves the metafile libraries' tables behind on exit; only the reader's
// own process is checked for leaks.
extern "C" int __lsan_is_turned_off() { return isWorker ? 1 : 0; }

extern "C" int LLVMFuzzerInitialize(int* Argc, char*** Argv) {
  if (IsMetafileWorkerCall(*Argc, *Argv)) {
    isWorker = true;
    std::exit(RunMetafileWorker(*Argc, *Argv, TintoraRenderMetafile));
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int qtArgc = 1;
  static char* qtArgv[] = {(*Argv)[0], nullptr};
  new QGuiApplication(qtArgc, qtArgv);  // lives for the whole run
  // Qt's readers warn about every damaged file; the fuzzer's own report is what counts.
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  MetafileWorker().TimeoutMs = 2000;
  PictureLimits().DecodedBytes = 32 << 20;  // keeps each run short
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  static const char* const extensions[] = {"png", "gif", "jpg", "jpeg", "bmp", "ico", "wmf", "emf"};
  if (Size == 0) return 0;
  const QByteArray file(reinterpret_cast<const char*>(Data) + 1, static_cast<qsizetype>(Size - 1));
  if (Data[0] % 9 == 8) {  // a worker's answer, as if the worker had gone wrong
    QString error;
    const QImage image = ReadWorkerAnswer(file, error);
    if (image.isNull() == error.isEmpty()) std::abort();
    return 0;
  }
  const QString extension = QString::fromLatin1(extensions[Data[0] % 9]);
  try {
    const QImage image = DecodePicture(file, extension, QStringLiteral("fuzz"));
    if (image.isNull()) std::abort();
    if (Data[0] % 9 < 6) ReadProfile(PictureProfileBytes(image, file), image);
  } catch (const EInvalidGraphic&) {
  }
  return 0;
}
