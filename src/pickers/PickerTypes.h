#pragma once
// Enumerations shared by the picker controls.

#include <cstdint>

// Shape of the selection marker.
enum TMarkerStyle : std::uint8_t { msCircle = 0, msSquare = 1, msCross = 2, msCrossCirc = 3 };
