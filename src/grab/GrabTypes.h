#pragma once
// Events of the desktop eyedropper.

#include <functional>

#include "core/Color.h"

class QObject;

// Raised with the color under the eyedropper, live while it moves and once at the end.
using TSelColorChangeEvent = std::function<void(QObject* Sender, TColor Color)>;
