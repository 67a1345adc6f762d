#include "app/SettingsFile.h"

#include "platform/IniFile.h"

namespace {

QString Name(const char* Key) { return QString::fromLatin1(Key); }

}  // namespace

// The same conversions as TIniFile's, over the section taken apart.
TSettingsReader::TSettingsReader(const TIniFile& Ini, const QString& Section)
    : section_(Section.toStdString()), keys_(Ini.Section(Section)) {}

int TSettingsReader::Int(const char* Key, int Default) const { return IniValueToInt(keys_.Value(section_, Key), Default); }

bool TSettingsReader::Bool(const char* Key, bool Default) const { return Int(Key, Default ? 1 : 0) != 0; }

QString TSettingsReader::Text(const char* Key) const {
  const auto v = keys_.Value(section_, Key);
  return v ? QString::fromStdString(*v) : QString();
}

void TSettingsWriter::Int(const char* Key, int Value) { ini_.WriteInteger(section_, Name(Key), Value); }

void TSettingsWriter::Bool(const char* Key, bool Value) { ini_.WriteBool(section_, Name(Key), Value); }

void TSettingsWriter::Text(const char* Key, const QString& Value) { ini_.WriteString(section_, Name(Key), Value); }

QString TSettingsWriter::Stored(const char* Key) const { return ini_.ReadString(section_, Name(Key), QString()); }
