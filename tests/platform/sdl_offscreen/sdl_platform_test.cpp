// The desktop window's events, waits, pictures and frames, driven through
// SDL's offscreen video driver (no display needed) with events pushed as SDL
// would deliver them: a key's character queued once whatever typed text
// follows it; a wait that ends on new input, or else at its deadline without
// using the processor, also before anything was presented; pictures held back
// to the display's refresh, a held one shown by a later frame; and the frame
// loop running a program to its end or to the window's closing.
#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

#include "display/Display.h"
#include "platform/sdl/SdlPlatform.h"
#include "system/Classroom.h"
#include "system/LessonContext.h"
#include "system/Task.h"

namespace mishen {
namespace {

double seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double processorSeconds() { return double(std::clock()) / CLOCKS_PER_SEC; }

SDL_Event keyDown(SDL_Scancode scancode, SDL_Keycode sym) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = sym;
    return event;
}

SDL_Event textInput(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
    return event;
}

void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

std::vector<std::string> taken(KeyQueue& queue) {
    std::vector<std::string> keys;
    while (!queue.empty()) keys.push_back(queue.pop());
    return keys;
}

// The window the platform opened: the only one there is.
SDL_Window* theWindow() {
    for (Uint32 id = 1; id < 64; ++id)
        if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
    return nullptr;
}

// The window's pixel at the centre, as its surface holds it.
std::uint32_t centrePixel() {
    SDL_Surface* surface = SDL_GetWindowSurface(theWindow());
    if (!surface || surface->format->BytesPerPixel != 4) return 0;
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + (surface->h / 2) * surface->pitch;
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, row + (surface->w / 2) * 4, sizeof pixel);
    return pixel;
}

// Pushes a key press after a delay, unless told not to by then: a wait that
// would never end on its own then ends, and its test fails instead of hanging.
class LatePress {
public:
    explicit LatePress(double delay)
        : thread_([this, delay] {
              const double until = seconds() + delay;
              while (!cancelled_ && seconds() < until)
                  std::this_thread::sleep_for(std::chrono::milliseconds(5));
              if (!cancelled_) {
                  SDL_Event event = keyDown(SDL_SCANCODE_RETURN, SDLK_RETURN);
                  SDL_PushEvent(&event);
              }
          }) {}
    ~LatePress() {
        cancelled_ = true;
        thread_.join();
    }
    LatePress(const LatePress&) = delete;
    LatePress& operator=(const LatePress&) = delete;

private:
    std::atomic<bool> cancelled_{false};
    std::thread thread_;
};

class SdlPlatformOffscreen : public testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // The window's own surface, so that its pixels can be read back.
        setenv("SDL_RENDER_DRIVER", "software", 1);
    }

    // Waits, and gives the real and the processor seconds the wait took.
    void timedWait(double waitSeconds, double& real, double& processor) {
        const double start = seconds(), startProcessor = processorSeconds();
        // Frames of a program that waits for a key or the moment: the events
        // taken, then a sleep, until a key is queued or the moment has come.
        const double until = platform.now() + waitSeconds;
        for (;;) {
            pump();
            if (!queue.empty() || platform.now() >= until) break;
            platform.wait(until);
        }
        real = seconds() - start;
        processor = processorSeconds() - startProcessor;
    }
    void present(const Display& display) { platform.present(display, classroom); }
    bool pump() { return platform.pumpKeys(classroom, queue); }

    SdlPlatform platform;
    Classroom classroom;
    KeyQueue queue;
};

TEST_F(SdlPlatformOffscreen, AKeysCharacterIsQueuedOnceWhateverTextFollows) {
    push(keyDown(SDL_SCANCODE_A, SDLK_a));
    push(textInput("a"));
    push(keyDown(SDL_SCANCODE_A, 0x0444));  // ф on a Russian layout
    push(textInput("\xD1\x84"));
    push(textInput("b"));  // text with no press of its own
    pump();
    EXPECT_EQ(taken(queue), (std::vector<std::string>{"a", "\xE4"}));
    EXPECT_EQ(queue.presses(), 2u);
}

TEST_F(SdlPlatformOffscreen, AWaitEndsOnNewInput) {
    Display display;
    present(display);
    double real = 0, processor = 0;
    {
        LatePress press(0.1);
        timedWait(10.0, real, processor);
    }
    EXPECT_GE(real, 0.08);
    EXPECT_LT(real, 3.0) << "the wait did not end on the key pressed after 0.1 s";
    pump();
    EXPECT_EQ(taken(queue), std::vector<std::string>{"\r"});
}

// Before any present there is nothing to show: the wait still sleeps.
TEST_F(SdlPlatformOffscreen, AWaitWithoutInputEndsAtItsDeadlineUsingNoProcessor) {
    for (const bool presented : {false, true}) {
        Display display;
        if (presented) present(display);
        double real = 0, processor = 0;
        {
            LatePress press(3.0);
            timedWait(0.5, real, processor);
        }
        EXPECT_GE(real, 0.5) << "presented: " << presented;
        EXPECT_LT(real, 2.0) << "presented: " << presented;
        EXPECT_LT(processor, 0.15) << "presented: " << presented << ", " << real << " s waited";
    }
}

TEST_F(SdlPlatformOffscreen, PicturesAreHeldBackToTheDisplaysRefresh) {
    Display display;
    display.setGraphicsMode();
    bool compared = false;
    // Two presents well within one refresh (at most 1/60 s): tried again if
    // the machine stalled between them.
    for (int attempt = 0; attempt < 5 && !compared; ++attempt) {
        if (attempt > 0) SDL_Delay(50);
        display.fillBox(0, 0, 639, 479, 1);
        present(display);  // the last picture shown is long past: shown at once
        const std::uint32_t first = centrePixel();
        const double shownAt = seconds();
        display.fillBox(0, 0, 639, 479, 2);
        present(display);
        const std::uint32_t afterSecond = centrePixel();
        if (seconds() - shownAt > 0.008) continue;
        compared = true;
        EXPECT_EQ(afterSecond, first) << "the second picture was shown within one refresh";
        // The wait wakes for the held picture's refresh, the next frame shows it.
        const double before = seconds();
        platform.wait(platform.now() + 10);
        EXPECT_LT(seconds() - before, 0.5) << "the wait slept past the held picture's refresh";
        SDL_Delay(20);
        present(display);
        EXPECT_NE(centrePixel(), first) << "the held picture was not shown by the next frame";
    }
    EXPECT_TRUE(compared) << "no two presents came within 8 ms of each other";

    // Presenting as fast as it can for 0.2 s shows at most one picture a refresh.
    int shows = 0;
    std::uint32_t last = centrePixel();
    const double start = seconds();
    for (int i = 0; seconds() - start < 0.2; ++i) {
        display.fillBox(0, 0, 639, 479, 1 + i % 7);
        present(display);
        const std::uint32_t now = centrePixel();
        if (now != last) ++shows;
        last = now;
    }
    EXPECT_GE(shows, 1);
    EXPECT_LE(shows, 0.2 * 60 + 2);
}

// Waits a fifth of a second of lesson time, then for a key: its code.
Task<int> pauseThenKey(LessonContext& context) {
    co_await context.pause(0.2);
    const std::string key = co_await context.key();
    co_return int(static_cast<unsigned char>(key[0]));
}

// That task as the program of the window's frame loop.
class PauseThenKey : public SteppedProgram {
public:
    explicit PauseThenKey(PlatformServices& services) : context_(services), task_(pauseThenKey(context_)) {
        context_.start(task_);
    }
    ~PauseThenKey() override { context_.forget(); }
    StepResult step(double lessonNow) override {
        StepResult result = context_.step(lessonNow);
        if (result.done) result.status = task_.result();
        return result;
    }
    KeyQueue& keys() override { return context_.keys(); }
    const Display& display() const override { return display_; }

private:
    Display display_;
    LessonContext context_;
    Task<int> task_;
};

TEST_F(SdlPlatformOffscreen, TheFrameLoopRunsAProgramToItsEndOrToTheWindowsClosing) {
    {
        LatePress press(0.3);
        PauseThenKey program(platform);
        const double start = seconds(), startProcessor = processorSeconds();
        EXPECT_EQ(platform.run(program), 13);  // Enter
        EXPECT_GE(seconds() - start, 0.2);
        EXPECT_LT(processorSeconds() - startProcessor, 0.15) << "the frames between used the processor";
    }
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    PauseThenKey closed(platform);
    EXPECT_EQ(platform.run(closed), 0);
}

}  // namespace
}  // namespace mishen
