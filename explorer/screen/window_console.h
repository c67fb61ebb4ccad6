#pragma once

#include <memory>

#include "explorer/screen/console.h"

namespace explorer {

// A console on the desktop: a full-screen window that shows the screen at the largest whole
// magnification that fits. Once the window has been closed, every further key is Esc.
std::unique_ptr<Console> MakeWindowConsole(const char* title);

}  // namespace explorer
