// The demonstration: the motion formulas of its world, the pace of its flight
// loop, and the object that owns its state and images and runs it pass by
// pass (aiming, readouts, the airship, the flights, the full redraw, the loss).
#pragma once

#include <cstdint>

#include "demo/DemoState.h"
#include "figures/Scene.h"
#include "problem/Problem.h"
#include "system/Task.h"

namespace mishen {

class Display;
class LessonContext;
struct FlightRules;

// --- the motion formulas ------------------------------------------------------------
// Where a body thrown from (x0, y0) at the speed and the angle (degrees) is
// after the steps, at stepsPerSecond steps a model second; y grows downward.
float projectileX(float x0, float speed, float angle, float step, float stepsPerSecond);
float projectileY(float y0, float speed, float angle, float step, float stepsPerSecond);
// The shell image overlaps the bomb's images.
bool hitTest(const Projectile& bomb, const Projectile& shell);
// Degrees of the line from the gun pivot to the point 4 pixels below the bomb's start.
float targetAngle(float gunX, float gunY, float airshipX, float releaseY);

// A real turned into a 16-bit integer: nearest, an exact half to the even
// neighbour, held within the 16-bit range.
std::int16_t nearestInt16(float value);

// Redraws a flight's trail in colour 1 from the barrel's exit on: the dots of
// steps 1 to lastStep of the throw from (x0, y0).
void redrawTrail(Display& display, float x0, float y0, float barrel, float angle, float speed, int lastStep,
                 float stepsPerSecond);

// Keeps the flight loop at a fixed number of passes per second, whatever the
// machine's speed: each pass waits for its tick, and a pass that comes more
// than a tick late starts the schedule afresh instead of making later ones rush.
class Pacer {
public:
    static constexpr double passesPerSecond = 60;

    explicit Pacer(LessonContext& context);
    // Waits until the next tick is due; the keys that arrive meanwhile stay
    // queued for the poll.
    Task<> waitForTick();
    // The next tick is due at once.
    void restart() { started_ = false; }

private:
    LessonContext& context_;
    double next_ = 0;
    bool started_ = false;
};

// The demonstration on a display and keyboard: made once with the lesson, it
// keeps the state of the last run until the next one starts.
class Demonstration {
public:
    Demonstration(Display& display, LessonContext& context);
    Demonstration(const Demonstration&) = delete;
    Demonstration& operator=(const Demonstration&) = delete;

    // The menu entry "Демонстрация": the set-up, runs of the lesson's world and
    // of the problem's (F3 switches, each switch a new run) until Esc, and the
    // screen handed back to the menu. A problem other than the lesson's own
    // opens in the problem's world.
    Task<> run(const Problem& problem = lessonProblem);

    // --- the parts of run() ------------------------------------------------------
    // The screen (palette, window), the gun and its aim, the images.
    void setUp();
    // The run state afresh: the demonstration phase, nothing in flight, no crater.
    void startRun();
    // One pass of the flight loop, and when the airship is back at the left
    // stop the change to the shooting phase and one look at the keyboard.
    // False once the run has ended (Esc, or F3 for the other world).
    Task<bool> step();
    // The default palette again, for the menu.
    void handBack();

    DemoState& state() { return state_; }
    RunState& runState() { return run_; }
    const DemoImages& images() const { return images_; }
    // The run ended with "ВЫ ПРОИГРАЛИ !".
    bool lost() const { return lost_; }
    // The run ended on F3, for the other world, rather than on Esc.
    bool switchedWorld() const { return switchedWorld_; }
    // Passes of this run so far.
    long passes() const { return passes_; }

    // --- aiming ------------------------------------------------------------------
    void raiseAim(float step);
    void lowerAim(float step);
    // Brings the barrel (whole degrees) and the ALFA line up to date.
    void showAim();
    void writeAimLine();
    // One pass of the automatic aim of the demonstration phase.
    void autoAim();

    // --- readouts ----------------------------------------------------------------
    void drawInfoBox();
    // H and L of the airship where it is now.
    void writeCoordinates();

    // --- the airship ---------------------------------------------------------------
    // Moves and draws the airship, holds it at the stops and fires the automatic
    // shots (after a one-second wait that a key press ends).
    Task<> airshipStep();

    // --- the flights -------------------------------------------------------------
    void bombFallStep();
    void shellFlightStep();
    // Where a bomb or shell lands: the ground burst, and its crater recorded.
    void landingBurst(float x, float size);
    // Stores the crater and starts the redraw timer.
    void recordCrater(float x, float size);
    // The dark ellipses of the craters made in this run.
    void redrawCraters();
    bool isLost() const { return run_.craterCount > craterLimit - 1; }

private:
    // One step of a flight: moved, drawn, and carried on or ended.
    void flightStep(Projectile& projectile, const FlightRules& flight, int firstShownStep);
    // Where the step takes it by the formulas, and whether it has landed.
    void moveFlight(Projectile& projectile, const FlightRules& flight);
    // The step on the screen: the last image erased, a landing's burst, the
    // image at its new place with a trail dot when it shows there.
    void drawFlight(const Projectile& projectile, const FlightRules& flight, bool showNew);
    void putImages(const FlightRules& flight, float x, float y);
    Task<bool> pass();  // false when the run ends in it
    void fullRedraw();
    Task<> showLoss();  // the message, then the wait for Esc

    Display& display_;
    LessonContext& context_;
    DemoState state_;
    RunState run_;
    DemoImages images_;
    Pacer pacer_;
    bool outerStart_ = true;  // the next pass starts the airship's travel from the left stop afresh
    bool lost_ = false;
    bool switchedWorld_ = false;
    long passes_ = 0;
};

}  // namespace mishen
