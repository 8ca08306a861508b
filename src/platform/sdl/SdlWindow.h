// Opening the desktop window: SDL's video on a display that is really there,
// the window at a whole-number scale of the picture, its icon.
#pragma once

#include "platform/sdl/SdlPlatform.h"

struct SDL_Window;

namespace mishen {

// Starts SDL's video and opens the window, hidden (how it presents is not
// known yet), at the largest whole scale of the picture that leaves room on
// the desktop, so that its first picture is exact; or full screen. Throws
// SdlError naming the display it tried when it reaches none.
SDL_Window* openWindow(const char* title, bool fullscreen);

// Gives the window the icon (ignored when its pixels do not make a square of its size).
void setWindowIcon(SDL_Window* window, const WindowIcon& icon);

}  // namespace mishen
