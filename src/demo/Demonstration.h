// The demonstration run: the motion formulas, aiming, readouts, the airship's
// travel with the automatic shots, the flights of bomb and shell, and the loop.
#pragma once

#include <cstdint>

#include "demo/DemoState.h"

namespace mishen {

class Display;
class Keyboard;
struct DemoImages;

// The demonstration phase fires this many shots by itself; the user's firing
// is unlocked after them.
inline constexpr float automaticShots = 3;
// From the airship image's left edge to the bomb's release point, pixels.
inline constexpr float bombReleaseOffset = 44;
// From the gun's pivot to the muzzle, pixels: where the shell leaves the barrel.
inline constexpr float barrelLength = 43;

// State of one run, reset at every run start.
struct RunState {
    float runPhase = 1;
    float airshipX = 10;
    float airshipY = 50;
    float airshipLeftX = 10;
    float airshipRightX = 476;
    float airshipTravel = 0;
    float airshipDirection = 1;
    float bombFalling = 0;
    float bombStartY = 94;
    float shellStartX = 47;
    float shellStartY = 417;
};

// --- model ------------------------------------------------------------------------
float projectileX(float x0, float speed, float angle, float step, float stepsPerSecond);
float projectileY(float y0, float speed, float angle, float step, float stepsPerSecond);
bool hitTest(const DemoState& state);

// A real turned into a 16-bit integer: nearest, an exact half to the even
// neighbour, held within the 16-bit range.
std::int16_t nearestInt16(float value);

// --- aiming -------------------------------------------------------------------------
void raiseAim(Display& display, DemoState& state, float step);
void lowerAim(Display& display, DemoState& state, float step);
// Brings the barrel (whole degrees) and the ALFA line up to date.
void showAim(Display& display, DemoState& state);
void writeAimLine(Display& display, const DemoState& state);
// Degrees of the line from the gun pivot to the point 4 pixels below the bomb's start.
float targetAngle(float gunX, float gunY, float airshipX, float bombStartY);
// One pass of the automatic aim of the demonstration phase.
void autoAim(Display& display, DemoState& state, const RunState& run);

// --- readouts -------------------------------------------------------------------------
void drawInfoBox(Display& display, const DemoState& state);
void writeCoordinates(Display& display, const DemoState& state, float airshipX, float airshipY);

// --- airship --------------------------------------------------------------------------
// Moves and draws the airship, holds it at the stops and fires the automatic
// shots (after a one-second wait that a key press ends).
void airshipStep(Display& display, Keyboard& keyboard, DemoState& state, RunState& run,
                 const DemoImages& images);

// --- flights --------------------------------------------------------------------------
void bombFallStep(Display& display, DemoState& state, RunState& run, const DemoImages& images);
void shellFlightStep(Display& display, DemoState& state, RunState& run, const DemoImages& images);
// Where a bomb or shell lands: the ground burst, and its crater recorded.
void landingBurst(Display& display, DemoState& state, float x, float size);
void redrawTrail(Display& display, float x0, float y0, float barrel, float angle, float speed, float lastStep,
                 float stepsPerSecond);
void redrawCraters(Display& display, const DemoState& state, float lastRow);

// --- the run --------------------------------------------------------------------------
// Keeps the flight loop at a fixed number of passes per second, whatever the
// machine's speed: each pass waits for its tick, and a pass that comes more
// than a tick late starts the schedule afresh instead of making later ones rush.
class Pacer {
public:
    static constexpr double passesPerSecond = 60;

    explicit Pacer(Keyboard& keyboard);
    // Waits until the next tick is due, keeping the picture shown and taking
    // in the keys that arrive meanwhile (they stay queued for the poll).
    void waitForTick();

private:
    Keyboard& keyboard_;
    double next_ = 0;
    bool started_ = false;
};

// The screen and state set-up before a run (palette, window, gun, images).
void setUpDemonstration(Display& display, DemoState& state, DemoImages& images);
// Gives the screen back to the menu: the default palette again.
void handBackDemonstration(Display& display);

// One run, from its start to Esc: the outer loop and the passes of the flight
// loop. step() runs one pass, and when the pass closes the inner loop also the
// outer loop's phase change and key poll.
class DemoRun {
public:
    // Sets up the run state (run start).
    DemoRun(Display& display, Keyboard& keyboard, DemoState& state, const DemoImages& images);

    // One pass; false once the run has ended (Esc or F3).
    bool step();

    const RunState& run() const { return run_; }
    RunState& run() { return run_; }
    bool lost() const { return lost_; }
    // The run ended on F3, for the other world, rather than on Esc.
    bool switchedWorld() const { return switchedWorld_; }
    long passes() const { return passes_; }

private:
    bool pass();  // steps 1-16 of a pass; false when the run ends in it
    void fullRedraw();
    void showLoss();  // step 15 up to the Esc that ends the run

    Display& display_;
    Keyboard& keyboard_;
    DemoState& state_;
    const DemoImages& images_;
    RunState run_;
    Pacer pacer_;
    bool outerStart_ = true;
    bool lost_ = false;
    bool switchedWorld_ = false;
    long passes_ = 0;
};

// --- the menu entry ---------------------------------------------------------------
void runDemonstration(Display& display, Keyboard& keyboard, DemoState& state);

}  // namespace mishen
