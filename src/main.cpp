// The `tintora` executable: a pick on X11 runs in the pick module, without Qt; anything
// else loads the program's library and hands it the command line. Written against the
// C library alone, so that it links nothing else (see ProgramEntry.h).
#include <dlfcn.h>
#include <link.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ProgramEntry.h"

namespace {

// A module beside the program's library, found through this executable's run path (the
// build folder, or the installed library folder beside bin). Error holds the loader's
// first complaint when it is not found.
void* LoadModule(const char* Name, char* Error, std::size_t ErrorSize) {
  if (void* module = dlopen(Name, RTLD_LAZY | RTLD_LOCAL)) return module;
  std::snprintf(Error, ErrorSize, "%s", dlerror());
  // A sanitizer's runtime between this executable and dlopen makes the loader search
  // the runtime's run path instead of ours: walk ours by hand.
  void* self = dlopen(nullptr, RTLD_LAZY);
  Dl_serinfo size;
  if (!self || dlinfo(self, RTLD_DI_SERINFOSIZE, &size) != 0) return nullptr;
  auto* info = static_cast<Dl_serinfo*>(std::malloc(size.dls_size));
  if (!info) return nullptr;
  *info = size;
  void* module = nullptr;
  if (dlinfo(self, RTLD_DI_SERINFO, info) == 0) {
    for (unsigned i = 0; i < info->dls_cnt && !module; ++i) {
      char path[4096];
      const int n = std::snprintf(path, sizeof path, "%s/%s", info->dls_serpath[i].dls_name, Name);
      if (n > 0 && static_cast<std::size_t>(n) < sizeof path) module = dlopen(path, RTLD_LAZY | RTLD_LOCAL);
    }
  }
  std::free(info);
  return module;
}

bool AsksForPick(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--pick") == 0) return true;
  return false;
}

// The pick on the X server; false when the program's library is to take the command
// line (no plain pick, no X11, or the module missing: then it picks through Qt).
bool RunQuickPick(int argc, char** argv, int& Status) {
  char error[512];
  void* module = LoadModule(TINTORA_PICK_LIBRARY, error, sizeof error);
  const auto entry =
      module ? reinterpret_cast<decltype(&TintoraQuickPick)>(dlsym(module, kQuickPickEntryName)) : nullptr;
  if (!entry) {
    if (module) std::snprintf(error, sizeof error, "%s", dlerror());
    std::fprintf(stderr, "tintora: the X11 pick cannot be loaded (%s); picking through Qt instead.\n", error);
    return false;
  }
  return entry(argc, argv, &Status) != 0;
}

}  // namespace

int main(int argc, char** argv) {
  int status = 0;
  if (AsksForPick(argc, argv) && RunQuickPick(argc, argv, status)) return status;
  char error[512];
  void* program = LoadModule(TINTORA_PROGRAM_LIBRARY, error, sizeof error);
  if (!program) {
    std::fprintf(stderr, "tintora: cannot load the program: %s\n", error);
    return 127;
  }
  const auto entry = reinterpret_cast<decltype(&TintoraMain)>(dlsym(program, kProgramEntryName));
  if (!entry) {
    std::fprintf(stderr, "tintora: %s has no entry point: %s\n", TINTORA_PROGRAM_LIBRARY, dlerror());
    return 127;
  }
  return entry(argc, argv);
}
