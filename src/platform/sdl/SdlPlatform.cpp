// The desktop window on SDL2: its events, the waits between them and the
// clock. How the picture reaches the window is SdlPresenter's, what a key
// press types is SdlKeys', what the on-screen keys type is SdlScreenKeys'.
//
// The classroom keys are taken here, before a key could reach the core, and
// carried out by SdlControls; the lesson's clock they pause and slow is the
// one every wait and now() run on.
//
// Events are only ever polled, never waited for in SDL; in between, a wait
// sleeps in SdlSleeper, which says why.
#include "platform/sdl/SdlPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "display/Display.h"
#include "platform/controls/KeyHelp.h"
#include "platform/controls/LessonClock.h"
#include "platform/controls/StatePlate.h"
#include "platform/sdl/SdlControls.h"
#include "platform/sdl/SdlKeys.h"
#include "platform/sdl/SdlPresenter.h"
#include "platform/sdl/SdlScreenKeys.h"
#include "platform/sdl/SdlSleeper.h"
#include "platform/sdl/SdlTitle.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/SdlX11.h"
#include "system/ProgramStop.h"

namespace mishen {
namespace {

constexpr int fallbackRefreshRate = 60;

double monotonicSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

struct SdlPlatform::Impl {
    // The members are released in reverse order: everything that draws into
    // the window or names it before the window, and SDL last of all.
    SdlWindow sdlWindow;
    SDL_Window* window = sdlWindow.get();
    std::unique_ptr<SdlPresenter> presenter;
    std::unique_ptr<SdlScreenKeys> screenKeys;
    std::uint64_t keysRevision = 0;        // the on-screen keys as last shown
    std::vector<ScreenKey> screenPressed;  // the on-screen keys that acted in one round of events

    double start = monotonicSeconds();
    double frameInterval = 1.0 / fallbackRefreshRate;
    double lastShown = -1e9;
    const Display* display = nullptr;  // the display last handed to present
    bool held = false;                 // a changed picture waits for the next refresh
    bool redraw = false;               // the window needs its picture shown again

    std::deque<std::string> pendingKeys;
    std::uint64_t pendingPresses = 0;
    bool quit = false;
    SdlSleeper sleeper;

    LessonClock clock;  // the lesson's time over realNow()
    // The state plate as last drawn: its text, its font scale and the plate.
    std::string plateText;
    int plateScaleDrawn = 0;
    PlateImage plate;
    std::uint64_t plateRevision = 0;
    bool helpShown = false;  // the key help over the picture, until any key or a touch
    bool helpDrawn = false;  // plate holds the help
    SdlTitle title{window};
    SdlControls controls{window, clock, title, [this] { return realNow(); }};

    explicit Impl(const SdlOptions& options);
    ~Impl();

    double realNow() const { return monotonicSeconds() - start; }
    double lessonNow() const { return clock.now(realNow()); }
    void readRefreshRate();
    void processEvents();
    void push(const std::string& key) { pendingKeys.push_back(key); }
    // A key pressed on the screen: queued and counted like a key press, and
    // like one dropped while the lesson is paused.
    void pressOnScreen(const std::string& key) {
        if (clock.paused()) return;
        ++pendingPresses;
        push(key);
    }
    std::size_t inputCount() const { return pendingKeys.size() + std::size_t(pendingPresses); }
    // Whether a picture has been handed in that the window does not show yet.
    bool pictureWaiting() const { return display && (held || redraw); }
    void show();
    bool showIfDue();
    // The scene with the state plate for the clock as it is now, over this layout.
    WindowScene withPlate(const WindowScene& scene);
    // The window's size or its screen changed: the picture is laid out anew.
    void windowChanged() {
        presenter->windowChanged();
        redraw = true;
    }
};

SdlPlatform::Impl::Impl(const SdlOptions& options)
    : sdlWindow((useUtf8ForWindowTitles(), SdlWindow(windowTitle, options.fullscreen))) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    presenter = makePresenter(window, choosePresentWay(window));
    const ScaleMode scaleMode = options.wholeFactorsOnly ? ScaleMode::integer : ScaleMode::fill;
    screenKeys = std::make_unique<SdlScreenKeys>(window, scaleMode);
    setWindowIcon(window, options.icon);
    watchWindowLoss(window);
    lookUpKeysInLatin1(window);
    SDL_ShowWindow(window);
    readRefreshRate();
    // Every character comes from its key press: no typed text (SDL starts
    // taking it by default on a desktop), no input method in between.
    SDL_StopTextInput();
    sleeper = SdlSleeper(window);
    presenter->blank();
}

SdlPlatform::Impl::~Impl() {
    // Take what is still queued before the window goes; the members then go
    // in reverse order of creation.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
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
    title.expire(realNow());
    SDL_Event event;
    bool stepped = false;
    // After a step the events still queued wait for the next round, once
    // the lesson has run the step's pass: each step runs one.
    while (!stepped && SDL_PollEvent(&event)) {
        // The help stays until any key or a touch, which only closes it.
        if (helpShown && (event.type == SDL_KEYDOWN || event.type == SDL_FINGERDOWN ||
                          (event.type == SDL_MOUSEBUTTONDOWN && event.button.which != SDL_TOUCH_MOUSEID))) {
            helpShown = false;
            held = true;
            continue;
        }
        screenKeys->handle(event, realNow(), screenPressed);
        switch (event.type) {
            case SDL_QUIT: quit = true; break;
            // Destroyed by another client: closed, as far as the lesson goes.
            case SDL_SYSWMEVENT:
                if (event.syswm.msg && destroysWatchedWindow(*event.syswm.msg)) quit = true;
                break;
            case SDL_KEYDOWN: {
                const std::optional<ClassroomControl> control = keyPressControl(event.key.keysym);
                if (control && takenAsControl(*control, clock.paused())) {
                    // Never a key for the core: not queued, not counted; held
                    // down, it does not repeat.
                    if (event.key.repeat) break;
                    stepped = *control == ClassroomControl::step;
                    if (*control == ClassroomControl::help) {
                        helpShown = true;
                        held = true;
                        break;
                    }
                    if (controls.carryOut(*control, display)) windowChanged();
                    break;
                }
                // While paused every other key is dropped, so that nothing
                // pressed meanwhile happens on resume.
                if (clock.paused()) break;
                // Every press counts, repeats and lone shift keys included.
                ++pendingPresses;
                if (const std::string characters = keyPressCharacters(event.key.keysym); !characters.empty())
                    push(characters);
                break;
            }
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                        readRefreshRate();
                        windowChanged();
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_RESTORED: redraw = true; break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_RESIZED: windowChanged(); break;
                    default: break;
                }
                break;
            case SDL_RENDER_TARGETS_RESET:
                presenter->targetsLost();
                redraw = true;
                break;
            case SDL_RENDER_DEVICE_RESET:
                presenter->deviceLost();
                redraw = true;
                break;
            default: break;
        }
    }
    if (watchedWindowLost()) quit = true;
    screenKeys->repeat(realNow(), screenPressed);
    for (const ScreenKey key : screenPressed) {
        if (const std::optional<ClassroomControl> control = keyControl(key)) {
            if (*control == ClassroomControl::help) {
                helpShown = true;
                held = true;
            } else if (takenAsControl(*control, clock.paused()) && controls.carryOut(*control, display)) {
                // «Шаг» while the lesson runs does nothing.
                windowChanged();
            }
        } else {
            pressOnScreen(keyCode(key));
        }
    }
    screenPressed.clear();
    screenKeys->showPaused(clock.paused());
    if (screenKeys->revision() != keysRevision || clock.plate() != plateText || helpShown != helpDrawn)
        held = true;
}

WindowScene SdlPlatform::Impl::withPlate(const WindowScene& scene) {
    WindowScene out = scene;
    const Box& picture = scene.layout.picture.target;
    const int scale = plateScale(picture.h);
    const std::string text = clock.plate();
    if (text != plateText || scale != plateScaleDrawn || helpShown != helpDrawn) {
        plateText = text;
        plateScaleDrawn = scale;
        helpDrawn = helpShown;
        // The help covers the state plate while it is shown.
        plate = helpShown ? drawTextPlate(keyHelp(KeyHelpFor::window), scale) : drawStatePlate(text, scale);
        ++plateRevision;
    }
    if (!plate.empty()) {
        out.plate = &plate;
        out.plateBox = helpShown ? Box{picture.x + (picture.w - plate.width) / 2,
                                       picture.y + (picture.h - plate.height) / 2, plate.width, plate.height}
                                 : placePlate(scene.layout, plate.width, plate.height, 4 * scale);
    }
    // The plate's place changes with the layout, which the presenters compare themselves.
    out.plateRevision = plateRevision;
    return out;
}

void SdlPlatform::Impl::show() {
    int width = 0, height = 0;
    presenter->drawableSize(width, height);
    presenter->show(*display, withPlate(screenKeys->scene(width, height)), redraw);
    keysRevision = screenKeys->revision();
    lastShown = realNow();
    held = false;
    redraw = false;
}

bool SdlPlatform::Impl::showIfDue() {
    if (!pictureWaiting() || realNow() - lastShown < frameInterval) return false;
    show();
    return true;
}

SdlPlatform::SdlPlatform(SdlOptions options) : impl_(std::make_unique<Impl>(options)) {}

SdlPlatform::~SdlPlatform() = default;

void SdlPlatform::present(const Display& display) {
    Impl& p = *impl_;
    if (p.display != &display) p.presenter->forget();
    p.display = &display;
    if (!p.presenter->shows(display)) p.held = true;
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

double SdlPlatform::now() { return impl_->lessonNow(); }

void SdlPlatform::wait(double seconds) {
    Impl& p = *impl_;
    const double end = p.lessonNow() + seconds;
    // Only input that arrives during this wait ends it: a caller that waits
    // again before taking its keys still sleeps.
    const std::size_t inputBefore = p.inputCount();
    for (;;) {
        p.processEvents();
        if (p.quit) throw ProgramEnd{0};
        if (p.inputCount() != inputBefore) return;
        // Presenting talks to the server and may queue events: take them first.
        if (p.showIfDue()) continue;
        const double t = p.realNow();
        const double remaining = end - p.clock.now(t);
        if (remaining <= 0) return;
        // Infinite while paused: the wait sleeps on, in slices, until the
        // lesson resumes (or the window closes).
        double sleep = p.clock.realSecondsFor(remaining);
        const auto wakeAt = [&](double at) { sleep = std::min(sleep, std::max(0.0, at - t)); };
        if (p.pictureWaiting()) wakeAt(p.lastShown + p.frameInterval);
        if (const std::optional<double> noteEnd = p.title.noteEnd()) wakeAt(*noteEnd);
        if (const std::optional<double> repeat = p.screenKeys->nextRepeat()) wakeAt(*repeat);
        p.sleeper.sleep(sleep);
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
    const double fraction = duration<double>(clock - system_clock::from_time_t(seconds)).count();
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + std::clamp(fraction, 0.0, 0.999);
}

void SdlPlatform::nameProblem(const std::string& name, const std::string& tag) {
    impl_->title.showProblem(name);
    impl_->controls.setSnapshotTag(tag);
}

}  // namespace mishen
