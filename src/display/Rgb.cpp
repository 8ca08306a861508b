// Raster to shown colours through a 16-entry table.
#include "display/Rgb.h"

#include <cstddef>

#include "display/Display.h"

namespace mishen {

Argb toArgb(const Rgb6& entry) {
    return 0xFF000000u | Argb(to8Bit(entry.r)) << 16 | Argb(to8Bit(entry.g)) << 8 | Argb(to8Bit(entry.b));
}

std::array<Argb, 16> shownColours(const Display& display) {
    std::array<Argb, 16> table{};
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = toArgb(display.palette()[i]);
    return table;
}

void toRgb(const Display& display, Argb* out) {
    const std::array<Argb, 16> table = shownColours(display);
    const std::uint8_t* in = display.pixels();
    constexpr std::size_t count = std::size_t(screenWidth) * screenHeight;
    // Attributes are 0-15; the mask keeps the lookup inside the table whatever a byte holds.
    for (std::size_t i = 0; i < count; ++i) out[i] = table[in[i] & 15u];
}

}  // namespace mishen
