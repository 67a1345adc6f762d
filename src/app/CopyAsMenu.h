#pragma once
// "Copy as": a submenu with one item per copy format (CopyFormatList), for any color
// (a history swatch, a repository entry). Each item puts the color's text in that
// format on the clipboard.

#include <QString>
#include <functional>

#include "core/Color.h"

class QMenu;

// Adds the submenu to Menu; Color and Opacity are asked when an item is chosen.
QMenu* AddCopyAsMenu(QMenu& Menu, std::function<TColor()> Color, std::function<int()> Opacity);

class TmbColorPreview;
// A right click on Swatch opens a menu whose "Copy as" copies the swatch's own color
// (not the current one) in any format.
void AttachCopyAsMenu(TmbColorPreview& Swatch);
