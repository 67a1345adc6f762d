/*
 * Asks Linux's /proc for the executable's path and cuts the folder from it.
 */
#include "xgrab/ProgramFile.h"

#include <climits>
#include <unistd.h>

std::string ExecutablePath() {
  char path[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
  return n > 0 ? std::string(path, static_cast<std::size_t>(n)) : std::string();
}

std::string ExecutableDir() {
  const std::string path = ExecutablePath();
  const std::size_t slash = path.rfind('/');
  // For "/prog" the slash itself is kept, giving "/"; without a path the answer is ".".
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}
