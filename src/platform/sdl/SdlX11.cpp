// The X server under the window, through SDL's window-manager info and Xlib.
#include "platform/sdl/SdlX11.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdio>
#include <cstdlib>

#if defined(SDL_VIDEO_DRIVER_X11) && defined(MISHEN_HAVE_XLIB)
#include <X11/XKBlib.h>
#endif

namespace mishen {

#if defined(SDL_VIDEO_DRIVER_X11) && defined(MISHEN_HAVE_XLIB)
namespace {

Display* displayOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11)
        return info.info.x11.display;
    return nullptr;
}

Window windowOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11)
        return info.info.x11.window;
    return 0;
}

// The watched window, and the handler that was in place before ours (SDL's,
// which ends the program through Xlib's default).
Window watchedWindow = 0;
bool windowLost = false;
int (*previousHandler)(Display*, XErrorEvent*) = nullptr;

int onXError(Display* display, XErrorEvent* error) {
    // Once the window is destroyed, the requests that still name it fail:
    // with BadWindow, BadDrawable, or an extension's own code, always about
    // it. Requests SDL then builds on what such a failed query left it (the
    // window's parent, unset) fail as BadWindow naming any window at all.
    const bool aboutLostWindow =
        error->resourceid == watchedWindow ||
        (windowLost && (error->error_code == BadWindow || error->error_code == BadDrawable));
    if (watchedWindow != 0 && aboutLostWindow) {
        windowLost = true;
        return 0;
    }
    return previousHandler ? previousHandler(display, error) : 0;
}

// The connection is broken. When the server still answers, this client alone
// was cut off (XKillClient): its window is gone with it. Nothing can be sent
// any more, so the program ends here, as for a closed window. When the
// server itself is gone, the program ends with one line naming itself and
// the display; ending it here runs nothing that would still talk to the
// dead connection.
int onXIOError(Display* display) {
    const char* name = display ? DisplayString(display) : nullptr;
    if (Display* again = XOpenDisplay(name)) {
        XCloseDisplay(again);
        std::fflush(nullptr);
        std::_Exit(0);
    }
    std::fprintf(stderr, "mishen: lost the connection to the X display '%s'\n", name ? name : "");
    std::fflush(stderr);
    std::_Exit(1);
}

// An X error that no one takes: the program cannot go on, as with Xlib's own handler.
int onUnexpectedXError(Display* display, XErrorEvent* error) {
    char text[256] = "";
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "mishen: X error: %s (request %d.%d, resource 0x%lx)\n", text,
                 int(error->request_code), int(error->minor_code), error->resourceid);
    std::fflush(stderr);
    std::exit(1);
}

// Whether the server still has the window; asked while no other client can
// change it.
bool windowExists(Display* display, Window window) {
    XWindowAttributes attributes{};
    // A window that is gone fails with BadWindow, which onXError takes.
    return XGetWindowAttributes(display, window, &attributes) != 0;
}

}  // namespace

void nameXMessages() {
    XSetIOErrorHandler(onXIOError);
    XSetErrorHandler(onUnexpectedXError);
}

int xConnectionFd(SDL_Window* window) {
    Display* display = displayOf(window);
    return display ? ConnectionNumber(display) : -1;
}

std::optional<bool> xDirectRendering(SDL_Window* window) {
    Display* display = displayOf(window);
    if (!display) return std::nullopt;
    for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
        int opcode = 0, event = 0, error = 0;
        if (XQueryExtension(display, extension, &opcode, &event, &error)) return true;
    }
    return false;
}

void watchWindowLoss(SDL_Window* window) {
    Display* display = displayOf(window);
    if (!display) return;
    watchedWindow = windowOf(window);
    windowLost = false;
    if (!previousHandler) previousHandler = XSetErrorHandler(onXError);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool destroysWatchedWindow(const SDL_SysWMmsg& message) {
    if (message.subsystem != SDL_SYSWM_X11 || watchedWindow == 0) return false;
    const XEvent& event = message.msg.x11.event;
    if (event.type != DestroyNotify || event.xdestroywindow.window != watchedWindow) return false;
    windowLost = true;
    return true;
}

bool watchedWindowLost() { return windowLost; }

bool destroyWindowUnlessGone(SDL_Window* window) {
    Display* display = displayOf(window);
    // Only a watched window can be taken away unnoticed: the look needs
    // onXError in place.
    if (!display || watchedWindow == 0 || windowOf(window) != watchedWindow) {
        SDL_DestroyWindow(window);
        return true;
    }
    XGrabServer(display);
    const bool exists = windowExists(display, watchedWindow);
    if (exists) SDL_DestroyWindow(window);
    XUngrabServer(display);
    XSync(display, False);
    if (!exists) windowLost = true;
    return exists;
}

void lookUpKeysInLatin1(SDL_Window* window) {
    if (Display* display = displayOf(window))
        XkbSetXlibControls(display, XkbLC_ForceLatin1Lookup, XkbLC_ForceLatin1Lookup);
}

#else

int xConnectionFd(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11 &&
        info.info.x11.display)
        return ConnectionNumber(info.info.x11.display);
#else
    (void)window;
#endif
    return -1;
}

void nameXMessages() {}
std::optional<bool> xDirectRendering(SDL_Window*) { return std::nullopt; }
void watchWindowLoss(SDL_Window*) {}
bool destroysWatchedWindow(const SDL_SysWMmsg&) { return false; }
bool watchedWindowLost() { return false; }
bool destroyWindowUnlessGone(SDL_Window* window) {
    SDL_DestroyWindow(window);
    return true;
}

void lookUpKeysInLatin1(SDL_Window*) {}

#endif

}  // namespace mishen
