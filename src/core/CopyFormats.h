#pragma once
// The built-in forms a color is copied and printed as, in one table: the copy menus
// list them in this order, the settings' "Copy after pick" offers them by caption,
// the "Copy formats" dialog shows them, and `--pick --format` takes those with a name.
// The user's own forms follow them (CopyTemplates.h, CopyFormatList).

#include <functional>
#include <string>
#include <vector>

#include "core/Color.h"
#include "core/ColorValue.h"

// Each built-in form, by its place in BuiltInCopyFormats().
enum TCopyFormat {
  cfHexUpper, cfHexLower, cfRGBUpper, cfRGBLower, cfRGBList, cfRGBAList,
  cfCssHexAlpha, cfCssRGBA, cfCssHSL, cfCssHSLA, cfCssOKLCH,
  cfCssLab, cfCssLch, cfCssOklab, cfCssHwb, cfCssHslExact, cfCssP3  // CSS Color 4, " / a" under full opacity
};

struct TCopyFormatItem {
  std::string Name;     // what `--pick --format` takes ("hex", "lab", the user's name), or empty
  std::string Caption;  // how a menu shows it: "#RRGGBB", "lab(L a b)", the user's name
  bool BuiltIn = true;
  // The text for a color at an opacity of 0..100: the forms of CSS Color 4 write the
  // value at full precision, the others its sRGB color.
  std::function<std::string(const TColorValue& Value, int Opacity)> Text;
};
using TCopyFormatItems = std::vector<TCopyFormatItem>;

// The built-in forms in the copy menu's order (indexed by TCopyFormat).
const TCopyFormatItems& BuiltInCopyFormats();

// The text of one built-in form. R, G and B are the color's bytes as stored (system
// colors are not resolved); Opacity is the percent 0..100 that cfRGBAList appends and
// the CSS forms turn into an alpha.
std::string ColorCopyText(TCopyFormat Format, TColor Color, int Opacity);
std::string ColorCopyText(TCopyFormat Format, const TColorValue& Value, int Opacity);

// The built-in form `--pick --format Name` names (letter case included), or nullptr.
const TCopyFormatItem* FindBuiltInCopyFormat(const std::string& Name);

// The format a pick writes when none is given.
inline constexpr char kDefaultPickFormat[] = "hex";
