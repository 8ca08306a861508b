// The airship step at the start of every pass: travel between the stops, the
// holds, the three automatic shots of the demonstration phase, and the unlock
// of the user's firing once the airship rests at the problem's position.
#include "demo/Demonstration.h"
#include "display/Display.h"
#include "figures/Scene.h"
#include "system/LessonContext.h"

namespace mishen {
namespace {

constexpr int holdPasses = 10;      // a stop lasts until the counter exceeds this: 11 passes
constexpr float shotSpacing = 120;  // between the automatic shot stops

}  // namespace

Task<> Demonstration::airshipStep() {
    RunState& r = run_;
    r.airshipSpeed = 10 / state_.stepsPerSecond;
    r.airshipX = float(r.airshipTravel) * r.airshipSpeed + airshipLeftX;

    if (r.airshipX >= airshipRightX) {
        r.airshipX = airshipRightX;
        if (r.demoShots == 0) r.pauseTicks += 1;
    } else if (r.airshipX <= airshipLeftX) {
        r.airshipX = airshipLeftX;
        if (r.runPhase == RunPhase::shooting) r.pauseTicks += 1;
    } else if ((r.demoShots == 1 || r.demoShots == 2) &&
               r.airshipX <= airshipRightX - shotSpacing * float(r.demoShots)) {
        r.pauseTicks += 1;
    }

    display_.putImage(r.airshipX, airshipY, images_.airshipImage, PutMode::replace);
    writeCoordinates();

    if (r.pauseTicks > holdPasses) {
        r.pauseTicks = 0;
        if (r.airshipX == airshipLeftX || r.airshipX == airshipRightX)
            r.airshipDirection = -r.airshipDirection;
        if (!r.bomb.inFlight && r.demoShots < automaticShots) {
            co_await context_.sleepOrKey(1);  // the key that ends it is read by this pass
            r.bomb.inFlight = true;
            r.shell.inFlight = true;
            r.demoShots += 1;
        }
    }

    // The airship stands still while a bomb falls and while it holds at a stop.
    if (!r.bomb.inFlight && r.pauseTicks == 0) r.airshipTravel += r.airshipDirection;

    if (r.demoShots >= automaticShots && r.airshipX == airshipRightX) r.fireLocked = false;
}

}  // namespace mishen
