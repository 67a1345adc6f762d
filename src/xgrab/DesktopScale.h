#pragma once
// How many device pixels the desktop gives one point, as Qt works it out on X11: the
// Xft.dpi resource over 96 (unless QT_ENABLE_HIGHDPI_SCALING=0), times QT_SCALE_FACTOR.

#include <string>

// Resources: the text of the root window's RESOURCE_MANAGER property (may be empty);
// the other two are the environment variables, null when unset.
double DesktopScale(const char* QtScaleFactor, const char* HighDpiScaling, const std::string& Resources);
