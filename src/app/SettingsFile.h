#pragma once
// The main window's settings file, "Tintora.ini": window position (and size, for a
// window that may be resized), the state of every
// picker, the order and visibility of the tab pages, the current color and opacity,
// the active page and the repository file's path.

#include <QString>

class TfrmMain;
class TIniFile;

// Reads every key in turn and applies it at once through the property's own setter,
// so each setter's clamping and notifications happen in this order. Values that are
// missing or no whole number take their defaults; the window ends up on a visible
// part of a screen. DefaultRepo is the repository path used when none is stored.
void ApplySettings(TfrmMain& Form, const TIniFile& Ini, const QString& DefaultRepo);

// Writes every key, section by section; a first write lays the sections out in this
// order. Only the text in memory changes: TIniFile::UpdateFile saves it.
void StoreSettings(const TfrmMain& Form, TIniFile& Ini);
