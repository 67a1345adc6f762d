// The X11 pick as a module of its own: the executable loads it for --pick alone, so the
// xcb libraries (and the C++ runtime) are in no other start's global lookup scope.
#include "ProgramEntry.h"
#include "xgrab/QuickPick.h"

extern "C" __attribute__((visibility("default"))) int TintoraQuickPick(int argc, char** argv, int* Status) {
  return RunQuickPick(argc, argv, *Status) ? 1 : 0;
}
