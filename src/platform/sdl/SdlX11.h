// The X server connection under the window, for waits that sleep until the
// server sends something, and the character set Xlib writes window titles
// in. Kept apart because the X headers it needs define
// macros (Bool, Status, None ...) that must not reach the rest of the code.
#pragma once

struct SDL_Window;

namespace mishen {

// The connection's file descriptor, or -1 when the window is not on X11.
int xConnectionFd(SDL_Window* window);

// Xlib converts a window title through the process's character set, and the
// C locale a program starts in lacks characters such as the dash of
// "Мишень — Пауза": SDL then leaves the title as it was. Before SDL starts,
// this takes the user's character set when it is UTF-8, else C.UTF-8. Only
// LC_CTYPE changes: numbers and messages are formatted as before.
void useUtf8ForWindowTitles();

}  // namespace mishen
