#pragma once
// Where the window keeps its settings and its color repository, by the rules of
// core/SettingsPlace.h (which the pick from the command line follows too): beside the
// executable of a copy that keeps its files there, else in the user's folders, the
// settings in the XDG config folder and the repository in the XDG data folder.

#include <QString>

struct TAppPaths {
  QString ConfigDir;  // folder of "Tintora.ini", with a trailing '/'
  QString DataDir;    // folder of "default.cls", with a trailing '/'
};

// ExeDir when ExeDirWritable; otherwise the application's XDG config and data folders
// (created when missing).
TAppPaths ProgramPaths(const QString& ExeDir, bool ExeDirWritable);
// As above for the executable in ExeDir: the user's folders for an installed copy,
// else beside the executable when a file can be created there.
TAppPaths ProgramPaths(const QString& ExeDir);

// IsInstalledCopy of core/SettingsPlace.h for a folder name in Qt's form.
bool IsInstalledCopy(const QString& ExeDir);

// The history of taken colors, as HistoryFilePath names it: beside the executable when
// Paths.ConfigDir is ExeDir, else in the user's state folder ($XDG_STATE_HOME/Tintora,
// by default ~/.local/state/Tintora). The folder is made when the file is first
// written, not here.
QString HistoryFileName(const TAppPaths& Paths, const QString& ExeDir);

// Which files a running window stands for, so that one window serves them: empty for
// the user's own folders, else the folder the copy keeps its files in.
QString InstanceScope(const TAppPaths& Paths);

// The folder of the program's manual (README.md and the manual page tintora.1): the
// documentation folder of an installed copy (<prefix>/share/doc/tintora), else ExeDir.
// With a trailing '/'.
QString ManualDir(const QString& ExeDir);
