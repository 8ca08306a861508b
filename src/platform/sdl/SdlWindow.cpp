// The window opened and closed, full screen with a window manager and
// without, and the message for a display that is not there or a library
// SDL needs for it that is not installed.
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "display/Display.h"
#include "display/Printable.h"
#include "platform/sdl/SdlError.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlX11.h"

namespace mishen {
namespace {

// Room left around the window on the desktop for its frame and title bar.
constexpr int desktopMarginX = 32;
constexpr int desktopMarginY = 48;

// Which displays were tried, for the message when none could be reached.
std::string unreachableDisplays() {
    const char* x = SDL_getenv("DISPLAY");
    const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
    std::string tried;
    if (x && *x) tried = std::string("the X display '") + x + "' (DISPLAY)";
    if (wayland && *wayland)
        tried += (tried.empty() ? "" : " nor ") + std::string("the Wayland display '") + wayland +
                 "' (WAYLAND_DISPLAY)";
    if (tried.empty()) return "no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set";
    return "cannot reach " + tried;
}

// Where SDL opens the X libraries at run time (the packaged program's static
// SDL), a missing libX11 or libXext makes it say only that no video device is
// there: the message names the one it could not open instead of the display.
std::string missingX11Library() {
#if defined(SDL_VIDEO_DRIVER_X11_DYNAMIC) && defined(SDL_VIDEO_DRIVER_X11_DYNAMIC_XEXT)
    const char* x = SDL_getenv("DISPLAY");
    if (!x || !*x) return {};
    const std::string missing =
        missingLibrary({SDL_VIDEO_DRIVER_X11_DYNAMIC, SDL_VIDEO_DRIVER_X11_DYNAMIC_XEXT});
    if (missing.empty()) return {};
    // The display's name comes from the environment: shown as the terminal takes it.
    return missing + "; SDL needs it for the X display '" + printableText(x) + "'";
#else
    return {};
#endif
}

// When SDL_VIDEODRIVER names no driver this SDL has, the message that says
// so and which it has; empty otherwise (the display is then what failed).
std::string unknownVideoDriver() {
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    if (!requested || !*requested) return {};
    std::string known;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const char* name = SDL_GetVideoDriver(i);
        if (!name) continue;
        // SDL takes a list separated by commas and ignores case.
        for (const char* at = requested; *at;) {
            const char* end = SDL_strchr(at, ',');
            const std::size_t length = end ? std::size_t(end - at) : SDL_strlen(at);
            if (length == SDL_strlen(name) && SDL_strncasecmp(at, name, length) == 0) return {};
            at += length + (end ? 1 : 0);
        }
        known += (known.empty() ? "" : ", ") + std::string(name);
    }
    return std::string("no video driver '") + requested + "' (SDL_VIDEODRIVER); SDL here offers " + known;
}

// Where the window was, and how large, before the program itself made it
// cover its display; kept for the way back, which no window manager keeps.
struct WindowedPlace {
    Uint32 window = 0;  // SDL's id of the window; 0 when none is kept
    SDL_Rect place{};
};
WindowedPlace windowedPlace;

// With no window manager to carry out full screen, SDL only believes the
// window covers its display (and has the picture drawn for that size): the
// window is made to, and where it was before is kept.
void coverDisplay(SDL_Window* window, const SDL_Rect& before) {
    SDL_Rect display{};
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &display) != 0) return;
    windowedPlace = {SDL_GetWindowID(window), before};
    xPlaceWindow(window, display);
}

}  // namespace

std::string missingLibrary(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (void* library = SDL_LoadObject(name)) {
            SDL_UnloadObject(library);
            continue;
        }
        return std::string(name) + " not found (" + SDL_GetError() + ")";
    }
    return {};
}

SdlWindow::Video::Video() {
#ifdef _WIN32
    // Told before SDL starts: the system then leaves the window's pixels to
    // the program on every monitor instead of stretching a blurred bitmap at
    // 125 % or 150 %, and the picture stays sharp.
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
#endif
    nameXMessages();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        const std::string unknown = unknownVideoDriver();
        if (!unknown.empty()) throw SdlError(unknown);
        const std::string missing = missingX11Library();
        if (!missing.empty()) throw SdlError(missing);
        throw SdlError(unreachableDisplays() + " (SDL: " + SDL_GetError() + ")");
    }
}

SdlWindow::Video::~Video() {
    if (quitAtEnd) SDL_Quit();
}

void SdlWindow::Close::operator()(SDL_Window* window) const {
    if (!destroyWindowUnlessGone(window)) video->quitAtEnd = false;
}

SdlWindow::SdlWindow(const char* title, bool fullscreen) : window_(nullptr, Close{&video_}) {
    // With no display at all SDL falls back to a driver without a screen; the
    // program would then wait for keys nobody can type. Only when asked for.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0) &&
        !(requested && SDL_strcasecmp(requested, driver) == 0)) {
        // SDL's X11 driver gave up before it tried the display when it
        // could not open its libraries.
        const std::string missing = missingX11Library();
        throw SdlError(!missing.empty() ? missing : unreachableDisplays());
    }

    SDL_Rect usable{0, 0, screenWidth, screenHeight};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    const int scale = std::max(
        1, std::min((usable.w - desktopMarginX) / screenWidth, (usable.h - desktopMarginY) / screenHeight));
    // Hidden until it knows how it presents: a renderer may make it anew.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, screenWidth * scale,
                                   screenHeight * scale, flags));
    if (!window_) throw SdlError(std::string("cannot open the window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(window_.get(), screenWidth, screenHeight);
    // The X window is still at its windowed place and size: the way back from
    // full screen returns there.
    SDL_Rect windowed{};
    if (fullscreen && !managerDoesFullScreen(window_.get()) && xWindowPlace(window_.get(), windowed))
        coverDisplay(window_.get(), windowed);
}

bool setFullScreen(SDL_Window* window, bool on) {
    const bool byManager = managerDoesFullScreen(window);
    SDL_Rect before{};
    const bool placed = !byManager && on && xWindowPlace(window, before);
    if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return false;
    if (byManager) return true;
    if (placed) {
        coverDisplay(window, before);
    } else if (!on && windowedPlace.window == SDL_GetWindowID(window)) {
        xPlaceWindow(window, windowedPlace.place);
        windowedPlace = {};
    }
    return true;
}

void setWindowIcon(SDL_Window* window, const WindowIcon& icon) {
    if (icon.size <= 0 || icon.pixels.size() != std::size_t(icon.size) * std::size_t(icon.size)) return;
    // SDL copies the pixels; the surface only lends them.
    const SurfaceHandle surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(icon.pixels.data()), icon.size,
                                           icon.size, 32, icon.size * 4, SDL_PIXELFORMAT_ARGB8888));
    if (surface) SDL_SetWindowIcon(window, surface.get());
}

}  // namespace mishen
