#pragma once
// The settings file, "Tintora.ini", one section at a time. The window keeps its own
// keys in [Settings] (ApplySettings and StoreSettings, MainFormSettings.cpp); every
// page keeps its own keys in a section of its own, which it reads and writes itself
// (TPageSettings). The window ends each page's section with the page's tab visibility
// and position ("Visible", "Pos").
//
// Values that are missing or no whole number read as their defaults.

#include <QString>
#include <string>

#include "core/IniDocument.h"

class TIniFile;

// One section as the file held it when it was read, kept apart from the file: a page
// made long after start-up reads its settings from it then.
class TSettingsReader {
 public:
  TSettingsReader(const TIniFile& Ini, const QString& Section);
  int Int(const char* Key, int Default) const;
  bool Bool(const char* Key, bool Default) const;
  // Empty when the key is missing.
  QString Text(const char* Key) const;

 private:
  std::string section_;
  TIniDocument keys_;
};

// Writes to one section of the file in memory; TIniFile::UpdateFile saves it.
class TSettingsWriter {
 public:
  TSettingsWriter(TIniFile& Ini, const QString& Section) : ini_(Ini), section_(Section) {}
  void Int(const char* Key, int Value);
  void Bool(const char* Key, bool Value);
  void Text(const char* Key, const QString& Value);
  // What the file holds now (empty when the key is missing).
  QString Stored(const char* Key) const;

 private:
  TIniFile& ini_;
  QString section_;
};

// A page that keeps settings of its own. ReadSettings runs when the page is made (or
// at once, for a page made already) and applies each key through the control's own
// setter; WriteSettings runs only for a page that was made, so a page never made
// leaves its section as the file had it.
class TPageSettings {
 public:
  virtual void ReadSettings(const TSettingsReader& Settings) = 0;
  virtual void WriteSettings(TSettingsWriter& Settings) const = 0;

 protected:
  ~TPageSettings() = default;
};
