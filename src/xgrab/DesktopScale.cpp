/*
 * Multiplies two factors, each left at 1 when its setting is missing or unusable: a resource of
 * 144 dpi gives 1.5, and with QT_SCALE_FACTOR 2 the result is 3.
 */
#include "xgrab/DesktopScale.h"

#include <cstdlib>
#include <cstring>
#include <sstream>

namespace {

// "Xft.dpi:\t144" among the resources; 0 when absent or unreadable.
double XftDpi(const std::string& Resources) {
  std::istringstream lines(Resources);
  std::string line;
  constexpr char kKey[] = "Xft.dpi:";
  while (std::getline(lines, line)) {
    if (line.compare(0, sizeof kKey - 1, kKey) != 0) continue;
    const char* value = line.c_str() + sizeof kKey - 1;
    char* end = nullptr;
    const double dpi = std::strtod(value, &end);
    // The first matching line decides, even an unreadable one; strtod skips the tab and leaves end
    // at value when there is no number.
    return end != value && dpi > 0 && dpi < 10000 ? dpi : 0;
  }
  return 0;
}

}  // namespace

double DesktopScale(const char* QtScaleFactor, const char* HighDpiScaling, const std::string& Resources) {
  double scale = 1;
  if (!(HighDpiScaling && std::strcmp(HighDpiScaling, "0") == 0)) {
    const double dpi = XftDpi(Resources);
    if (dpi > 0) scale = dpi / 96;
  }
  if (QtScaleFactor && QtScaleFactor[0]) {
    char* end = nullptr;
    const double factor = std::strtod(QtScaleFactor, &end);
    // The whole string has to be a number: "2x" leaves the scale as it is.
    if (*end == '\0' && factor > 0 && factor < 100) scale *= factor;
  }
  return scale;
}
