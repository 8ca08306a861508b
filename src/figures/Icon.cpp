// The icon's picture: the drawing is the demonstration's, in the
// demonstration's palette, so the icon looks like the lesson.
#include "figures/Icon.h"

#include <cmath>

#include "display/Colours.h"

#include "figures/Scene.h"

namespace mishen {

void drawIcon(Display& display) {
    display.setGraphicsMode();
    setScenePalette(display);
    const float x0 = float(iconArea.x1), y0 = float(iconArea.y1);
    const float s = float(iconSourceSize);
    display.fillBox(x0, y0, x0 + s - 1, y0 + s * 0.78f, brightCyan);
    display.fillBox(x0, y0 + s * 0.78f, x0 + s - 1, y0 + s - 1, green);

    // The bomb has fallen straight down from the airship and the shell has
    // risen from the gun: they meet in the burst. Their paths are dotted in
    // black, as the demonstration redraws them.
    const float targetX = x0 + 164, airshipY = y0 + 34, burstY = y0 + 122, burstRadius = 37;
    const float muzzleX = x0 + 104, muzzleY = y0 + 166;
    for (float y = airshipY + 30; y < burstY - burstRadius; y += 5) display.setPixel(targetX, y, 1);
    for (float t = 0.12f; t < 1.0f; t += 0.08f) {
        const float x = muzzleX + t * (targetX - muzzleX);
        const float y = muzzleY + t * (burstY - muzzleY) - 24.0f * t * (1.0f - t);
        if (std::hypot(x - targetX, y - burstY) > burstRadius + 2) display.setPixel(x, y, 1);
    }
    drawAirship(display, targetX, airshipY);
    drawAirBurst(display, targetX, burstY, 4.0f * burstRadius / 25.0f);
    drawGun(display, 5, x0 + 56, y0 + 208, 40);
}

}  // namespace mishen
