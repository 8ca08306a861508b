// The flights of bomb and shell, one step per pass, through the same code:
// move by the formulas, then on the screen erase the last image by a second
// exclusive-or put and either burst on the ground, leave, or draw again with a
// trail dot. Also the restorers of the full redraw: the last trails and the
// crater ellipses.
#include <array>
#include <cstddef>
#include <limits>

#include "demo/Announcements.h"
#include "demo/Demonstration.h"
#include "demo/Gun.h"
#include "display/Colours.h"
#include "display/Display.h"
#include "figures/Scene.h"
#include "system/LessonContext.h"

namespace mishen {
namespace {

constexpr float shellTop = 2;  // the shell is drawn only from this y down
constexpr int trailColour = white;
constexpr int redrawnTrailColour = blue;  // shown black by the demonstration's palette
constexpr float noLimit = std::numeric_limits<float>::infinity();

}  // namespace

// One of the images a projectile is drawn with, placed from its position.
struct ImagePart {
    Image DemoImages::*image = nullptr;
    float dx = 0;
    float dy = 0;
};

// What tells the bomb's flight from the shell's.
struct FlightRules {
    std::array<ImagePart, 3> parts;  // put in this order; an empty part puts nothing
    float dotX = 0;                  // the trail dot, from the position
    float dotY = 0;
    float topY = 0;        // the image is drawn only from this y down
    float groundY = 0;     // it has landed once below this y
    float rightEdgeX = 0;  // it has left the screen once beyond this x
    float craterX = 0;     // its crater's centre, from its x
    float craterSize = 0;
};

namespace {

// The bomb's three images lie around its reference point, 4 pixels above its
// trail dot; the shell's position is its image's top-left corner.
constexpr FlightRules bombFlight{.parts = {{{&DemoImages::bombNeckImage, -2, -3},
                                            {&DemoImages::bombBodyImage, -5, 0},
                                            {&DemoImages::bombTailImage, -5, -9}}},
                                 .dotX = 0,
                                 .dotY = 4,
                                 .topY = -noLimit,  // always drawn
                                 .groundY = 445,
                                 .rightEdgeX = noLimit,  // falls straight down
                                 .craterX = 0,
                                 .craterSize = 16};
constexpr FlightRules shellFlight{.parts = {{{&DemoImages::shellImage, 0, 0}}},
                                  .dotX = 3,
                                  .dotY = 3,
                                  .topY = shellTop,
                                  .groundY = 444,
                                  .rightEdgeX = 632,
                                  .craterX = 3,
                                  .craterSize = 8};

}  // namespace

void Demonstration::putImages(const FlightRules& flight, float x, float y) {
    for (const ImagePart& part : flight.parts)
        if (part.image)
            display_.putImage(x + part.dx, y + part.dy, images_.*part.image, PutMode::exclusiveOr);
}

void Demonstration::moveFlight(Projectile& p, const FlightRules& flight) {
    p.x = projectileX(p.startX, p.speed, p.angle, float(p.step), state_.stepsPerSecond);
    p.y = projectileY(p.startY, p.speed, p.angle, float(p.step), state_.stepsPerSecond);
    p.landed = p.y > flight.groundY;
}

void Demonstration::drawFlight(const Projectile& p, const FlightRules& flight, bool showNew) {
    if (p.shown && !run_.justRedrawn) putImages(flight, p.prevX, p.prevY);
    if (p.landed) landingBurst(p.x + flight.craterX, flight.craterSize);
    if (showNew) {
        putImages(flight, p.x, p.y);
        display_.setPixel(p.x + flight.dotX, p.y + flight.dotY, trailColour);
    }
}

// The image is shown from firstShownStep on (the shell's from the barrel's exit).
void Demonstration::flightStep(Projectile& p, const FlightRules& flight, int firstShownStep) {
    moveFlight(p, flight);
    const bool goesOn = p.x <= flight.rightEdgeX && !p.landed && !run_.bombHit;
    const bool showNew = goesOn && p.y >= flight.topY && p.step >= firstShownStep;
    drawFlight(p, flight, showNew);
    if (goesOn) {
        p.shown = showNew;
        p.prevX = p.x;
        p.prevY = p.y;
        p.lastStep = p.step;
        p.step += 1;
    } else {
        p.inFlight = false;
        p.step = 0;
        p.landed = false;
        p.shown = false;
    }
}

void Demonstration::bombFallStep() {
    Projectile& bomb = run_.bomb;
    if (bomb.step == 0) {  // released now: a fall from rest
        bomb.startX = run_.airshipX + bombReleaseOffset;
        bomb.startY = bombStartY;
        bomb.speed = 0;
        bomb.angle = 0;
    }
    flightStep(bomb, bombFlight, 0);
}

void Demonstration::shellFlightStep() {
    const DemoState& s = state_;
    Projectile& shell = run_.shell;
    run_.barrelExitStep = nearestInt16(s.stepsPerSecond * barrelLength / s.shellSpeed + 0.4f);

    if (shell.step == 0) {  // leaving the barrel now, at the aim's angle
        shell.startX = s.gunX - 3;
        shell.startY = s.gunY - 3;
        shell.speed = s.shellSpeed;
        shell.angle = s.aimAngle;
        drawMuzzleFlash(display_, s.gunScale, s.gunX, s.gunY, shell.angle + 0.1f);
    }
    flightStep(shell, shellFlight, run_.barrelExitStep);

    // The flash shows for the first 20 steps and is painted over when the flight ends.
    if (shell.step > run_.barrelExitStep + 10 || shell.step == 0)
        eraseMuzzleFlash(display_, s.gunScale, s.gunX, s.gunY, shell.angle + 0.1f);
}

void Demonstration::landingBurst(float x, float size) {
    drawGroundBurst(display_, x, size);
    recordCrater(x, size);
}

void Demonstration::recordCrater(float x, float size) {
    const auto row = static_cast<std::size_t>(run_.craterCount);
    if (row >= run_.craterTable.size()) return;  // the run is lost before this can happen
    run_.craterTable[row] = Crater{x, size};
    run_.craterCount += 1;
    run_.redrawTimer = 1;
    context_.announce(craterAnnouncement(run_.craterCount));
}

void redrawTrail(Display& display, float x0, float y0, float barrel, float angle, float speed, int lastStep,
                 float stepsPerSecond) {
    int first = 0;
    if (speed > 1) first = nearestInt16(barrel * stepsPerSecond / speed + 0.4f);
    for (int n = first; n <= lastStep; ++n) {
        const float x = projectileX(x0, speed, angle, float(n), stepsPerSecond);
        const float y = projectileY(y0, speed, angle, float(n), stepsPerSecond);
        if (y >= shellTop && n > 0) display.setPixel(x, y, redrawnTrailColour);
    }
}

void Demonstration::redrawCraters() {
    for (int k = 0; k < run_.craterCount && k < static_cast<int>(craterRows); ++k) {
        const Crater& crater = run_.craterTable[static_cast<std::size_t>(k)];
        drawCrater(display_, crater.x, crater.size);
    }
}

}  // namespace mishen
