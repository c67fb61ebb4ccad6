#pragma once

#include "explorer/screen/console.h"

namespace explorer {

// Shows the list of keys until a key is pressed, which is dropped. Leaves the screen as it was.
void ShowHelp(Console& console);

}  // namespace explorer
