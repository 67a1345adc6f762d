#pragma once
// Where the program keeps its settings file and its history, and the settings a pick
// from the command line follows: the window and the pick (which runs without Qt)
// both go by these rules, so they always read the same file the same way.
//
// An installed copy (its executable in bin/ of a prefix whose share/ holds the
// program's desktop entry or a share/tintora folder, such as /usr, /usr/local or
// ~/.local) keeps its files in the user's folders and never writes beside its
// executable, not even when run as root. Any other copy (the build tree, an unpacked
// folder) keeps them beside its executable while a file can be made there.

#include <string>
#include <vector>

#include "core/ColorHistory.h"

inline constexpr char kSettingsFileName[] = "Tintora.ini";
// The history's file beside the executable of a copy that keeps its files there.
inline constexpr char kHistoryBesideExeName[] = "Tintora.history";

// The window's own section and the keys of it a pick follows, with the values the
// window takes when a key is missing or no whole number.
inline constexpr char kSettingsSection[] = "Settings";
inline constexpr char kShowLoupeKey[] = "ShowLoupe";      // 0 or 1: a loupe while grabbing
inline constexpr bool kShowLoupeDefault = true;
inline constexpr char kKeepHistoryKey[] = "KeepHistory";  // 0 or 1: taken colors are kept
inline constexpr bool kKeepHistoryDefault = true;
inline constexpr char kHistorySizeKey[] = "HistorySize";  // colors the history holds
inline constexpr int kHistorySizeDefault = kDefaultHistorySize;
// 0: screen colors as the display shows them (through its profile); 1: as the pixels are.
inline constexpr char kRawScreenColorsKey[] = "RawScreenColors";
inline constexpr bool kRawScreenColorsDefault = false;

// Whether ExeDir/../share holds this program's desktop entry or its own share folder.
bool IsInstalledCopy(const std::string& ExeDir);

// Whether a copy run from ExeDir keeps its files beside its executable: it is no
// installed copy and a file can be created there. Creating one (and removing it at
// once) is the only reliable test: permission bits say nothing about read-only
// mounts, and root passes every access check.
bool KeepsFilesBesideExe(const std::string& ExeDir);

// The settings files the window of a program run from ExeDir would use, in the order a
// pick looks for them: next to a copy that was never installed, then the user's
// configuration folder ($XDG_CONFIG_HOME when it is an absolute path, else
// Home/.config, then the program's name). Nothing for the latter without either.
std::vector<std::string> SettingsFileCandidates(const std::string& ExeDir, const char* XdgConfigHome,
                                                const char* Home);

// The history's file: kHistoryBesideExeName in BesideDir when the copy keeps its files
// there (BesideDir not empty), else "history" in the program's folder of the user's
// state folder ($XDG_STATE_HOME when it is an absolute path, else Home/.local/state).
// Empty when there is none (no BesideDir and no usable Home).
std::string HistoryFilePath(const std::string& BesideDir, const char* XdgStateHome, const char* Home);
