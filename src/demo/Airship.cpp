// The airship step at the start of every pass: travel between the stops, the
// holds, the three automatic shots of the demonstration phase, and the unlock
// of the user's firing once the airship rests at the problem's position.
#include "demo/Demonstration.h"
#include "display/Display.h"
#include "display/Keyboard.h"
#include "figures/Scene.h"

namespace mishen {
namespace {

constexpr float holdPasses = 10;    // a stop lasts until the counter exceeds this
constexpr float shotSpacing = 120;  // between the automatic shot stops

}  // namespace

void airshipStep(Display& display, Keyboard& keyboard, DemoState& state, RunState& run,
                 const DemoImages& images) {
    state.airshipSpeed = 10 / state.stepsPerSecond;
    run.airshipX = run.airshipTravel * state.airshipSpeed + run.airshipLeftX;

    if (run.airshipX >= run.airshipRightX) {
        run.airshipX = run.airshipRightX;
        if (state.demoShots == 0) state.pauseTicks += 1;
    } else if (run.airshipX <= run.airshipLeftX) {
        run.airshipX = run.airshipLeftX;
        if (run.runPhase > 1) state.pauseTicks += 1;
    } else if ((state.demoShots == 1 || state.demoShots == 2) &&
               run.airshipX <= run.airshipRightX - shotSpacing * state.demoShots) {
        state.pauseTicks += 1;
    }

    display.putImage(run.airshipX, run.airshipY, images.airshipImage, PutMode::replace);
    writeCoordinates(display, state, run.airshipX, run.airshipY);

    if (state.pauseTicks > holdPasses) {
        state.pauseTicks = 0;
        if (run.airshipX == run.airshipLeftX || run.airshipX == run.airshipRightX)
            run.airshipDirection = -run.airshipDirection;
        if (run.bombFalling == 0 && state.demoShots < automaticShots) {
            keyboard.sleepOrKey(1);  // the key that ends it is read by this pass
            run.bombFalling = 1;
            state.shellInFlight = 1;
            state.demoShots += 1;
        }
    }

    if (run.bombFalling == 0 && state.pauseTicks == 0) run.airshipTravel += run.airshipDirection;

    if (state.demoShots >= automaticShots && run.airshipX == run.airshipRightX) state.fireLocked = 0;
}

}  // namespace mishen
