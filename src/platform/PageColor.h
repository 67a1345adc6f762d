#pragma once
// The color a page shows behind its controls, whatever the style: a control that paints
// its own background takes this color so it sits on the page without a visible box.

#include <QColor>

class QWidget;

// The color behind the children of Parent: the first of Parent and its ancestors that
// has its own palette or fills its own background gives its background color; a tab
// widget gives the color its style paints its page frame with (Fusion lightens the
// window color there); a window its window color.
QColor PageColorBehind(const QWidget& Parent);
