// What the window needs of the X server beneath SDL: the connection's socket,
// for waits that sleep until the server sends something; whether the server
// offers direct rendering; a window taken away by another client (destroyed,
// or its connection killed) taken as a closed one; key events whose text
// stays in Latin-1; and full screen where no window manager carries it out
// (a kiosk's bare X server). Kept apart
// because the X headers it needs define macros (Bool, Status, None ...) that
// must not reach the rest of the code.
#pragma once

#include <optional>

struct SDL_Window;
struct SDL_SysWMmsg;
struct SDL_Rect;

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

// Whether a window manager that carries out full screen as SDL asks for it
// (an EWMH one, listing _NET_WM_STATE_FULLSCREEN among what it supports)
// manages the screen;
// true when the window is not on X11, where full screen is SDL's own. False
// on an X server that no manager or an older one manages: SDL's request then
// changes nothing there, and the program must size and place the window itself.
bool managerDoesFullScreen(SDL_Window* window);
// The window's place on the X server, in the root window's coordinates, and
// its size; false when the window is not on X11.
bool xWindowPlace(SDL_Window* window, SDL_Rect& place);
// Moves and resizes the window on the X server and raises it over the others,
// behind SDL's back: SDL learns its new place and size from the server's
// notice, as it would from a window manager's.
void xPlaceWindow(SDL_Window* window, const SDL_Rect& place);

// From now on, an X error about the window once another client has destroyed
// it (requests SDL still makes for it) no longer ends the program: it marks
// the window lost instead. Other X errors end it as before. A connection
// killed by another client (xkill, a window manager's kill) while the server
// is still there ends the program at once with status 0, as a closed window
// would, and silently; a server that is gone is reported as before.
void watchWindowLoss(SDL_Window* window);
// Whether a window system message says the watched window was destroyed.
bool destroysWatchedWindow(const SDL_SysWMmsg& message);
// Whether the watched window is gone (destroyed, or X errors about it came).
bool watchedWindowLost();
// Destroys the window (SDL_DestroyWindow) unless the X server no longer has
// it: SDL would then wait forever for the server to report it unmapped. The
// server is held meanwhile, so that no other client can destroy it between
// the look and SDL's requests, and every answer is awaited, so that errors
// about a destroyed window come while they are still taken as such (before
// SDL closes the connection). False when the window was gone and is left to
// SDL undestroyed; then SDL_Quit must not be called either, as it would try
// again, and the process's end closes the connection instead.
bool destroyWindowUnlessGone(SDL_Window* window);

// Key events are looked up (XLookupString) into Latin-1 text, as Xlib
// documents, not into the locale's multibyte text: SDL 2.26 converts the
// looked-up text of every key event, releases included and whether or not it
// takes text input, from Latin-1 into UTF-8, and over-reads its buffer on the
// longer texts a UTF-8 locale gives (every Cyrillic key). The window takes
// its characters from the key codes, so no text is lost to it.
void lookUpKeysInLatin1(SDL_Window* window);

}  // namespace mishen
