// Aiming: the aim angle ALFA within its limits, the barrel that follows it in
// whole degrees, the ALFA line, and the automatic aim of the demonstration phase.
#include <cmath>
#include <string>

#include "demo/Demonstration.h"
#include "demo/Gun.h"
#include "display/Colours.h"
#include "display/Display.h"
#include "display/TextBox.h"
#include "figures/Angles.h"
#include "figures/Scene.h"
#include "texts/Texts.h"

namespace mishen {
namespace {

constexpr float highestAim = 90;
constexpr float lowestAim = -7;
constexpr float autoAimStep = 0.1f;  // 2 degrees per model second at 20 steps

}  // namespace

void Demonstration::raiseAim(float step) {
    state_.aimAngle += step;
    if (state_.aimAngle > highestAim) state_.aimAngle = highestAim;
    showAim();
}

void Demonstration::lowerAim(float step) {
    state_.aimAngle -= step;
    if (state_.aimAngle < lowestAim) state_.aimAngle = lowestAim;
    showAim();
}

void Demonstration::showAim() {
    DemoState& s = state_;
    const int k = nearestInt16(s.aimAngle + 0.1f);
    if (k != s.barrelAngle) {
        eraseBarrel(display_, s.gunScale, s.gunX, s.gunY, float(s.barrelAngle));
        s.barrelAngle = k;
        drawGun(display_, s.gunScale, s.gunX, s.gunY, float(s.barrelAngle));
    }
    writeAimLine();
    display_.setTextColor(white);
}

// The shooting-phase line is one character longer than the demonstration
// text, so it covers it completely.
void Demonstration::writeAimLine() {
    if (run_.demoShots >= automaticShots) {
        writeAlfa(display_, state_.aimAngle);
        display_.printText("", true);
    } else {
        display_.setTextColor(yellow);
        printInBox(display_, screenText(Message::demoAimLine), aimLineBox);
        display_.printText("", true);  // the cursor on the row below, as after the ALFA line
    }
}

float targetAngle(float gunX, float gunY, float airshipX, float releaseY) {
    float d = bombReleaseOffset - gunX + airshipX;
    if (d < 1) d = 1;
    return std::atan((gunY - (releaseY + 4)) / d) / trajectoryRadiansPerDegree;
}

void Demonstration::autoAim() {
    if (run_.demoShots < automaticShots) {
        const float beta = targetAngle(state_.gunX, state_.gunY, run_.airshipX, bombStartY);
        if (state_.aimAngle < beta) raiseAim(autoAimStep);
        if (state_.aimAngle > beta) lowerAim(autoAimStep);
    } else if (state_.aimAngle > 11) {
        lowerAim(autoAimStep);
    } else {
        state_.aimAngle = 10;
        showAim();
    }
}

}  // namespace mishen
