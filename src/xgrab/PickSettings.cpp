#include "xgrab/PickSettings.h"

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "app/ProgramInfo.h"
#include "core/ColorHistory.h"
#include "core/IniDocument.h"
#include "core/UserFile.h"

namespace {

constexpr char kSettingsFileName[] = "Tintora.ini";
bool IsDir(const std::string& Path) {
  struct stat st {};
  return ::stat(Path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The size of a regular file; -1 when Path is none.
long long FileSize(const std::string& Path) {
  struct stat st {};
  return ::stat(Path.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? static_cast<long long>(st.st_size) : -1;
}

bool IsFile(const std::string& Path) { return FileSize(Path) >= 0; }

// An installed copy keeps its settings in the user's folders, never beside itself.
bool IsInstalledCopy(const std::string& ExeDir) {
  const std::string share = ExeDir + "/../share/";
  return IsFile(share + "applications/" + kApplicationId + ".desktop") || IsDir(share + "tintora");
}

}  // namespace

std::vector<std::string> SettingsFileCandidates(const std::string& ExeDir, const char* XdgConfigHome,
                                                const char* Home) {
  std::vector<std::string> files;
  if (!IsInstalledCopy(ExeDir)) files.push_back(ExeDir + "/" + kSettingsFileName);
  std::string config;
  if (XdgConfigHome && XdgConfigHome[0] == '/') config = XdgConfigHome;
  else if (Home && Home[0]) config = std::string(Home) + "/.config";
  if (!config.empty()) files.push_back(config + "/" + kProgramName + "/" + kSettingsFileName);
  return files;
}

namespace {

// The first settings file that exists, read; nothing when none does or the window
// would not read it.
std::optional<TIniDocument> SettingsDocument(const std::string& ExeDir) {
  for (const std::string& file : SettingsFileCandidates(ExeDir, std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"))) {
    // The window's rules: regular files only, never a wait in the open (a FIFO here
    // would hold the pick forever), and no more than the ceiling.
    const TUserFileRead read = ReadUserFile(file, kMaxUserFileSize);
    if (read.Status == TUserFileStatus::Missing) continue;
    if (read.Status != TUserFileStatus::Read) return std::nullopt;
    return TIniDocument(read.Bytes);
  }
  return std::nullopt;
}

}  // namespace

bool PickLoupeSetting(const std::string& ExeDir) {
  // A file the window would not read leaves the default, as it does for the window.
  const std::optional<TIniDocument> ini = SettingsDocument(ExeDir);
  return !ini || IniValueToInt(ini->Value("Settings", "ShowLoupe"), 1) != 0;
}

TCopyTemplates PickCopyTemplates(const std::string& ExeDir) {
  const std::optional<TIniDocument> ini = SettingsDocument(ExeDir);
  if (!ini) return {};
  TCopyTemplates formats =
      ReadCopyTemplates([&ini](const std::string& Key) { return ini->Value(kCopyFormatsSection, Key); });
  // The file keeps what the program cannot use; a pick offers only what it can write.
  formats.erase(std::remove_if(formats.begin(), formats.end(), [](const TCopyTemplate& t) { return !t.Unusable.empty(); }),
                formats.end());
  return formats;
}

bool PickHistorySetting(const std::string& ExeDir, TPickHistory& History) {
  History.Capacity = kDefaultHistorySize;
  for (const std::string& file : SettingsFileCandidates(ExeDir, std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"))) {
    const TUserFileRead read = ReadUserFile(file, kMaxUserFileSize);
    if (read.Status == TUserFileStatus::Missing) continue;
    if (read.Status != TUserFileStatus::Read) break;
    const TIniDocument ini(read.Bytes);
    if (IniValueToInt(ini.Value("Settings", "KeepHistory"), 1) == 0) return false;
    History.Capacity = IniValueToInt(ini.Value("Settings", "HistorySize"), kDefaultHistorySize);
    break;
  }
  if (!IsInstalledCopy(ExeDir) && ::access(ExeDir.c_str(), W_OK) == 0) {
    History.File = ExeDir + "/Tintora.history";
    return true;
  }
  std::string state;
  const char* xdg = std::getenv("XDG_STATE_HOME");
  const char* home = std::getenv("HOME");
  if (xdg && xdg[0] == '/') state = xdg;
  else if (home && home[0]) state = std::string(home) + "/.local/state";
  else return false;
  History.File = state + "/" + kProgramName + "/history";
  return true;
}
