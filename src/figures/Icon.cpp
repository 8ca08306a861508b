// The icon's picture and its scaling: the drawing is the demonstration's, in
// the demonstration's palette, so the icon looks like the lesson.
#include "figures/Icon.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>

#include "figures/Scene.h"

namespace mishen {
namespace {

// The demonstration's two changed palette entries (demo/Run.cpp sets them).
constexpr long brightBlue = 65536L * 63;
constexpr long black = 0;

}  // namespace

void drawIcon(Display& display) {
    display.setGraphicsMode();
    // As the demonstration sees it: colour 0 bright blue, colour 1 black.
    display.setPaletteEntry(0, brightBlue);
    display.setPaletteEntry(1, black);
    const float x0 = float(iconArea.x1), y0 = float(iconArea.y1);
    const float s = float(iconSourceSize);
    display.fillBox(x0, y0, x0 + s - 1, y0 + s * 0.78f, 11);
    display.fillBox(x0, y0 + s * 0.78f, x0 + s - 1, y0 + s - 1, 2);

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

std::vector<Argb> iconPixels(int size) {
    if (size < 1 || size > 4096) throw std::invalid_argument("icon size out of range");
    Display display;
    drawIcon(display);
    const std::array<Argb, 16> colours = shownColours(display);
    const int n = iconSourceSize;

    // The rounded square: a source pixel counts when its centre is inside.
    const double radius = n * 0.16;
    auto inside = [&](int x, int y) {
        const double cx = std::clamp(x + 0.5, radius, n - radius);
        const double cy = std::clamp(y + 0.5, radius, n - radius);
        const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
        return dx * dx + dy * dy <= radius * radius;
    };

    std::vector<Argb> out(std::size_t(size) * std::size_t(size));
    const double step = double(n) / size;  // source pixels per icon pixel
    for (int oy = 0; oy < size; ++oy) {
        for (int ox = 0; ox < size; ++ox) {
            // The icon pixel covers [ox*step, (ox+1)*step) of the source on each
            // axis; every source pixel counts by the part of it that is covered.
            const double sx1 = ox * step, sx2 = (ox + 1) * step;
            const double sy1 = oy * step, sy2 = (oy + 1) * step;
            double a = 0, r = 0, g = 0, b = 0, area = 0;
            for (int y = int(sy1); y < n && y < sy2; ++y) {
                const double wy = std::min<double>(y + 1, sy2) - std::max<double>(y, sy1);
                for (int x = int(sx1); x < n && x < sx2; ++x) {
                    const double w = wy * (std::min<double>(x + 1, sx2) - std::max<double>(x, sx1));
                    area += w;
                    if (!inside(x, y)) continue;
                    const Argb c = colours[display.pixel(iconArea.x1 + x, iconArea.y1 + y) & 15u];
                    a += w;
                    r += w * double(c >> 16 & 0xFF);
                    g += w * double(c >> 8 & 0xFF);
                    b += w * double(c & 0xFF);
                }
            }
            Argb pixel = 0;
            if (a > 0) {
                auto channel = [](double v) { return Argb(std::lround(std::clamp(v, 0.0, 255.0))); };
                pixel = channel(255.0 * a / area) << 24 | channel(r / a) << 16 | channel(g / a) << 8 |
                        channel(b / a);
            }
            out[std::size_t(oy) * std::size_t(size) + std::size_t(ox)] = pixel;
        }
    }
    return out;
}

}  // namespace mishen
