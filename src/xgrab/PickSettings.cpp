#include "xgrab/PickSettings.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "core/IniDocument.h"
#include "core/UserFile.h"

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

int SettingsInt(const std::optional<TIniDocument>& Ini, const char* Key, int Default) {
  return Ini ? IniValueToInt(Ini->Value(kSettingsSection, Key), Default) : Default;
}

}  // namespace

bool PickLoupeSetting(const std::string& ExeDir) {
  // A file the window would not read leaves the default, as it does for the window.
  return SettingsInt(SettingsDocument(ExeDir), kShowLoupeKey, kShowLoupeDefault) != 0;
}

bool PickRawColorsSetting(const std::string& ExeDir) {
  return SettingsInt(SettingsDocument(ExeDir), kRawScreenColorsKey, kRawScreenColorsDefault) != 0;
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
  const std::optional<TIniDocument> ini = SettingsDocument(ExeDir);
  History.Capacity = kHistorySizeDefault;
  if (SettingsInt(ini, kKeepHistoryKey, kKeepHistoryDefault) == 0) return false;
  History.Capacity = SettingsInt(ini, kHistorySizeKey, kHistorySizeDefault);
  const std::string beside = KeepsFilesBesideExe(ExeDir) ? ExeDir : std::string();
  History.File = HistoryFilePath(beside, std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
  return !History.File.empty();
}
