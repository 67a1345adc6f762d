#pragma once
// "Copy as": one item per copy format (CopyFormatList: the built-in forms, then the
// user's own), for the current color or any other (a history swatch, a repository
// entry). Every menu that offers it builds its items here, so they all show the same
// forms in the same order. Each item puts the color's text in that format on the
// clipboard.

#include <QString>
#include <functional>

#include "core/Color.h"
#include "core/ColorValue.h"
#include "core/CopyTemplates.h"

class QMenu;
class TmbColorPreview;

// How a Copy as menu shows Item for a color: the text it copies ("rgb(30, 144, 255)"),
// at most 60 characters, "&" doubled; a user's format adds a tab and its name.
QString CopyAsItemText(const TCopyFormatItem& Item, const TColorValue& Value, int Opacity);

// Adds one item per format of CopyFormatList(User) to Menu (cleared first), each
// showing the text it copies for Current's color and opacity (asked now); choosing one
// puts that text for Current's color and opacity (asked again) on the clipboard.
void FillCopyAsMenu(QMenu& Menu, const TCopyTemplates& User,
                    const std::function<void(TColorValue& Value, int& Opacity)>& Current);

// Adds the submenu to Menu, filled at once; Color and Opacity are asked when an item is
// chosen.
QMenu* AddCopyAsMenu(QMenu& Menu, const TCopyTemplates& User, std::function<TColorValue()> Color,
                     std::function<int()> Opacity);

// A right click on Swatch opens a menu whose "Copy as" copies the swatch's own color
// (not the current one) in any format. User is read as the menu opens; it outlives
// the swatch's connections (the window holds it).
void AttachCopyAsMenu(TmbColorPreview& Swatch, const TCopyTemplates& User);
