// Test support for the demonstration: a rig set up as the demonstration sets
// itself up, a scene drawn as the full redraw draws it, and whole runs driven
// pass by pass.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "demo/Demonstration.h"
#include "figures/Scene.h"
#include "support/ScreenRig.h"

namespace mishen::test {

// What a screen runs on, and the demonstration over it as the program start
// makes it.
struct DemonstrationRig : ScreenRig {
    Demonstration demonstration{display, context};
    DemoState& demo = demonstration.state();
    RunState& run = demonstration.runState();
};

struct DemoRig : DemonstrationRig {
    const DemoImages& images = demonstration.images();

    DemoRig() { demonstration.setUp(); }

    // The still scene of a full redraw, without texts or craters.
    void drawScene() {
        display.clearScreen();
        drawBackdrop(display);
        drawGun(display, demo.gunScale, demo.gunX, demo.gunY, float(demo.barrelAngle));
    }
};

// A run on a demo rig, driven one pass at a time.
struct DemoRunRig : DemoRig {
    bool running = true;

    DemoRunRig() { demonstration.startRun(); }

    // One pass, stepped on the platform; false once the run has ended (or
    // the script ran out with the pass still waiting).
    bool step() {
        if (running) running = drive(demonstration.step()).value_or(false);
        return running;
    }

    // Passes until the condition holds after a pass; false if the run ended
    // or the limit was reached first.
    bool stepUntil(const std::function<bool()>& condition, long limit = 20000) {
        for (long n = 0; n < limit; ++n) {
            if (!step()) return false;
            if (condition()) return true;
        }
        return false;
    }

    // Through the demonstration phase until the airship rests at the right
    // stop in the shooting phase and Enter fires.
    bool reachShooting() {
        return stepUntil([&] { return run.runPhase == RunPhase::shooting && !run.fireLocked; });
    }

    // Types the key and runs the pass that reads it.
    bool press(const std::string& key) {
        platform.type(key);
        return step();
    }
    bool pressTimes(const std::string& key, int times) {
        for (int i = 0; i < times; ++i)
            if (!press(key)) return false;
        return true;
    }
};

}  // namespace mishen::test
