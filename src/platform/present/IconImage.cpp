// The icon's picture as an image of any size, averaged in the colours shown.
#include "platform/present/IconImage.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>

#include "figures/Icon.h"

namespace mishen {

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
