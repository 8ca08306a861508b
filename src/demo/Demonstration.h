// The demonstration run: the motion formulas, aiming, readouts, the airship's
// travel with the automatic shots, the flights of bomb and shell, and the loop.
#pragma once

#include "demo/DemoState.h"

namespace mishen {

class Display;
class Keyboard;
struct DemoImages;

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

// --- the menu entry ---------------------------------------------------------------
void runDemonstration(Display& display, Keyboard& keyboard, DemoState& state);

}  // namespace mishen
