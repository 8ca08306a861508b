// Aiming: the aim angle ALFA within its limits, the barrel that follows it in
// whole degrees, the ALFA line, and the automatic aim of the demonstration phase.
#include <cmath>
#include <string>

#include "demo/Demonstration.h"
#include "display/Colours.h"
#include "display/Cp866.h"
#include "display/Display.h"
#include "figures/Angles.h"
#include "figures/Scene.h"

namespace mishen {
namespace {

constexpr float highestAim = 90;
constexpr float lowestAim = -7;
constexpr float autoAimStep = 0.1f;  // 2 degrees per model second at 20 steps
constexpr int aimRow = 28;
constexpr int aimColumn = 14;
constexpr int aimColour = yellow;

}  // namespace

void raiseAim(Display& display, DemoState& state, float step) {
    state.aimAngle += step;
    if (state.aimAngle > highestAim) state.aimAngle = highestAim;
    showAim(display, state);
}

void lowerAim(Display& display, DemoState& state, float step) {
    state.aimAngle -= step;
    if (state.aimAngle < lowestAim) state.aimAngle = lowestAim;
    showAim(display, state);
}

void showAim(Display& display, DemoState& state) {
    const float k = nearestInt16(state.aimAngle + 0.1f);
    if (k != state.barrelAngle) {
        eraseBarrel(display, state.gunScale, state.gunX, state.gunY, state.barrelAngle);
        state.barrelAngle = k;
        drawGun(display, state.gunScale, state.gunX, state.gunY, state.barrelAngle);
    }
    writeAimLine(display, state);
    display.setTextColor(white);
}

// The shooting-phase line is one character longer than the demonstration
// text, so it covers it completely.
void writeAimLine(Display& display, const DemoState& state) {
    static const std::string demonstrationText = cp866("  ДЕМОНСТРАЦИЯ   ");
    display.setTextColor(aimColour);
    display.setTextPosition(aimRow, aimColumn);
    if (state.demoShots >= automaticShots) {
        display.printText("ALFA  = ", false);
        display.printFormatted("+##.#", state.aimAngle, false);
        display.printText(" grad", true);
    } else {
        display.printText(demonstrationText, true);
    }
}

float targetAngle(float gunX, float gunY, float airshipX, float bombStartY) {
    float d = bombReleaseOffset - gunX + airshipX;
    if (d < 1) d = 1;
    return std::atan((gunY - (bombStartY + 4)) / d) / trajectoryRadiansPerDegree;
}

void autoAim(Display& display, DemoState& state, const RunState& run) {
    if (state.demoShots < automaticShots) {
        const float beta = targetAngle(state.gunX, state.gunY, run.airshipX, run.bombStartY);
        if (state.aimAngle < beta) raiseAim(display, state, autoAimStep);
        if (state.aimAngle > beta) lowerAim(display, state, autoAimStep);
    } else if (state.aimAngle > 11) {
        lowerAim(display, state, autoAimStep);
    } else {
        state.aimAngle = 10;
        showAim(display, state);
    }
}

}  // namespace mishen
