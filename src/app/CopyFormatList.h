#pragma once
// Every text a color can be copied as: the copy menu's built-in forms, then the
// user's own copy formats (kept in the settings file, edited in the "Copy formats"
// dialog). Menus that offer "Copy as" build their items from CopyFormatList, so they
// all show the same forms in the same order.

#include <QMenu>
#include <QString>
#include <functional>
#include <vector>

#include "core/Color.h"
#include "core/CopyTemplates.h"

struct TCopyFormatItem {
  QString Name;     // what `--pick --format` takes ("hex", "lab", the user's name), or empty
  QString Caption;  // how a menu shows it: "#RRGGBB", "lab(L a b)", the user's name
  bool BuiltIn = true;
  // The text for a color (its three low bytes) at an opacity of 0..100.
  std::function<QString(TColor Color, int Opacity)> Text;
};

// The built-in forms in the copy menu's order, then the user's own in theirs.
std::vector<TCopyFormatItem> CopyFormatList();

// The user's own copy formats, as last read from or saved to the settings file.
const TCopyTemplates& UserCopyFormats();
void SetUserCopyFormats(const TCopyTemplates& Formats);

class TIniFile;
// The user's formats from the settings file's [Copy Formats] section (entries the
// program cannot use are kept and written back, never offered), and back into it.
void LoadUserCopyFormats(const TIniFile& Ini);
void StoreUserCopyFormats(TIniFile& Ini);

// How a Copy as menu shows Item for a color: the text it copies ("rgb(30, 144, 255)"),
// at most 60 characters, "&" doubled; a user's format adds a tab and its name.
QString CopyAsItemText(const TCopyFormatItem& Item, TColor Color, int Opacity);

// Adds one item per format of CopyFormatList to Menu (cleared first), each showing the
// text it copies for Current's color and opacity (asked now); choosing one puts that
// text for Current's color and opacity (asked again) on the clipboard.
void FillCopyAsMenu(QMenu& Menu, const std::function<void(TColor& Color, int& Opacity)>& Current);
