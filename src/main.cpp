// The `tintora` executable: a pick on X11 runs here, without Qt; anything else loads the
// program's library and hands it the command line.
#include <dlfcn.h>
#include <link.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ProgramEntry.h"
#include "xgrab/QuickPick.h"

namespace {

// The program's library, found through this executable's run path (the build folder,
// or the installed library folder beside bin).
void* LoadProgram(std::string& Error) {
  if (void* program = dlopen(TINTORA_PROGRAM_LIBRARY, RTLD_LAZY | RTLD_LOCAL)) return program;
  Error = dlerror();
  // A sanitizer's runtime between this executable and dlopen makes the loader search
  // the runtime's run path instead of ours: walk ours by hand.
  void* self = dlopen(nullptr, RTLD_LAZY);
  Dl_serinfo size;
  if (!self || dlinfo(self, RTLD_DI_SERINFOSIZE, &size) != 0) return nullptr;
  std::vector<char> buffer(size.dls_size);
  auto* info = reinterpret_cast<Dl_serinfo*>(buffer.data());
  *info = size;
  if (dlinfo(self, RTLD_DI_SERINFO, info) != 0) return nullptr;
  for (unsigned i = 0; i < info->dls_cnt; ++i) {
    const std::string path = std::string(info->dls_serpath[i].dls_name) + "/" + TINTORA_PROGRAM_LIBRARY;
    if (void* program = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL)) return program;
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  int status = 0;
  if (RunQuickPick(argc, argv, status)) return status;
  std::string error;
  void* program = LoadProgram(error);
  if (!program) {
    std::fprintf(stderr, "tintora: cannot load the program: %s\n", error.c_str());
    return 127;
  }
  const auto entry = reinterpret_cast<decltype(&TintoraMain)>(dlsym(program, kProgramEntryName));
  if (!entry) {
    std::fprintf(stderr, "tintora: %s has no entry point: %s\n", TINTORA_PROGRAM_LIBRARY, dlerror());
    return 127;
  }
  return entry(argc, argv);
}
