// The desktop window on SDL2.
//
// Waiting never uses SDL_WaitEvent*: on X11, SDL's wake-up for a waiting
// thread is a client message sent to the window over a second connection, and
// when the program quits right after a key that message can reach the server
// after the window is gone; the BadWindow error then surfaces when SDL closes
// that connection and Xlib ends the process with status 1. Events are only
// ever polled (SDL_PollEvent), which never arms that wake-up; in between, a
// wait sleeps on the X connection's socket (poll) or, elsewhere, with SDL_Delay.
#include "platform/sdl/SdlPlatform.h"

#include <SDL.h>

#if defined(__unix__) || defined(__APPLE__)
#include <poll.h>
#define MISHEN_HAVE_POLL 1
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <deque>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "display/Cp866.h"
#include "display/Display.h"
#include "display/ProgramStop.h"
#include "display/Rgb.h"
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

std::string extended(int scanCode) { return std::string(1, '\0') + char(scanCode); }

// The characters of a key press, taken from the press itself so that they are
// queued together with it: Enter, Esc, the cursor block, function keys, the
// keypad while NumLock is off, and printable ASCII (letters in the case Shift
// and CapsLock give). Other characters, such as Cyrillic letters, come as text
// input (SDL_TEXTINPUT), which an input method may deliver a little later.
std::string keyCharacters(const SDL_Keysym& key) {
    const bool numLock = (key.mod & KMOD_NUM) != 0;
    const bool command = (key.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) != 0;
    if (key.sym >= 32 && key.sym < 127 && !command) {
        char c = char(key.sym);
        const bool upper = ((key.mod & KMOD_SHIFT) != 0) != ((key.mod & KMOD_CAPS) != 0);
        if (upper && c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        return std::string(1, c);
    }
    switch (key.scancode) {
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_RETURN2:
        case SDL_SCANCODE_KP_ENTER: return "\r";
        case SDL_SCANCODE_ESCAPE: return "\x1b";
        case SDL_SCANCODE_BACKSPACE: return "\b";
        case SDL_SCANCODE_TAB: return "\t";
        case SDL_SCANCODE_UP: return extended(72);
        case SDL_SCANCODE_DOWN: return extended(80);
        case SDL_SCANCODE_LEFT: return extended(75);
        case SDL_SCANCODE_RIGHT: return extended(77);
        case SDL_SCANCODE_HOME: return extended(71);
        case SDL_SCANCODE_END: return extended(79);
        case SDL_SCANCODE_PAGEUP: return extended(73);
        case SDL_SCANCODE_PAGEDOWN: return extended(81);
        case SDL_SCANCODE_INSERT: return extended(82);
        case SDL_SCANCODE_DELETE: return extended(83);
        case SDL_SCANCODE_F11: return extended(133);
        case SDL_SCANCODE_F12: return extended(134);
        default: break;
    }
    if (key.scancode >= SDL_SCANCODE_F1 && key.scancode <= SDL_SCANCODE_F10)
        return extended(59 + (key.scancode - SDL_SCANCODE_F1));
    if (!numLock) {
        switch (key.scancode) {
            case SDL_SCANCODE_KP_8: return extended(72);
            case SDL_SCANCODE_KP_2: return extended(80);
            case SDL_SCANCODE_KP_4: return extended(75);
            case SDL_SCANCODE_KP_6: return extended(77);
            case SDL_SCANCODE_KP_7: return extended(71);
            case SDL_SCANCODE_KP_1: return extended(79);
            case SDL_SCANCODE_KP_9: return extended(73);
            case SDL_SCANCODE_KP_3: return extended(81);
            case SDL_SCANCODE_KP_0: return extended(82);
            case SDL_SCANCODE_KP_PERIOD: return extended(83);
            default: break;
        }
    }
    return {};
}

double monotonicSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

struct SdlPlatform::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    std::vector<Argb> frame = std::vector<Argb>(std::size_t(screenWidth) * screenHeight);

    double start = monotonicSeconds();
    double frameInterval = 1.0 / fallbackRefreshRate;
    double lastShown = -1e9;
    const Display* display = nullptr;    // the display last handed to present
    std::uint64_t shownRevision = 0;
    bool frameValid = false;             // the texture holds shownRevision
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
    void createTexture();
    void readRefreshRate();
    void processEvents();
    void push(const std::string& key) { pendingKeys.push_back(key); }
    std::size_t inputCount() const { return pendingKeys.size() + std::size_t(pendingPresses); }
    void show();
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

    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        const std::string error = SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_Quit();
        throw SdlError("cannot draw into the window: " + error);
    }
    try {
        createTexture();
    } catch (...) {
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_Quit();
        throw;
    }
    readRefreshRate();
    SDL_StartTextInput();
    xSocket = xConnectionFd(window);

    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
}

SdlPlatform::Impl::~Impl() {
    // Take what is still queued before the window goes, then tear down in
    // reverse order of creation.
    SDL_StopTextInput();
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    if (texture) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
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
                const std::string characters = keyCharacters(event.key.keysym);
                pressTyped = !characters.empty();
                if (pressTyped) push(characters);
                break;
            }
            case SDL_TEXTINPUT: {
                // The text of a press that has given its character already is dropped.
                const bool typed = std::exchange(pressTyped, false);
                if (typed) break;
                std::string text;
                try {
                    text = cp866(event.text.text);
                } catch (const std::invalid_argument&) {
                    break;  // a character code page 866 lacks gives nothing
                }
                for (char c : text) push(std::string(1, c));
                break;
            }
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_DISPLAY_CHANGED: readRefreshRate(); redraw = true; break;
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_RESIZED: redraw = true; break;
                    default: break;
                }
                break;
            case SDL_RENDER_TARGETS_RESET: frameValid = false; redraw = true; break;
            case SDL_RENDER_DEVICE_RESET:
                createTexture();
                redraw = true;
                break;
            default: break;
        }
    }
}

void SdlPlatform::Impl::show() {
    if (!display) return;
    if (!frameValid || display->revision() != shownRevision) {
        toRgb(*display, frame.data());
        SDL_UpdateTexture(texture, nullptr, frame.data(), screenWidth * int(sizeof(Argb)));
        shownRevision = display->revision();
        frameValid = true;
    }
    // The largest whole scale that fits the drawable area (pixels, not points,
    // on a high-density screen), centred with black borders.
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    SDL_Rect target{0, 0, screenWidth, screenHeight};
    const int scale = std::min(width / screenWidth, height / screenHeight);
    if (scale >= 1) {
        target.w = screenWidth * scale;
        target.h = screenHeight * scale;
    } else if (width > 0 && height > 0) {
        // Smaller than the picture (a tiny full screen): shrink, keeping the shape.
        const double shrink = std::min(double(width) / screenWidth, double(height) / screenHeight);
        target.w = std::max(1, int(screenWidth * shrink));
        target.h = std::max(1, int(screenHeight * shrink));
    }
    target.x = (width - target.w) / 2;
    target.y = (height - target.h) / 2;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, &target);
    SDL_RenderPresent(renderer);
    lastShown = now();
    held = false;
    redraw = false;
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
