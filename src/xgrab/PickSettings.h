#pragma once
// The window's settings a pick from the command line follows, read without creating or
// writing anything.

#include <string>
#include <vector>

#include "core/CopyTemplates.h"

// The settings files the window of a program run from ExeDir would use, in the order a
// pick looks for them: next to a copy that was never installed, then the user's
// configuration folder ($XDG_CONFIG_HOME, else ~/.config, then the program's name).
std::vector<std::string> SettingsFileCandidates(const std::string& ExeDir, const char* XdgConfigHome,
                                                const char* Home);

// "Show a loupe while grabbing a color" from the first of those files that exists; on
// (the window's default) when none does or the value is unreadable.
bool PickLoupeSetting(const std::string& ExeDir);

// The user's own copy formats from the same file that a pick can write (entries the
// program cannot use are left out); none when it is missing or unreadable.
TCopyTemplates PickCopyTemplates(const std::string& ExeDir);

// The history a pick adds its color to, as the window keeps it: on unless the settings
// file turned it off ("KeepHistory"), with the window's size ("HistorySize"). File is
// "Tintora.history" beside a copy that keeps its files beside its executable, else
// "history" in the user's state folder ($XDG_STATE_HOME, else ~/.local/state, then the
// program's name). False when the history is off.
struct TPickHistory {
  std::string File;
  int Capacity = 100;
};
bool PickHistorySetting(const std::string& ExeDir, TPickHistory& History);
