// The screen as four files in the current directory, 12map1.dat to 12map4.dat. Each is a memory
// image of one quarter's PlanarImage.
#pragma once

#include "explorer/screen/console.h"

namespace explorer {

void SaveScreenQuarters(const Screen& screen);

// Changes nothing but the screen. Then waits for a key, which is dropped.
void LoadScreenQuarters(Console& console);

}  // namespace explorer
