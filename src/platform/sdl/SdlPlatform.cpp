// The desktop window on SDL2.
//
// Waiting never uses SDL_WaitEvent*: on X11, SDL's wake-up for a waiting
// thread is a client message sent to the window over a second connection, and
// when the program quits right after a key that message can reach the server
// after the window is gone; the BadWindow error then surfaces when SDL closes
// that connection and Xlib ends the process with status 1. Events are only
// ever polled (SDL_PollEvent), which never arms that wake-up; in between, a
// wait sleeps on the X connection's socket (poll) or, elsewhere, with SDL_Delay.
//
// Presenting goes one of two ways. Normally through SDL's renderer: a
// streaming texture, scaled up by the graphics hardware. When that renderer
// only emulates the hardware in software (Mesa's llvmpipe on a machine without
// a GPU, SDL's own software renderer), every refresh would scale and blend the
// whole window on the processor; the picture then goes straight into the
// window's surface instead, and only the rows that changed since the last
// refresh are converted, scaled and sent to the window.
#include "platform/sdl/SdlPlatform.h"

#include <SDL.h>
#define NO_SDL_GLEXT
#include <SDL_opengl.h>

#if defined(__unix__) || defined(__APPLE__)
#include <poll.h>
#define MISHEN_HAVE_POLL 1
#endif

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <deque>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "display/Display.h"
#include "display/ProgramStop.h"
#include "platform/present/ChangedRows.h"
#include "platform/present/Rgb.h"
#include "platform/sdl/SdlKeys.h"
#include "platform/sdl/SdlX11.h"

namespace mishen {
namespace {

constexpr char windowTitle[] = "Мишень";
// Room left around the window on the desktop for its frame and title bar.
constexpr int desktopMarginX = 32;
constexpr int desktopMarginY = 48;
// How long one sleep of a wait lasts when it cannot sleep on the X socket:
// short enough that a key press is taken at once.
constexpr double waitSlice = 0.010;
// The longest sleep on the X socket: a signal that comes just before the
// sleep begins is then noticed this late at most.
constexpr double socketSleepLimit = 0.1;
constexpr int fallbackRefreshRate = 60;

double monotonicSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Whether the renderer draws with the processor: SDL's software renderer, or
// OpenGL whose driver rasterises in software.
bool emulatedInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
    if ((info.flags & SDL_RENDERER_SOFTWARE) != 0 || SDL_strcmp(info.name, "software") == 0) return true;
    // The OpenGL renderers leave their context current.
    if (SDL_strncmp(info.name, "opengl", 6) != 0 || !SDL_GL_GetCurrentContext()) return false;
    void* address = SDL_GL_GetProcAddress("glGetString");
    if (!address) return false;
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    static_assert(sizeof(GetString) == sizeof address);
    GetString getString = nullptr;
    std::memcpy(&getString, &address, sizeof address);
    const GLubyte* name = getString(GL_RENDERER);
    if (!name) return false;
    std::string lower(reinterpret_cast<const char*>(name));
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "software", "gdi generic"})
        if (lower.find(software) != std::string::npos) return true;
    return false;
}

// Where the picture goes in a drawable area of the given size: the largest
// whole scale that fits, centred with black borders; scale 0 when the area is
// smaller than the picture and it is shrunk, keeping its shape.
struct Placement {
    SDL_Rect target{0, 0, screenWidth, screenHeight};
    int scale = 1;
};

Placement place(int width, int height) {
    Placement placement;
    SDL_Rect& target = placement.target;
    placement.scale = std::max(0, std::min(width / screenWidth, height / screenHeight));
    if (placement.scale >= 1) {
        target.w = screenWidth * placement.scale;
        target.h = screenHeight * placement.scale;
    } else if (width > 0 && height > 0) {
        const double shrink = std::min(double(width) / screenWidth, double(height) / screenHeight);
        target.w = std::max(1, int(screenWidth * shrink));
        target.h = std::max(1, int(screenHeight * shrink));
    }
    target.x = (width - target.w) / 2;
    target.y = (height - target.h) / 2;
    return placement;
}

}  // namespace

struct SdlPlatform::Impl {
    SDL_Window* window = nullptr;
    // Either the renderer and its texture, or the window's surface (useSurface).
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    std::vector<Argb> frame;             // the texture's picture as colours
    bool useSurface = false;
    SDL_Surface* surface = nullptr;      // the window surface last painted
    int surfaceWidth = 0, surfaceHeight = 0;
    void* surfacePixels = nullptr;
    bool surfaceLost = true;             // the surface must be fetched and painted afresh
    std::vector<SDL_Rect> updated;       // the window rectangles one refresh sends
    ChangedRows changed;                 // rows that differ from what the window shows

    double start = monotonicSeconds();
    double frameInterval = 1.0 / fallbackRefreshRate;
    double lastShown = -1e9;
    const Display* display = nullptr;    // the display last handed to present
    std::uint64_t shownRevision = 0;
    bool frameValid = false;             // the texture (or surface) holds shownRevision
    bool held = false;                   // a changed picture waits for the next refresh
    bool redraw = false;                 // the window needs the texture shown again

    std::deque<std::string> pendingKeys;
    std::uint64_t pendingPresses = 0;
    bool quit = false;
    bool pressTyped = false;             // the last key press gave its characters itself
    int xSocket = -1;                    // the X connection, when there is one

    explicit Impl(const SdlOptions& options);
    ~Impl();

    double now() const { return monotonicSeconds() - start; }
    bool preferSurface();
    void openRenderer();
    void createTexture();
    void readRefreshRate();
    void processEvents();
    void push(const std::string& key) { pendingKeys.push_back(key); }
    std::size_t inputCount() const { return pendingKeys.size() + std::size_t(pendingPresses); }
    void show();
    void showThroughRenderer();
    void showOnSurface();
    bool showIfDue();
    void sleep(double seconds);
};

SdlPlatform::Impl::Impl(const SdlOptions& options) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw SdlError(std::string("cannot start SDL: ") + SDL_GetError());
    // With no display at all SDL falls back to a driver without a screen; the
    // program would then wait for keys nobody can type. Only when asked for.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0) &&
        !(requested && SDL_strcasecmp(requested, driver) == 0)) {
        SDL_Quit();
        throw SdlError("no display to open the window on (is DISPLAY or WAYLAND_DISPLAY set?)");
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");

    // Open at the largest whole scale that leaves some room on the desktop.
    SDL_Rect usable{0, 0, screenWidth, screenHeight};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) SDL_GetDisplayBounds(0, &usable);
    const int scale = std::max(1, std::min((usable.w - desktopMarginX) / screenWidth,
                                           (usable.h - desktopMarginY) / screenHeight));
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window = SDL_CreateWindow(windowTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, screenWidth * scale,
                              screenHeight * scale, flags);
    if (!window) {
        const std::string error = SDL_GetError();
        SDL_Quit();
        throw SdlError("cannot open the window: " + error);
    }
    SDL_SetWindowMinimumSize(window, screenWidth, screenHeight);

    try {
        if (!preferSurface()) openRenderer();
    } catch (...) {
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_Quit();
        throw;
    }
    readRefreshRate();
    SDL_StartTextInput();
    xSocket = xConnectionFd(window);

    if (useSurface) {
        if (SDL_Surface* s = SDL_GetWindowSurface(window)) {
            SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
            SDL_UpdateWindowSurface(window);
        }
    } else {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    }
}

// Takes the window surface when the renderer would emulate the graphics
// hardware in software (or there is none) and the surface holds 32-bit pixels.
// False leaves the window to the renderer, kept when it was a hardware one.
bool SdlPlatform::Impl::preferSurface() {
    SDL_Renderer* probe = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (probe) {
        if (!emulatedInSoftware(probe)) {
            renderer = probe;
            return false;
        }
        SDL_DestroyRenderer(probe);
    }
    // Without the hint SDL would back the surface with a renderer of its own.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Surface* s = SDL_GetWindowSurface(window);
    if (!s || s->format->BytesPerPixel != 4) return false;
    useSurface = true;
    surfaceLost = true;
    return true;
}

void SdlPlatform::Impl::openRenderer() {
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) throw SdlError(std::string("cannot draw into the window: ") + SDL_GetError());
    frame.assign(std::size_t(screenWidth) * screenHeight, 0);
    createTexture();
}

SdlPlatform::Impl::~Impl() {
    // Take what is still queued before the window goes, then tear down in
    // reverse order of creation.
    SDL_StopTextInput();
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
}

void SdlPlatform::Impl::createTexture() {
    if (texture) SDL_DestroyTexture(texture);
    texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, screenWidth,
                                screenHeight);
    if (!texture) throw SdlError(std::string("cannot create the picture's texture: ") + SDL_GetError());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    frameValid = false;
}

void SdlPlatform::Impl::readRefreshRate() {
    SDL_DisplayMode mode{};
    int rate = 0;
    if (SDL_GetWindowDisplayMode(window, &mode) == 0) rate = mode.refresh_rate;
    if (rate <= 0 && SDL_GetCurrentDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(window)), &mode) == 0)
        rate = mode.refresh_rate;
    frameInterval = 1.0 / (rate > 0 ? rate : fallbackRefreshRate);
}

void SdlPlatform::Impl::processEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: quit = true; break;
            case SDL_KEYDOWN: {
                // Every press counts, repeats and lone shift keys included.
                ++pendingPresses;
                const std::string characters = keyPressCharacters(event.key.keysym);
                pressTyped = !characters.empty();
                if (pressTyped) push(characters);
                break;
            }
            case SDL_TEXTINPUT: {
                // The text of a press that has given its character already is dropped.
                const bool typed = std::exchange(pressTyped, false);
                if (typed) break;
                for (char c : textInputCharacters(event.text.text)) push(std::string(1, c));
                break;
            }
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                        readRefreshRate();
                        surfaceLost = true;
                        redraw = true;
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_RESTORED: redraw = true; break;
                    // A new size gives the window a new surface, blank.
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_RESIZED:
                        surfaceLost = true;
                        redraw = true;
                        break;
                    default: break;
                }
                break;
            case SDL_RENDER_TARGETS_RESET:
                if (renderer) frameValid = false;
                redraw = true;
                break;
            case SDL_RENDER_DEVICE_RESET:
                if (renderer) createTexture();
                redraw = true;
                break;
            default: break;
        }
    }
}

void SdlPlatform::Impl::show() {
    if (!display) return;
    if (useSurface)
        showOnSurface();
    else
        showThroughRenderer();
    lastShown = now();
    held = false;
    redraw = false;
}

void SdlPlatform::Impl::showThroughRenderer() {
    if (!frameValid || display->revision() != shownRevision) {
        // A new texture holds nothing yet: all rows.
        if (!frameValid) changed.forget();
        for (const RowBand& band : changed.update(*display)) {
            toRgbRows(*display, band.first, band.last, frame.data());
            const SDL_Rect rows{0, band.first, screenWidth, band.last - band.first + 1};
            SDL_UpdateTexture(texture, &rows, frame.data() + std::size_t(band.first) * screenWidth,
                              screenWidth * int(sizeof(Argb)));
        }
        shownRevision = display->revision();
        frameValid = true;
    }
    // The drawable area in pixels, not points, on a high-density screen.
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    const SDL_Rect target = place(width, height).target;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, &target);
    SDL_RenderPresent(renderer);
}

void SdlPlatform::Impl::showOnSurface() {
    SDL_Surface* s = SDL_GetWindowSurface(window);
    if (!s) {
        surfaceLost = true;  // tried again with the next picture or window event
        return;
    }
    // A fresh surface (a new size, or its pixels moved) is painted whole.
    const bool whole = surfaceLost || !frameValid || s != surface || s->w != surfaceWidth ||
                       s->h != surfaceHeight || s->pixels != surfacePixels;
    if (whole) {
        surface = s;
        surfaceWidth = s->w;
        surfaceHeight = s->h;
        surfacePixels = s->pixels;
        changed.forget();
    }
    const bool newPicture = whole || display->revision() != shownRevision;
    updated.clear();
    if (newPicture && s->w > 0 && s->h > 0) {
        const Placement placement = place(s->w, s->h);
        const SDL_Rect& target = placement.target;
        // The palette in the surface's own pixel format.
        std::array<std::uint32_t, 16> colours{};
        for (std::size_t i = 0; i < colours.size(); ++i) {
            const Rgb6& entry = display->palette()[i];
            colours[i] = SDL_MapRGB(s->format, to8Bit(entry.r), to8Bit(entry.g), to8Bit(entry.b));
        }
        const RowConverter converter(colours);
        const std::vector<RowBand>& bands = changed.update(*display);
        if (whole) SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
        if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
        auto* base = static_cast<std::uint8_t*>(s->pixels);
        auto rowAt = [&](int y) {
            return reinterpret_cast<std::uint32_t*>(base + std::size_t(y) * std::size_t(s->pitch)) + target.x;
        };
        if (placement.scale >= 1) {
            const int scale = placement.scale;
            const std::size_t rowBytes = std::size_t(target.w) * sizeof(std::uint32_t);
            for (const RowBand& band : bands) {
                for (int y = band.first; y <= band.last; ++y) {
                    const int top = target.y + y * scale;
                    std::uint32_t* out = rowAt(top);
                    converter.convert(display->row(y), screenWidth, scale, out);
                    for (int copy = 1; copy < scale; ++copy) std::memcpy(rowAt(top + copy), out, rowBytes);
                }
                updated.push_back({target.x, target.y + band.first * scale, target.w,
                                   (band.last - band.first + 1) * scale});
            }
        } else if (!bands.empty()) {
            // Shrunk (a full screen smaller than the picture): all of it, each
            // window pixel from the picture pixel under its centre.
            std::vector<std::uint8_t> line(std::size_t(target.w));
            for (int y = 0; y < target.h; ++y) {
                const auto sourceY = (2 * std::int64_t(y) + 1) * screenHeight / (2 * target.h);
                const std::uint8_t* in = display->row(int(sourceY));
                for (int x = 0; x < target.w; ++x)
                    line[std::size_t(x)] = in[(2 * std::int64_t(x) + 1) * screenWidth / (2 * target.w)];
                converter.convert(line.data(), target.w, 1, rowAt(target.y + y));
            }
            updated.push_back(target);
        }
        if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
        shownRevision = display->revision();
        frameValid = true;
    }
    if (whole || redraw)
        SDL_UpdateWindowSurface(window);
    else if (!updated.empty())
        SDL_UpdateWindowSurfaceRects(window, updated.data(), int(updated.size()));
    surfaceLost = false;
}

bool SdlPlatform::Impl::showIfDue() {
    if (!(held || redraw) || now() - lastShown < frameInterval) return false;
    show();
    return true;
}

void SdlPlatform::Impl::sleep(double seconds) {
#ifdef MISHEN_HAVE_POLL
    if (xSocket >= 0) {
        // Every event has been taken from Xlib's queue just before, so the
        // socket turns readable exactly when the server sends something new.
        pollfd socket{xSocket, POLLIN, 0};
        const int ms = int(std::ceil(std::min(seconds, socketSleepLimit) * 1000.0));
        if (poll(&socket, 1, std::max(1, ms)) > 0 && (socket.revents & (POLLERR | POLLHUP | POLLNVAL)))
            xSocket = -1;  // a broken connection would wake every poll at once
        return;
    }
#endif
    SDL_Delay(std::max<Uint32>(1, Uint32(std::lround(std::min(seconds, waitSlice) * 1000.0))));
}

SdlPlatform::SdlPlatform(SdlOptions options) : impl_(std::make_unique<Impl>(options)) {}

SdlPlatform::~SdlPlatform() = default;

void SdlPlatform::present(const Display& display) {
    Impl& p = *impl_;
    if (p.display != &display) p.frameValid = false;
    p.display = &display;
    if (!p.frameValid || display.revision() != p.shownRevision) p.held = true;
    p.showIfDue();
}

void SdlPlatform::pumpKeys(KeyQueue& queue) {
    Impl& p = *impl_;
    p.processEvents();
    for (const std::string& key : p.pendingKeys) queue.push(key);
    for (; p.pendingPresses != 0; --p.pendingPresses) queue.notePress();
    p.pendingKeys.clear();
    if (p.quit) throw ProgramEnd{0};
}

double SdlPlatform::now() { return impl_->now(); }

void SdlPlatform::wait(double seconds) {
    Impl& p = *impl_;
    const double end = p.now() + seconds;
    // Only input that arrives during this wait ends it: a caller that waits
    // again before taking its keys still sleeps.
    const std::size_t inputBefore = p.inputCount();
    for (;;) {
        p.processEvents();
        if (p.quit) throw ProgramEnd{0};
        if (p.inputCount() != inputBefore) return;
        // Presenting talks to the server and may queue events: take them first.
        if (p.showIfDue()) continue;
        const double t = p.now();
        double sleep = end - t;
        if (sleep <= 0) return;
        if (p.held || p.redraw) sleep = std::min(sleep, std::max(0.0, p.lastShown + p.frameInterval - t));
        p.sleep(sleep);
    }
}

double SdlPlatform::timeOfDay() {
    using namespace std::chrono;
    const auto clock = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(clock);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &seconds);
#else
    localtime_r(&seconds, &local);
#endif
    const double fraction =
        duration<double>(clock - system_clock::from_time_t(seconds)).count();
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + std::clamp(fraction, 0.0, 0.999);
}

}  // namespace mishen
