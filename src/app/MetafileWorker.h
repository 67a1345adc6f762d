#pragma once
// Metafiles are drawn by C libraries that were not written for damaged or hostile
// files: a crafted WMF can make libwmf loop for ever, and a crash there would take the
// whole program down. So they are drawn in a worker: this program started again with
// kMetafileWorkerSwitch and the format, reading the file's bytes on its standard input
// and answering on its standard output. A crash, a hang past the time limit or a
// malformed answer becomes an error message; the program goes on. The worker dies
// with the process that started it.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

inline constexpr char kMetafileWorkerSwitch[] = "--draw-metafile";

// How the worker is started. Tests point Program at the built program, or at a stand-in
// that crashes or answers nonsense.
struct TMetafileWorker {
  QString Program;                                          // empty: this program
  QStringList Arguments{QLatin1String(kMetafileWorkerSwitch)};  // the format follows
  int TimeoutMs = 10000;
};
TMetafileWorker& MetafileWorker();

// Draws Data, a "wmf" or "emf" file, in the worker: a null image and Error set when it
// cannot be drawn.
QImage RenderMetafileInWorker(const QByteArray& Data, const QString& Format, QString& Error);

// The worker's answer read back: a picture of at most kMaxPicturePixels, exactly as
// long as its size says, or the worker's own error text.
QImage ReadWorkerAnswer(const QByteArray& Answer, QString& Error);

// The worker's side, for the program entry: whether the command line asks for it, and
// the worker itself (reads standard input, draws, answers; returns the exit status).
bool IsMetafileWorkerCall(int argc, char** argv);
int RunMetafileWorker(int argc, char** argv);
// The worker's drawing: the renderers' module (libtintora-metafile.so beside the
// program's library), loaded by the worker alone; or, for a program that holds the
// renderers itself, Render.
using TMetafileRender = void (*)(const QByteArray* Data, const char* Format, QImage* Picture, QString* Error);
int RunMetafileWorker(int argc, char** argv, TMetafileRender Render);
