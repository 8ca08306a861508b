// The X server connection under the window, for waits that sleep until the
// server sends something. Kept apart because the X headers it needs define
// macros (Bool, Status, None ...) that must not reach the rest of the code.
#pragma once

struct SDL_Window;

namespace mishen {

// The connection's file descriptor, or -1 when the window is not on X11.
int xConnectionFd(SDL_Window* window);

}  // namespace mishen
