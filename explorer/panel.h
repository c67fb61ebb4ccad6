// The level panel: a box with the values of the parameters, and a plot of their potential.
#pragma once

#include "explorer/labels.h"
#include "explorer/parameters.h"

namespace explorer {

void DrawLevelPanel(Screen& screen, const RatioLabels& labels, const Parameters& parameters);

// Rewrites only the number of the step in the values box.
void PrintStep(Screen& screen, const Parameters& parameters);

}  // namespace explorer
