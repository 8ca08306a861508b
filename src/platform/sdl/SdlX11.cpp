// The X server under the window, through SDL's window-manager info and Xlib.
#include "platform/sdl/SdlX11.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "display/Printable.h"

#if defined(SDL_VIDEO_DRIVER_X11) && defined(MISHEN_HAVE_XLIB)
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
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
    // The display's name comes from the environment: shown as the terminal takes it.
    std::fprintf(stderr, "mishen: lost the connection to the X display '%s'\n",
                 printableText(name ? name : "").c_str());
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

// While the window manager's properties are read: a window they name that is
// gone (a manager that has died leaves its property behind) is no error.
int (*handlerBeforeLook)(Display*, XErrorEvent*) = nullptr;
int onLookError(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow) return 0;
    return handlerBeforeLook ? handlerBeforeLook(display, error) : 0;
}

// The window's property of the type, as far as `count` items of 32 bits go
// (a Window or an Atom each); empty when it has none.
std::vector<unsigned long> property(Display* display, Window window, Atom name, Atom type, long count) {
    Atom actualType = 0;
    int format = 0;
    unsigned long items = 0, left = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    if (XGetWindowProperty(display, window, name, 0, count, False, type, &actualType, &format, &items, &left,
                           &data) == Success &&
        data && actualType == type && format == 32) {
        const auto* longs = reinterpret_cast<const unsigned long*>(data);
        values.assign(longs, longs + items);
    }
    if (data) XFree(data);
    return values;
}

// The manager's own window, as the EWMH names it on the root window and again
// on itself; 0 when no such manager runs.
Window managerWindow(Display* display, Window root) {
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == 0) return 0;
    const std::vector<unsigned long> named = property(display, root, check, XA_WINDOW, 1);
    if (named.empty()) return 0;
    const std::vector<unsigned long> itself = property(display, named[0], check, XA_WINDOW, 1);
    return !itself.empty() && itself[0] == named[0] ? named[0] : 0;
}

}  // namespace

bool managerDoesFullScreen(SDL_Window* window) {
    Display* display = displayOf(window);
    if (!display) return true;
    const Window root = DefaultRootWindow(display);
    XSync(display, False);
    handlerBeforeLook = XSetErrorHandler(onLookError);
    bool does = false;
    if (managerWindow(display, root) != 0) {
        const Atom supported = XInternAtom(display, "_NET_SUPPORTED", False);
        const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
        for (const unsigned long atom : property(display, root, supported, XA_ATOM, 4096))
            if (atom == fullScreen) does = true;
    }
    XSync(display, False);
    XSetErrorHandler(handlerBeforeLook);
    return does;
}

bool xWindowPlace(SDL_Window* window, SDL_Rect& place) {
    Display* display = displayOf(window);
    const Window xWindow = windowOf(window);
    XWindowAttributes attributes{};
    if (!display || xWindow == 0 || XGetWindowAttributes(display, xWindow, &attributes) == 0) return false;
    int x = 0, y = 0;
    Window child = 0;
    if (!XTranslateCoordinates(display, xWindow, attributes.root, 0, 0, &x, &y, &child)) return false;
    place = {x, y, attributes.width, attributes.height};
    return true;
}

void xPlaceWindow(SDL_Window* window, const SDL_Rect& place) {
    Display* display = displayOf(window);
    const Window xWindow = windowOf(window);
    if (!display || xWindow == 0 || place.w <= 0 || place.h <= 0) return;
    XMoveResizeWindow(display, xWindow, place.x, place.y, unsigned(place.w), unsigned(place.h));
    XRaiseWindow(display, xWindow);
    XFlush(display);
}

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
bool managerDoesFullScreen(SDL_Window*) { return true; }
bool xWindowPlace(SDL_Window*, SDL_Rect&) { return false; }
void xPlaceWindow(SDL_Window*, const SDL_Rect&) {}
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
