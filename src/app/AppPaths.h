#pragma once
// Where the program keeps its settings and its color repository.
//
// An installed copy (its executable in bin/ of a prefix whose share/ holds the
// program's desktop entry or a share/tintora folder, such as /usr, /usr/local or
// ~/.local) keeps them in the user's folders: the settings in the XDG config folder,
// the repository in the XDG data folder. It never writes beside its executable, not
// even when run as root. Any other copy (the build tree, an unpacked folder) keeps both
// files beside its executable while that folder is writable, and falls back to the
// user's folders when it is not.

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

// Whether ExeDir/../share holds this program's desktop entry or its own share folder.
bool IsInstalledCopy(const QString& ExeDir);

// The history of taken colors: "Tintora.history" beside a copy that keeps its files
// beside its executable (Paths.ConfigDir is ExeDir), else "history" in the user's
// state folder ($XDG_STATE_HOME/Tintora, by default ~/.local/state/Tintora). The
// folder is made when the file is first written, not here.
QString HistoryFileName(const TAppPaths& Paths, const QString& ExeDir);

// Which files a running window stands for, so that one window serves them: empty for
// the user's own folders, else the folder the copy keeps its files in.
QString InstanceScope(const TAppPaths& Paths);

// The folder of the program's manual (README.md and the manual page tintora.1): the
// documentation folder of an installed copy (<prefix>/share/doc/tintora), else ExeDir.
// With a trailing '/'.
QString ManualDir(const QString& ExeDir);
