/*
 * Decides from the command line and three environment variables whether a pick can go the short
 * way; a command line that does not fit is turned down without a message.
 */
#include "xgrab/PickArguments.h"

#include <cstring>

// An option's condition fails the second time, so a repeated one ends in the last branch and gives
// nullopt.
std::optional<TPickArguments> PlainPickArguments(int argc, const char* const* argv) {
  TPickArguments args;
  bool pick = false, format = false, noCopy = false, raw = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--pick" && !pick) {
      pick = true;
    } else if (a == "--no-copy" && !noCopy) {
      noCopy = true;
      args.Copy = false;
    } else if (a == "--raw" && !raw) {
      raw = true;
      args.Raw = true;
    } else if (a == "--format" && !format && i + 1 < argc && argv[i + 1][0]) {
      format = true;
      // The next argument is taken as it is: "--format --raw" makes "--raw" the format.
      args.Format = argv[++i];
    } else if (a.rfind("--format=", 0) == 0 && !format && a.size() > 9) {
      format = true;
      args.Format = a.substr(9);
    } else {
      return std::nullopt;
    }
  }
  if (!pick) return std::nullopt;
  return args;
}

bool PickRunsOnX11(const char* QpaPlatform, const char* SessionType, const char* Display) {
  if (QpaPlatform && QpaPlatform[0] && std::strcmp(QpaPlatform, "xcb") != 0) return false;
  // An explicit "xcb" outweighs the Wayland session.
  if (SessionType && std::strcmp(SessionType, "wayland") == 0 && !(QpaPlatform && QpaPlatform[0])) return false;
  return Display && Display[0];
}
