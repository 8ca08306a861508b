// What the window needs of the X server beneath SDL: the connection's socket,
// for waits that sleep until the server sends something; whether the server
// offers direct rendering; and a window destroyed by another client taken as
// a closed one. Kept apart
// because the X headers it needs define macros (Bool, Status, None ...) that
// must not reach the rest of the code.
#pragma once

#include <optional>

struct SDL_Window;
struct SDL_SysWMmsg;

namespace mishen {

// From now on Xlib's messages that end the program (the server lost, an X
// error nobody else takes) are one line that names the program, and the
// status is 1 as before. Before SDL starts, so that SDL's own handler passes
// errors on to this one.
void nameXMessages();

// The connection's file descriptor, or -1 when the window is not on X11.
int xConnectionFd(SDL_Window* window);

// Whether the window's X server lets clients draw with the graphics hardware
// (Mesa's DRI3 or DRI2, NVIDIA's NV-GLX); nullopt when the window is not on X11.
std::optional<bool> xDirectRendering(SDL_Window* window);

// From now on, an X error about the window once another client has destroyed
// it (requests SDL still makes for it) no longer ends the program: it marks
// the window lost instead. Other X errors end it as before.
void watchWindowLoss(SDL_Window* window);
// Whether a window system message says the watched window was destroyed.
bool destroysWatchedWindow(const SDL_SysWMmsg& message);
// Whether the watched window is gone (destroyed, or X errors about it came).
bool watchedWindowLost();
// Waits until the server has answered every request so far, so that errors
// about the destroyed window come while they are still taken as such: before
// SDL closes the connection.
void settleWindowLoss();

}  // namespace mishen
