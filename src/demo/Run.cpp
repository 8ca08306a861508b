// The menu entry "Демонстрация": screen set-up, the run with its passes, the
// change to the shooting phase, the timed full redraw, the loss, and the
// hand-back to the menu.
#include <string>

#include "demo/Announcements.h"
#include "demo/Demonstration.h"
#include "demo/Gun.h"
#include "demo/ScaleRun.h"
#include "display/Colours.h"
#include "display/Display.h"
#include "display/TextBox.h"
#include "figures/Scene.h"
#include "system/LessonContext.h"
#include "texts/Texts.h"

namespace mishen {
namespace {

constexpr int redrawDelay = 100;  // passes from a crater or burst to the full redraw
constexpr float keyAimStep = 0.5f;

}  // namespace

Pacer::Pacer(LessonContext& context) : context_(context) {}

Task<> Pacer::waitForTick() {
    constexpr double period = 1.0 / passesPerSecond;
    double now = context_.now();
    if (!started_) {
        started_ = true;
        next_ = now;
    }
    if (now < next_) {
        co_await context_.pause(next_ - now);
        now = context_.now();
    }
    next_ += period;
    if (next_ <= now) next_ = now + period;  // more than a tick late: start afresh from now
}

Demonstration::Demonstration(Display& display, LessonContext& context)
    : display_(display), context_(context), pacer_(context) {}

Task<> Demonstration::run(const Problem& problem) {
    co_await runDemonstrationWorlds(display_, context_, problem, [this]() -> Task<WorldEnd> {
        setUp();
        startRun();
        for (;;) {
            const bool goesOn = co_await step();
            if (!goesOn) break;
        }
        co_return switchedWorld_ ? WorldEnd::switchWorld : WorldEnd::leave;
    });
    handBack();
}

void Demonstration::setUp() {
    display_.clearScreen();
    display_.setGraphicsMode();
    state_.stepsPerSecond = 20;
    setScenePalette(display_);
    display_.setWindow(0, 0, 639, 479);
    state_.gunScale = gunScale;
    state_.gunX = gunPivotX;
    state_.gunY = gunPivotY;
    state_.shellSpeed = 95;
    state_.aimAngle = 30;
    state_.barrelAngle = 30;
    buildImages(display_, images_);  // the first pass clears its scratch drawing
}

void Demonstration::handBack() {
    display_.resetPalette();
    display_.setGraphicsMode();
}

// A run left in the middle of a flight does not carry it into this one.
void Demonstration::startRun() {
    run_ = RunState{};
    pacer_.restart();
    outerStart_ = true;
    lost_ = false;
    passes_ = 0;
}

Task<bool> Demonstration::step() {
    if (outerStart_) {
        run_.airshipTravel = 0;
        outerStart_ = false;
    }
    const bool goesOn = co_await pass();
    if (!goesOn) co_return false;
    if (run_.airshipTravel <= 0) {
        // Back at the left stop: the passes of the airship's travel end, the
        // run is in its shooting phase from now on, and the keyboard gets one look.
        run_.runPhase = RunPhase::shooting;
        const std::string key = context_.pollKey();
        switchedWorld_ = key == keys::f3;
        if (key == keys::escape || switchedWorld_) co_return false;
        outerStart_ = true;
    }
    co_return true;
}

// The still scene, the craters' ellipses and the last trails in black, the
// texts: everything but what moves.
void Demonstration::fullRedraw() {
    const DemoState& s = state_;
    display_.clearScreen();
    drawBackdrop(display_);
    drawGun(display_, s.gunScale, s.gunX, s.gunY, float(s.barrelAngle));
    redrawCraters();
    const Projectile &shell = run_.shell, &bomb = run_.bomb;
    redrawTrail(display_, s.gunX, s.gunY, barrelLength, shell.angle, shell.speed, shell.lastStep,
                s.stepsPerSecond);
    redrawTrail(display_, bomb.startX, bomb.startY, 0, bomb.angle, bomb.speed, bomb.lastStep,
                s.stepsPerSecond);
    writeAimLine();
    drawInfoBox();
}

Task<bool> Demonstration::pass() {
    RunState& r = run_;
    ++passes_;
    const bool firstPass = passes_ == 1;
    if (firstPass || r.redrawTimer >= redrawDelay) {
        if (!firstPass) {
            r.redrawTimer = 0;
            r.justRedrawn = true;
        }
        fullRedraw();
    }

    co_await airshipStep();

    co_await pacer_.waitForTick();
    const std::string key = context_.pollKey();
    switchedWorld_ = key == keys::f3;
    if (key == keys::escape || switchedWorld_) co_return false;
    const bool shooting = r.runPhase == RunPhase::shooting;
    if (key == keys::up && shooting) raiseAim(keyAimStep);
    if (key == keys::down && shooting) lowerAim(keyAimStep);
    if (key == keys::enter && !r.fireLocked) {
        // Fires what is not already flying: a new shell, and a bomb unless one falls.
        r.shell.inFlight = true;
        r.bomb.inFlight = true;
    }

    if (!shooting) autoAim();
    if (r.bomb.inFlight) bombFallStep();
    if (r.shell.inFlight) shellFlightStep();

    if (r.bombHit) {
        // Both steps above have already erased the images and ended the flights.
        drawAirBurst(display_, r.bomb.x, r.bomb.y + 4, 8);
        context_.announce(hitAnnouncement());
        r.bombHit = false;
        r.redrawTimer = 1;
    }
    if (r.shell.inFlight && r.bomb.inFlight && hitTest(r.bomb, r.shell)) r.bombHit = true;

    r.justRedrawn = false;
    if (r.redrawTimer > 0) r.redrawTimer += 1;

    if (isLost()) {
        co_await showLoss();
        co_return false;
    }
    co_return true;
}

Task<> Demonstration::showLoss() {
    lost_ = true;
    // With bombHit set both steps erase what is on the screen and end the flights.
    run_.bombHit = true;
    bombFallStep();
    shellFlightStep();
    display_.setTextColor(brightRed);
    // Over the sky from column 35, as far as the screen's edge.
    printInBox(display_, screenText(Message::demoLoss), {10, 35, textColumns - 34, 1, Align::left});
    display_.printText("", true);
    display_.setTextColor(white);
    for (;;) {
        const std::string key = co_await context_.key();
        if (key == keys::escape) break;
    }
}

}  // namespace mishen
