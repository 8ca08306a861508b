// The menu entry "Демонстрация": screen set-up, the run with its outer loop
// and the passes of the flight loop, the timed full redraw, the loss, and the
// hand-back to the menu.
#include <string>

#include "demo/Demonstration.h"
#include "demo/ScaleRun.h"
#include "display/Colours.h"
#include "display/Cp866.h"
#include "display/Display.h"
#include "display/Keyboard.h"
#include "figures/Scene.h"

namespace mishen {
namespace {

constexpr float redrawDelay = 100;
constexpr float keyAimStep = 0.5f;

}  // namespace

Pacer::Pacer(Keyboard& keyboard) : keyboard_(keyboard) {}

void Pacer::waitForTick() {
    constexpr double period = 1.0 / passesPerSecond;
    double now = keyboard_.now();
    if (!started_) {
        started_ = true;
        next_ = now;
    }
    if (now < next_) {
        keyboard_.pause(next_ - now);
        now = keyboard_.now();
    }
    next_ += period;
    if (next_ <= now) next_ = now + period;  // more than a tick late: start afresh from now
}

void setUpDemonstration(Display& display, DemoState& state, DemoImages& images) {
    display.clearScreen();
    display.setGraphicsMode();
    state.stepsPerSecond = 20;
    setScenePalette(display);
    display.setWindow(0, 0, 639, 479);
    state.gunScale = 3;
    state.gunX = 50;
    state.gunY = 420;
    state.shellSpeed = 95;
    state.aimAngle = 30;
    state.barrelAngle = state.aimAngle;
    buildImages(display, images);  // the first pass clears its scratch drawing
}

void handBackDemonstration(Display& display) {
    display.resetPalette();
    display.setGraphicsMode();
}

DemoRun::DemoRun(Display& display, Keyboard& keyboard, DemoState& state, const DemoImages& images)
    : display_(display), keyboard_(keyboard), state_(state), images_(images), pacer_(keyboard) {
    run_ = RunState{};
    run_.shellStartX = state_.gunX - 3;
    run_.shellStartY = state_.gunY - 3;
    state_.pauseTicks = 0;
    state_.bombHit = 0;
    state_.demoShots = 0;
    state_.craterCount = 0;
    state_.redrawTimer = 0;
    state_.justRedrawn = 0;
    state_.shellLastStep = 0;
    state_.bombLastStep = 0;
    state_.fireLocked = 1;
    // A run left in the middle of a flight does not carry it into this one.
    state_.shellInFlight = 0;
    state_.bombStep = 0;
    state_.bombLanded = 0;
    state_.shellStep = 0;
    state_.shellLanded = 0;
}

bool DemoRun::step() {
    if (outerStart_) {
        run_.airshipTravel = 0;
        outerStart_ = false;
    }
    if (!pass()) return false;
    if (run_.airshipTravel <= 0) {
        // End of the inner loop: the shooting phase, and one look at the keyboard.
        run_.runPhase = 2;
        const std::string key = keyboard_.pollKey();
        switchedWorld_ = key == keys::f3;
        if (key == keys::escape || switchedWorld_) return false;
        outerStart_ = true;
    }
    return true;
}

void DemoRun::fullRedraw() {
    display_.clearScreen();
    drawBackdrop(display_);
    drawGun(display_, state_.gunScale, state_.gunX, state_.gunY, state_.barrelAngle);
    redrawCraters(display_, state_, state_.craterCount - 1);
    redrawTrail(display_, state_.gunX, state_.gunY, barrelLength, state_.shellAngle, state_.shellSpeed,
                state_.shellLastStep, state_.stepsPerSecond);
    redrawTrail(display_, state_.bombStartX, run_.bombStartY, 0, 0, 0, state_.bombLastStep,
                state_.stepsPerSecond);
    writeAimLine(display_, state_);
    drawInfoBox(display_, state_);
}

bool DemoRun::pass() {
    ++passes_;
    const bool firstPass = run_.runPhase + run_.airshipTravel == 1;
    if (firstPass || state_.redrawTimer >= redrawDelay) {
        if (!firstPass) {
            state_.redrawTimer = 0;
            state_.justRedrawn = 1;
        }
        fullRedraw();
    }

    airshipStep(display_, keyboard_, state_, run_, images_);

    pacer_.waitForTick();
    const std::string key = keyboard_.pollKey();
    switchedWorld_ = key == keys::f3;
    if (key == keys::escape || switchedWorld_) return false;
    if (key == keys::up && run_.runPhase > 1) raiseAim(display_, state_, keyAimStep);
    if (key == keys::down && run_.runPhase > 1) lowerAim(display_, state_, keyAimStep);
    if (key == keys::enter && state_.fireLocked == 0) {
        state_.shellInFlight = 1;
        if (run_.bombFalling == 0) run_.bombFalling = 1;
    }

    if (run_.runPhase == 1) autoAim(display_, state_, run_);
    if (run_.bombFalling == 1) bombFallStep(display_, state_, run_, images_);
    if (state_.shellInFlight == 1) shellFlightStep(display_, state_, run_, images_);

    if (state_.bombHit == 1) {
        // Both steps above have already erased the images and ended the flights.
        drawAirBurst(display_, state_.bombX, state_.bombY + 4, 8);
        state_.bombHit = 0;
        state_.redrawTimer = 1;
    }
    if (state_.shellInFlight == 1 && run_.bombFalling == 1 && hitTest(state_)) state_.bombHit = 1;

    state_.justRedrawn = 0;
    if (state_.redrawTimer > 0) state_.redrawTimer += 1;

    if (isLost(state_)) {
        showLoss();
        return false;
    }
    return true;
}

void DemoRun::showLoss() {
    static const std::string lossText = cp866("ВЫ ПРОИГРАЛИ !");
    lost_ = true;
    // With bombHit set both steps erase what is on the screen and end the flights.
    state_.bombHit = 1;
    bombFallStep(display_, state_, run_, images_);
    shellFlightStep(display_, state_, run_, images_);
    display_.setTextColor(brightRed);
    display_.setTextPosition(10, 35);
    display_.printText(lossText, true);
    display_.setTextColor(white);
    while (keyboard_.waitKey() != keys::escape) {}
}

void runDemonstration(Display& display, Keyboard& keyboard, DemoState& state) {
    runDemonstrationWorlds(display, keyboard, lessonProblem, [&] {
        DemoImages images;
        setUpDemonstration(display, state, images);
        DemoRun run(display, keyboard, state, images);
        while (run.step()) {}
        return run.switchedWorld() ? WorldEnd::switchWorld : WorldEnd::leave;
    });
    handBackDemonstration(display);
}

}  // namespace mishen
