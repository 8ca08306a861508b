// Speed of the demonstration on the headless platform (whose clock moves only
// when the program waits, so the fixed pace costs no real time): a whole
// demonstration phase, an ordinary pass with bomb and shell in flight, and a
// pass with the full redraw of the scene.
#include <benchmark/benchmark.h>

#include "demo/Demonstration.h"
#include "display/Display.h"
#include "figures/Scene.h"
#include "platform/headless/HeadlessPlatform.h"
#include "shell/Lesson.h"

namespace mishen {
namespace {

struct Bench {
    HeadlessPlatform platform;
    Lesson lesson{platform};
    Display& display = lesson.display();
    Demonstration& demo = lesson.demonstration();
    RunState& run = demo.runState();

    Bench() {
        platform.setIdleLimit(1e15);
        display.setGraphicsMode();
        demo.setUp();
        demo.startRun();
    }

    // One pass of the run, stepped on the headless platform.
    void pass() { platform.drive(lesson.context(), display, demo.step()); }

    // Through the demonstration phase to the airship resting at the right stop.
    void reachShooting() {
        while (!(run.runPhase == RunPhase::shooting && !run.fireLocked)) pass();
    }
};

// Set-up, then the passes from the left stop through the three automatic
// shots until the run enters the shooting phase (about 2200 passes).
void BM_DemonstrationPhase(benchmark::State& state) {
    long passes = 0;
    for (auto _ : state) {
        Bench b;
        while (b.run.runPhase == RunPhase::demonstration) b.pass();
        passes += b.demo.passes();
        benchmark::DoNotOptimize(b.display.pixels());
    }
    state.counters["passes"] = benchmark::Counter(double(passes) / double(state.iterations()));
    state.counters["per_pass"] =
        benchmark::Counter(double(passes), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DemonstrationPhase)->Unit(benchmark::kMillisecond);

// A pass of the shooting phase with the airship at the right stop and a shot
// in the air (fired again whenever both flights have ended). Craters are
// forgotten at once, so no full redraw and no loss interrupt the passes.
void BM_OrdinaryPass(benchmark::State& state) {
    Bench b;
    b.reachShooting();
    for (auto _ : state) {
        if (!b.run.bomb.inFlight && !b.run.shell.inFlight) b.platform.type("\r");
        b.pass();
        b.run.craterCount = 0;
        b.run.redrawTimer = 0;
    }
}
BENCHMARK(BM_OrdinaryPass)->Unit(benchmark::kMicrosecond);

// A pass that clears and redraws the whole scene (backdrop, gun, craters,
// trails, texts) before its steps, with ten craters on the ground.
void BM_FullRedrawPass(benchmark::State& state) {
    Bench b;
    b.reachShooting();
    for (int k = 0; k < 10; ++k) b.demo.recordCrater(60.0f * float(k) + 30, k % 2 ? 16.0f : 8.0f);
    for (auto _ : state) {
        b.run.redrawTimer = 100;
        b.pass();
        b.run.craterCount = 10;
    }
}
BENCHMARK(BM_FullRedrawPass)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mishen
