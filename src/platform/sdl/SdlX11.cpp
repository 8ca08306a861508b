// The X server under the window, through SDL's window-manager info and Xlib.
#include "platform/sdl/SdlX11.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstdio>
#include <cstdlib>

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
Display* watchedDisplay = nullptr;
Window watchedWindow = 0;
bool windowLost = false;
int (*previousHandler)(Display*, XErrorEvent*) = nullptr;

int onXError(Display* display, XErrorEvent* error) {
    // Once the window is destroyed, the requests that still name it fail:
    // with BadWindow, BadDrawable, or an extension's own code, always about it.
    if (watchedWindow != 0 && error->resourceid == watchedWindow) {
        windowLost = true;
        return 0;
    }
    return previousHandler ? previousHandler(display, error) : 0;
}

// The server is gone: nothing more can be drawn or asked. Xlib ends the
// program after this returns; ending it here runs nothing that would still
// talk to the dead connection.
int onXConnectionLost(Display* display) {
    const char* name = display ? DisplayString(display) : nullptr;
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

}  // namespace

void nameXMessages() {
    XSetIOErrorHandler(onXConnectionLost);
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
    watchedDisplay = display;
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

void settleWindowLoss() {
    if (watchedDisplay) XSync(watchedDisplay, False);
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
void settleWindowLoss() {}

#endif

}  // namespace mishen
