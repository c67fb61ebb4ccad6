// Private to the forms layer: a request to the window manager for which Qt has no call.
#pragma once

class QWindow;

namespace forms {

// Asks that the user may close the window, but not move or minimize it. Does nothing outside X11.
void ForbidMoving(const QWindow& window);

}  // namespace forms
