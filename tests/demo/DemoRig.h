// Test support for the demonstration: a rig set up as the demonstration sets
// itself up, a scene drawn as the full redraw draws it, and whole runs driven
// pass by pass.
#pragma once

#include <functional>
#include <string>

#include "demo/Demonstration.h"
#include "figures/Scene.h"
#include "support/Rig.h"

namespace mishen::test {

struct DemoRig : Rig {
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

    // One pass; false once the run has ended.
    bool step() {
        if (running) running = demonstration.step();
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
