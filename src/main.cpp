// The `tintora` executable: a pick on X11 runs here, without Qt; anything else loads the
// program's library and hands it the command line.
#include <dlfcn.h>
#include <cstdio>

#include "ProgramEntry.h"
#include "xgrab/QuickPick.h"

int main(int argc, char** argv) {
  int status = 0;
  if (RunQuickPick(argc, argv, status)) return status;
  // Found through the executable's run path: next to the build, or the installed folder.
  void* program = dlopen(TINTORA_PROGRAM_LIBRARY, RTLD_LAZY | RTLD_LOCAL);
  if (!program) {
    std::fprintf(stderr, "tintora: cannot load the program: %s\n", dlerror());
    return 127;
  }
  const auto entry = reinterpret_cast<decltype(&TintoraMain)>(dlsym(program, kProgramEntryName));
  if (!entry) {
    std::fprintf(stderr, "tintora: %s has no entry point: %s\n", TINTORA_PROGRAM_LIBRARY, dlerror());
    return 127;
  }
  return entry(argc, argv);
}
