/*
 * Decides where settings and history live: beside the program for a copy run from its own folder,
 * or in the user's XDG folders. The answer comes from the file system at each call, and nothing is
 * cached. Environment values arrive as arguments, so the caller reads them.
 */
#include "core/SettingsPlace.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "core/ProgramInfo.h"

namespace {

// Any stat failure counts as absent, including a dangling link or a folder that may not be
// searched.
bool Exists(const std::string& Path) {
  struct stat st {};
  return ::stat(Path.c_str(), &st) == 0;
}

bool IsDir(const std::string& Path) {
  struct stat st {};
  return ::stat(Path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Creates a real file and removes it, which also detects a read-only file system. mkstemp writes
// the final name into probe, so unlink removes that very file.
bool CanCreateFileIn(const std::string& Dir) {
  std::string probe = Dir + "/.tintora-XXXXXX";
  const int fd = ::mkstemp(probe.data());
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

// A folder's name as a path to put names after: the current folder for an empty one.
std::string Folder(const std::string& Dir) { return Dir.empty() ? std::string(".") : Dir; }

// Dir and Name joined by one slash.
std::string InDir(const std::string& Dir, const std::string& Name) {
  return !Dir.empty() && Dir.back() == '/' ? Dir + Name : Dir + "/" + Name;
}

// XdgHome when it is an absolute path, else Home + HomeRelative; empty without either.
std::string UserFolder(const char* XdgHome, const char* Home, const char* HomeRelative) {
  // A relative XDG path is ignored, as the XDG specification asks.
  if (XdgHome && XdgHome[0] == '/') return XdgHome;
  if (Home && Home[0]) return std::string(Home) + HomeRelative;
  return {};
}

}  // namespace

bool IsInstalledCopy(const std::string& ExeDir) {
  const std::string share = Folder(ExeDir) + "/../share/";
  return Exists(share + "applications/" + kApplicationId + ".desktop") || IsDir(share + "tintora");
}

// The installed check comes first, so no probe file is made in an installed copy's folder.
bool KeepsFilesBesideExe(const std::string& ExeDir) { return !IsInstalledCopy(ExeDir) && CanCreateFileIn(Folder(ExeDir)); }

std::vector<std::string> SettingsFileCandidates(const std::string& ExeDir, const char* XdgConfigHome,
                                                const char* Home) {
  // The file beside the program, when allowed, comes ahead of the user's.
  std::vector<std::string> files;
  if (!IsInstalledCopy(ExeDir)) files.push_back(ExeDir + "/" + kSettingsFileName);
  const std::string config = UserFolder(XdgConfigHome, Home, "/.config");
  if (!config.empty()) files.push_back(config + "/" + kProgramName + "/" + kSettingsFileName);
  return files;
}

std::string HistoryFilePath(const std::string& BesideDir, const char* XdgStateHome, const char* Home) {
  // A given folder wins over the environment; with neither, the result is empty.
  if (!BesideDir.empty()) return InDir(BesideDir, kHistoryBesideExeName);
  const std::string state = UserFolder(XdgStateHome, Home, "/.local/state");
  if (state.empty()) return {};
  return InDir(state, std::string(kProgramName) + "/history");
}
