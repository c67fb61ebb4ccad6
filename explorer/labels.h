// Images of what the font cannot print: subscripts, turned text and large digits. They are composed
// on the screen's top-left corner before anything else is drawn, in the order of these functions.
#pragma once

#include "explorer/screen/screen.h"

namespace explorer {

// k2/k1 and k3/k1, where the sign for k is an "e" joined to its own half turn.
struct RatioLabels {
  PlanarImage ratioLabel2;
  PlanarImage ratioLabel3;
};

struct AxisLabels {
  PlanarImage verticalAxisLabel;
  PlanarImage horizontalAxisLabel;
  PlanarImage minimumLabel;
  PlanarImage maximumLabel;
};

struct BigDigits {
  PlanarImage bigDigit3;
  PlanarImage bigDigit1;
  PlanarImage bigDigit2;
};

RatioLabels MakeRatioLabels(Screen& screen);

// Leaves the screen clear.
AxisLabels MakeAxisLabels(Screen& screen, const RatioLabels& ratios);

// Needs a clear screen, and leaves it so.
BigDigits MakeBigDigits(Screen& screen);

}  // namespace explorer
