// The desktop window on SDL2: opening it, its frame loop, the clock and the
// sleeps between frames. What the picture looks like in the window is
// SdlView's, what the events come to is SdlEvents'.
//
// Events are only ever polled, never waited for in SDL; in between, a wait
// sleeps in SdlSleeper, which says why.
#include "platform/sdl/SdlPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>

#include "platform/sdl/SdlEvents.h"
#include "platform/sdl/SdlScreenKeys.h"
#include "platform/sdl/SdlSleeper.h"
#include "platform/sdl/SdlTitle.h"
#include "platform/sdl/SdlView.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/SdlX11.h"
#include "texts/Texts.h"

namespace mishen {
namespace {

double monotonicSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

SdlWindow openWindow(const SdlOptions& options) {
    useUtf8ForWindowTitles();
    return SdlWindow(std::string(plainText(Message::windowTitle)).c_str(), options.fullscreen);
}

// The window, once SDL scales its textures by the nearest pixel (before any
// presenter is made).
SDL_Window* withSharpScaling(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    return window;
}

}  // namespace

struct SdlPlatform::Impl {
    // The members are released in reverse order: everything that draws into
    // the window or names it before the window, and SDL last of all.
    SdlWindow sdlWindow;
    SDL_Window* window = withSharpScaling(sdlWindow.get());
    SdlScreenKeys screenKeys;
    SdlView view;
    SdlTitle title{window};
    SdlEvents events{window, screenKeys, view, title};
    SdlSleeper sleeper;
    double start = monotonicSeconds();

    explicit Impl(const SdlOptions& options)
        : sdlWindow(openWindow(options)),
          screenKeys(window, options.wholeFactorsOnly ? ScaleMode::integer : ScaleMode::fill),
          view(window, screenKeys) {
        setWindowIcon(window, options.icon);
        events.setPicturesFolder(options.picturesFolder);
        if (options.keysShown) screenKeys.show();
        watchWindowLoss(window);
        lookUpKeysInLatin1(window);
        SDL_ShowWindow(window);
        view.readRefreshRate();
        // Every character comes from its key press: no typed text (SDL starts
        // taking it by default on a desktop), no input method in between.
        SDL_StopTextInput();
        sleeper = SdlSleeper(window);
        view.blank();
    }

    ~Impl() {
        // Take what is still queued before the window goes; the members then go
        // in reverse order of creation.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    double realNow() const { return monotonicSeconds() - start; }
};

SdlPlatform::SdlPlatform(SdlOptions options) : impl_(std::make_unique<Impl>(options)) {}

SdlPlatform::~SdlPlatform() = default;

int SdlPlatform::run(SteppedProgram& program) { return frames(program, *this, classroom_).status; }

double SdlPlatform::now() { return impl_->realNow(); }

bool SdlPlatform::pumpKeys(Classroom& classroom, KeyQueue& keys) {
    return impl_->events.take(classroom, keys, impl_->realNow());
}

void SdlPlatform::present(const Display& display, const Classroom& classroom) {
    Impl& p = *impl_;
    p.view.note(display);
    p.view.showIfDue(p.realNow(), classroom);
}

void SdlPlatform::wait(double untilReal) {
    Impl& p = *impl_;
    // Presenting talks to the server and may have queued events: those come first.
    SDL_PumpEvents();
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
    const double t = p.realNow();
    double until = untilReal;
    for (const std::optional<double> at : {p.view.dueAt(), p.title.noteEnd(), p.screenKeys.nextRepeat()})
        if (at) until = std::min(until, *at);
    // Infinite while paused with nothing else due: the wait sleeps on, a
    // slice at a time, until input comes (or the window closes).
    if (until > t) p.sleeper.sleep(until - t);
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
    impl_->events.setSnapshotTag(tag);
}

void SdlPlatform::offerKeys(KeySet keys) { impl_->screenKeys.offer(keys); }

}  // namespace mishen
