#pragma once
// The window's settings a pick from the command line follows (SettingsPlace.h says
// where they are and what they mean), read without writing to any file of the user's.

#include <string>

#include "core/CopyTemplates.h"
#include "core/SettingsPlace.h"

// Each reads the first of SettingsFileCandidates that exists.

// "Show a loupe while grabbing a color" from the first of those files that exists; on
// (the window's default) when none does or the value is unreadable.
bool PickLoupeSetting(const std::string& ExeDir);

// "Screen colors: as the pixels are" (kRawScreenColorsKey); off (through the display's
// profile) when no file says otherwise.
bool PickRawColorsSetting(const std::string& ExeDir);

// The user's own copy formats from the same file that a pick can write (entries the
// program cannot use are left out); none when it is missing or unreadable.
TCopyTemplates PickCopyTemplates(const std::string& ExeDir);

// The history a pick adds its color to, as the window keeps it: on unless the settings
// file turned it off (kKeepHistoryKey), with the window's size (kHistorySizeKey), in
// the file HistoryFilePath names. False when the history is off or has no file.
struct TPickHistory {
  std::string File;
  int Capacity = 100;
};
bool PickHistorySetting(const std::string& ExeDir, TPickHistory& History);
