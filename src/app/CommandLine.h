#pragma once
// The program's command line, read before any window or display exists: --help and
// --version print and end the program, anything it does not know ends it with the
// usage on standard error. Qt's own window-system options (-platform, -style,
// -display...) pass through to the application object. Without arguments the window
// starts as usual; --pick starts only the eyedropper; --extract only reads a picture;
// --convert IN OUT converts a palette file and ends, without a window.

#include <QString>
#include <QStringList>
#include <functional>

#include "core/CopyTemplates.h"
#include "core/PaletteExtract.h"

struct TCommandLineRequest {
  enum TAction {
    caStartWindow,  // go on and open the main window
    caPick,         // grab one screen pixel, print it (and copy it) as PickFormat says
    caExtract,      // print ExtractColors dominant colors of ExtractFile as PickFormat says
    caConvert,      // read the palette ConvertInput, write it as ConvertOutput's extension says
    caExit          // print Output and Errors, end with ExitStatus
  };
  TAction Action = caStartWindow;
  QString PickFormat = QString::fromLatin1(kDefaultPickFormat);  // a named form or a template (a user's format: its template)
  bool PickCopy = true;
  bool PickRaw = false;  // --raw: the pixel's own values, not through the display's profile
  QString ExtractFile;                     // --extract PICTURE
  int ExtractColors = kDefaultExtractColors;  // --colors N, 2..32
  QString ConvertInput, ConvertOutput;
  int ExitStatus = 0;
  QString Output;  // for standard output
  QString Errors;  // for standard error
};

// Exit status of a command line the program does not understand.
inline constexpr int kUsageExitStatus = 2;

// Reads Arguments (the program's name first, as in argv). UserFormats gives the
// user's own copy formats; it is asked only when --format names no built-in form.
TCommandLineRequest ParseCommandLine(const QStringList& Arguments,
                                     const std::function<TCopyTemplates()>& UserFormats = {});

// argv as text, in the local 8-bit encoding of file names.
QStringList CommandLineArguments(int argc, char** argv);

// Prints a caExit request's texts; returns its exit status.
int FinishCommandLine(const TCommandLineRequest& Request);
