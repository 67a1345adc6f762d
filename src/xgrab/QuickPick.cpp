/*
 * Carries a pick from the command line to its exit status. The checks come first, and up to a
 * failed Open the function can still return false and leave the run to its caller; after a format
 * error or once the pick has run, it returns true with Status set. Messages go to standard error,
 * so standard output carries just the color.
 */
#include "xgrab/QuickPick.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/HistoryFile.h"
#include "core/PickText.h"
#include "xgrab/KeeperStart.h"
#include "xgrab/PickArguments.h"
#include "xgrab/PickSettings.h"
#include "xgrab/ProgramFile.h"
#include "xgrab/XEyedropper.h"

namespace {

void PrintError(const std::string& Text) { std::fprintf(stderr, "tintora: %s\n", Text.c_str()); }

}  // namespace

bool RunQuickPick(int argc, char** argv, int& Status) {
  const auto args = PlainPickArguments(argc, argv);
  if (!args) return false;
  // A format the pick cannot write is refused before the pointer is taken. The user's
  // own formats are read only for a format that is no built-in name or template.
  TCopyTemplates user;
  if (!IsNamedPickFormat(args->Format) && !IsPickTemplate(args->Format)) user = PickCopyTemplates(ExecutableDir());
  const std::string formatError = PickFormatError(args->Format, user);
  if (!formatError.empty()) {
    PrintError(formatError);
    Status = kPickUsage;
    return true;
  }
  const char* display = std::getenv("DISPLAY");
  if (!PickRunsOnX11(std::getenv("QT_QPA_PLATFORM"), std::getenv("XDG_SESSION_TYPE"), display)) return false;
  TXEyedropper dropper;
  if (!dropper.Open(display)) return false;
  // With --raw given, the setting is not read.
  dropper.SetRawColors(args->Raw || PickRawColorsSetting(ExecutableDir()));
  dropper.SetWarn(PrintError);
  // The loupe setting is passed as a function, so its file is read when Run asks for it, not
  // before.
  const TXPick pick = dropper.Run([] { return PickLoupeSetting(ExecutableDir()); });
  if (pick.Outcome == TXPick::xpFailed) {
    PrintError(pick.Failure);
    Status = kPickUnavailable;
  } else if (pick.Outcome == TXPick::xpCancelled) {
    Status = kPickCancelled;
  } else if (pick.Color == CLR_INVALID) {
    PrintError("the pixel under the pointer could not be read.");
    Status = kPickUnavailable;
  } else {
    const std::string text = PickText(args->Format, pick.Value, user);
    std::printf("%s\n", text.c_str());
    // Flushed now because starting the keeper can wait for seconds, and a reader of the output
    // should not.
    std::fflush(stdout);
    std::string error;
    // A failed copy is reported but leaves Status at 0, as the color was taken and printed.
    if (args->Copy && !StartClipboardKeeper(ExecutablePath(), text, error))
      PrintError("the color was not copied: " + error + ".");
    // The pick's only write: its color joins the window's history.
    TPickHistory history;
    std::string note;
    if (PickHistorySetting(ExecutableDir(), history)) {
      AddToHistoryFile(history.File, pick.Value, history.Capacity, note);
      if (!note.empty()) PrintError(note);
    }
    Status = 0;
  }
  return true;
}
