// The flights of bomb and shell, one step per pass: erase the last image by a
// second exclusive-or put, move, land or leave, draw again with a trail dot.
// Also the restorers of the full redraw: the last trails and the crater ellipses.
#include <cstddef>

#include "demo/Demonstration.h"
#include "display/Colours.h"
#include "display/Display.h"
#include "figures/Scene.h"

namespace mishen {
namespace {

constexpr float bombGround = 445;      // the bomb has landed below this y
constexpr float shellGround = 444;     // the shell has landed below this y
constexpr float shellRightEdge = 632;  // the shell has left the screen beyond this x
constexpr float shellTop = 2;          // the shell is drawn only from this y down
constexpr float bombCrater = 16;
constexpr float shellCrater = 8;
constexpr int trailColour = white;
constexpr int redrawnTrailColour = blue;  // shown black by the demonstration's palette

void putBomb(Display& display, const DemoImages& images, float x, float y) {
    display.putImage(x - 2, y - 3, images.bombNeckImage, PutMode::exclusiveOr);
    display.putImage(x - 5, y, images.bombBodyImage, PutMode::exclusiveOr);
    display.putImage(x - 5, y - 9, images.bombTailImage, PutMode::exclusiveOr);
}

}  // namespace

void bombFallStep(Display& display, DemoState& state, RunState& run, const DemoImages& images) {
    if (state.bombStep == 0) {
        state.bombStartX = run.airshipX + bombReleaseOffset;
        state.bombX = state.bombStartX;
    }
    if (state.bombStep > 0 && state.justRedrawn == 0) putBomb(display, images, state.bombX, state.bombPrevY);

    state.bombY = projectileY(run.bombStartY, 0, 0, state.bombStep, state.stepsPerSecond);
    if (state.bombY > bombGround) {
        state.bombLanded = 1;
        landingBurst(display, state, state.bombX, bombCrater);
    }

    if (state.bombLanded == 0 && state.bombHit == 0) {
        putBomb(display, images, state.bombX, state.bombY);
        display.setPixel(state.bombX, state.bombY + 4, trailColour);
        state.bombPrevY = state.bombY;
        state.bombLastStep = state.bombStep;
        state.bombStep += 1;
    } else {
        run.bombFalling = 0;
        state.bombStep = 0;
        state.bombLanded = 0;
    }
}

void shellFlightStep(Display& display, DemoState& state, RunState& run, const DemoImages& images) {
    state.barrelExitStep = nearestInt16(state.stepsPerSecond * barrelLength / state.shellSpeed + 0.4f);
    const float exitStep = state.barrelExitStep;

    if (state.shellStep == 0) {
        state.shellAngle = state.aimAngle;
        drawMuzzleFlash(display, state.gunScale, state.gunX, state.gunY, state.shellAngle + 0.1f);
    }
    if (state.shellStep > exitStep && state.shellPrevY >= shellTop && state.justRedrawn == 0)
        display.putImage(state.shellPrevX, state.shellPrevY, images.shellImage, PutMode::exclusiveOr);

    state.shellX = projectileX(run.shellStartX, state.shellSpeed, state.shellAngle, state.shellStep,
                               state.stepsPerSecond);
    state.shellY = projectileY(run.shellStartY, state.shellSpeed, state.shellAngle, state.shellStep,
                               state.stepsPerSecond);
    if (state.shellY > shellGround) {
        state.shellLanded = 1;
        landingBurst(display, state, state.shellX + 3, shellCrater);
    }

    if (state.shellX <= shellRightEdge && state.shellLanded == 0 && state.bombHit == 0) {
        if (state.shellY >= shellTop && state.shellStep >= exitStep) {
            display.putImage(state.shellX, state.shellY, images.shellImage, PutMode::exclusiveOr);
            display.setPixel(state.shellX + 3, state.shellY + 3, trailColour);
        }
        state.shellPrevX = state.shellX;
        state.shellPrevY = state.shellY;
        state.shellLastStep = state.shellStep;
        state.shellStep += 1;
    } else {
        state.shellInFlight = 0;
        state.shellStep = 0;
        state.shellLanded = 0;
    }

    if (state.shellStep > exitStep + 10 || state.shellStep == 0)
        eraseMuzzleFlash(display, state.gunScale, state.gunX, state.gunY, state.shellAngle + 0.1f);
}

void landingBurst(Display& display, DemoState& state, float x, float size) {
    drawGroundBurst(display, x, size);
    recordCrater(state, x, size);
}

void redrawTrail(Display& display, float x0, float y0, float barrel, float angle, float speed, float lastStep,
                 float stepsPerSecond) {
    float first = 0;
    if (speed > 1) first = nearestInt16(barrel * stepsPerSecond / speed + 0.4f);
    for (float n = first; n <= lastStep; n += 1) {
        const float x = projectileX(x0, speed, angle, n, stepsPerSecond);
        const float y = projectileY(y0, speed, angle, n, stepsPerSecond);
        if (y >= shellTop && n > 0) display.setPixel(x, y, redrawnTrailColour);
    }
}

void redrawCraters(Display& display, const DemoState& state, float lastRow) {
    for (int k = 0; static_cast<float>(k) <= lastRow && k < craterRows; ++k) {
        const auto row = static_cast<std::size_t>(k);
        drawCrater(display, state.craterTable[row][0], state.craterTable[row][1]);
    }
}

}  // namespace mishen
