// The scanning map: the plane of k2 (to the right) and k3 (upwards), each from 1 to 3, with the
// regions in which the potential has one, two or three minima.
#pragma once

#include "explorer/labels.h"

namespace explorer {

// The pixel of k2 = k3 = 1, and the pixels per unit.
inline constexpr int mapX0 = 48;
inline constexpr int mapY0 = 440;
inline constexpr int mapScaleX = 270;
inline constexpr int mapScaleY = 200;

// Everything but the dotted curve. Clears the screen first, and leaves the chart as the viewport.
void DrawParameterMap(Screen& screen, const AxisLabels& labels);

// The dotted curve between the regions of one and of three minima, and the regions' digits.
void DrawDataCurve(Screen& screen, const BigDigits& digits);

}  // namespace explorer
