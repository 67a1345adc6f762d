/*
 * Moves the user's copy formats between the settings file and a list the caller holds; nothing is
 * kept here between calls.
 */
#include "app/CopyFormatSettings.h"

#include <algorithm>

#include "platform/IniFile.h"

TCopyTemplates LoadUserCopyFormats(const TIniFile& Ini) {
  const QString section = QString::fromLatin1(kCopyFormatsSection);
  return ReadCopyTemplates([&Ini, &section](const std::string& Key) -> std::optional<std::string> {
    return Ini.ReadString(section, QString::fromStdString(Key), QString()).toStdString();
  });
}

void StoreUserCopyFormats(TIniFile& Ini, const TCopyTemplates& Formats) {
  const QString section = QString::fromLatin1(kCopyFormatsSection);
  // Read before anything is written, as the loop below needs the count the file held until now,
  // limited to 0..kMaxCopyTemplates.
  const int old = Ini.ReadInteger(section, QStringLiteral("Count"), 0);
  // Nothing to store and nothing stored: the section is not created.
  if (Formats.empty() && old == 0) return;
  for (const auto& [key, value] : CopyTemplateValues(Formats, std::clamp(old, 0, kMaxCopyTemplates)))
    Ini.WriteString(section, QString::fromStdString(key), QString::fromStdString(value));
}
