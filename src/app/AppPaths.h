#pragma once
// Where the program keeps its settings and its color repository. A copy that can
// write into its own folder (a portable copy, the build tree) keeps both files beside
// the executable; an installed copy (for example under /usr/bin, not writable by the
// user) keeps them in the user's folders instead.

#include <QString>

struct TAppPaths {
  QString ConfigDir;  // folder of "Tintora.ini", with a trailing '/'
  QString DataDir;    // folder of "default.cls", with a trailing '/'
};

// ExeDir when ExeDirWritable; otherwise the application's XDG config and data folders
// (created when missing).
TAppPaths ProgramPaths(const QString& ExeDir, bool ExeDirWritable);
// As above, finding out whether a file can be created in ExeDir.
TAppPaths ProgramPaths(const QString& ExeDir);
