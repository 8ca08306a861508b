// The window opened, and the message for a display that is not there.
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "display/Display.h"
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

}  // namespace

SDL_Window* openWindow(const char* title, bool fullscreen) {
    nameXMessages();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        const std::string unknown = unknownVideoDriver();
        throw SdlError(!unknown.empty() ? unknown : unreachableDisplays() + " (SDL: " + SDL_GetError() + ")");
    }
    // With no display at all SDL falls back to a driver without a screen; the
    // program would then wait for keys nobody can type. Only when asked for.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0) &&
        !(requested && SDL_strcasecmp(requested, driver) == 0)) {
        SDL_Quit();
        throw SdlError(unreachableDisplays());
    }

    SDL_Rect usable{0, 0, screenWidth, screenHeight};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    const int scale = std::max(
        1, std::min((usable.w - desktopMarginX) / screenWidth, (usable.h - desktopMarginY) / screenHeight));
    // Hidden until it knows how it presents: a renderer may make it anew.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          screenWidth * scale, screenHeight * scale, flags);
    if (!window) {
        const std::string error = SDL_GetError();
        SDL_Quit();
        throw SdlError("cannot open the window: " + error);
    }
    SDL_SetWindowMinimumSize(window, screenWidth, screenHeight);
    return window;
}

void setWindowIcon(SDL_Window* window, const WindowIcon& icon) {
    if (icon.size <= 0 || icon.pixels.size() != std::size_t(icon.size) * std::size_t(icon.size)) return;
    // SDL copies the pixels; the surface only lends them.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(icon.pixels.data()), icon.size,
                                           icon.size, 32, icon.size * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace mishen
