// The figures and scenery of the demonstration: gun, airship and the captured
// images, muzzle flash, bursts and craters, and the backdrop.
#pragma once

#include "display/Display.h"

namespace mishen {

// --- gun ---------------------------------------------------------------------
void drawGun(Display& display, float scale, float pivotX, float pivotY, float angle);
void eraseBarrel(Display& display, float scale, float pivotX, float pivotY, float oldAngle);

// --- airship, bomb and shell images -------------------------------------------
struct DemoImages {
    Image airshipImage;
    Image bombBodyImage;
    Image bombNeckImage;
    Image bombTailImage;
    Image shellImage;
};
void drawAirship(Display& display, float x, float y);
void buildImages(Display& display, DemoImages& images);

// --- flash, bursts, craters ------------------------------------------------------
// The flash in front of the muzzle of the gun drawn with the same scale and pivot.
void drawMuzzleFlash(Display& display, float gunScale, float pivotX, float pivotY, float angle);
void eraseMuzzleFlash(Display& display, float gunScale, float pivotX, float pivotY, float angle);
void drawAirBurst(Display& display, float x, float y, float scale);
// The crater and its fan of rays.
void drawGroundBurst(Display& display, float x, float size);
void drawCrater(Display& display, float x, float size);

// --- backdrop -------------------------------------------------------------------
// The palette the scene is seen in: attribute 0 (the cleared screen, text
// backgrounds, the info box) shows full blue, attribute 1 (craters, redrawn
// trails) black.
void setScenePalette(Display& display);
void drawBackdrop(Display& display);
void drawHouse(Display& display, float x, float y, float colour);
void drawMountain(Display& display, float peakX, float peakY, float scale);

}  // namespace mishen
