#pragma once
// A settings file in INI form: names match without regard to case, an existing file
// keeps its layout, comments and unknown keys, and saving replaces the file in one
// step (a new file written beside it, then renamed over it), so a failed save never
// leaves a half-written file.

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "core/IniDocument.h"

class TIniFile {
 public:
  // Files larger than this are no settings file of ours but a hostile or broken
  // one: they are not read. Any real settings file, however many comments it
  // collected, is far below it.
  static constexpr std::int64_t MaxFileSize = std::int64_t(64) << 20;

  // Reads the file now. A missing file reads as empty; a file that cannot be read or
  // is larger than MaxFileSize reads as empty and sets LoadError.
  explicit TIniFile(const QString& FileName);

  const QString& FileName() const { return fileName_; }
  // Why the file's content was not read (empty when it was, or when it is missing).
  const QString& LoadError() const { return loadError_; }

  // A missing key or, for numbers, a value that is no whole number gives Default.
  int ReadInteger(const QString& Section, const QString& Key, int Default) const;
  // Any whole number other than 0 is true.
  bool ReadBool(const QString& Section, const QString& Key, bool Default) const;
  QString ReadString(const QString& Section, const QString& Key, const QString& Default) const;
  // The section's keys alone (TIniDocument::SectionOnly), to be read after this file is gone.
  TIniDocument Section(const QString& Name) const { return doc_.SectionOnly(Name.toStdString()); }

  // Writes go to the text in memory; UpdateFile puts them on disk.
  void WriteInteger(const QString& Section, const QString& Key, int Value);
  void WriteBool(const QString& Section, const QString& Key, bool Value);
  void WriteString(const QString& Section, const QString& Key, const QString& Value);

  // Saves in one step; raises EInOutError with the system's reason on failure. The
  // values written since the file was read go onto the file as it is now (read again
  // under a lock beside it, FileName + ".lock"), so keys another program wrote
  // meanwhile stay. A file that was too large to read is first kept as FileName + ".bak".
  void UpdateFile();

 private:
  QString fileName_;
  QString loadError_;
  bool keepOld_ = false;
  TIniDocument doc_;
  struct TWrite {
    std::string Section, Key, Value;
  };
  std::vector<TWrite> writes_;  // since the file was read, in order
  void Write(const QString& Section, const QString& Key, const std::string& Value);
};
