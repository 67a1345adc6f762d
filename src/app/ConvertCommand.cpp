/*
 * Converts a palette file for the command line: the output name fixes the format, the input is
 * read and encoded whole in memory, and the bytes are written last. A failure at any step goes
 * through Fail, which prints one line and supplies the exit status.
 */
#include "app/ConvertCommand.h"

#include <QFile>
#include <cstdio>
#include <string>

#include "core/Exceptions.h"
#include "core/PaletteFormats.h"
#include "platform/AtomicFile.h"

namespace {

int Fail(const std::string& Message) {
  std::fprintf(stderr, "tintora: %s\n", Message.c_str());
  return 1;
}

std::string WritableExtensions() {
  std::string list;
  // Extension holds no dot, so two writable formats "a" and "b" are listed as ".a, .b".
  for (const TPaletteFormatInfo& f : PaletteFormats())
    if (f.Writable) list += std::string(list.empty() ? "." : ", .") + f.Extension;
  return list;
}

}  // namespace

int RunConvert(const TCommandLineRequest& Request) {
  const std::string input = QFile::encodeName(Request.ConvertInput).toStdString();
  const std::string output = QFile::encodeName(Request.ConvertOutput).toStdString();
  // The output's format is known before anything is read: a typo there costs no read.
  const TPaletteFormat format = PaletteFormatOfName(output);
  // Null for a name that matches no format; a format that can only be read is refused as well.
  const TPaletteFormatInfo* info = PaletteFormatInfo(format);
  if (!info || !info->Writable)
    return Fail("cannot write \"" + output + "\": its extension names no format this program writes (" +
                WritableExtensions() + ").");
  std::string bytes;
  try {
    bytes = WritePalette(format, ReadPaletteFile(input));
  } catch (const Exception& e) {
    return Fail(e.what());
  }
  const QString reason = TryWriteFileAtomically(Request.ConvertOutput, bytes);
  if (!reason.isEmpty()) return Fail("cannot write \"" + output + "\": " + reason.toStdString());
  return 0;
}
