// Raster to shown colours through a 16-entry table.
#include "display/Rgb.h"

#include <bit>
#include <cstddef>
#include <cstring>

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
    // Two pixels per lookup: the colours of every pair of attributes, the
    // first pixel in the half that memory holds first.
    std::array<std::uint64_t, 256> pairs{};
    for (unsigned first = 0; first < 16; ++first)
        for (unsigned second = 0; second < 16; ++second) {
            const std::uint64_t a = table[first], b = table[second];
            pairs[first | second << 4] = std::endian::native == std::endian::little ? a | b << 32 : b | a << 32;
        }
    const std::uint8_t* in = display.pixels();
    constexpr std::size_t count = std::size_t(screenWidth) * screenHeight;
    static_assert(count % 2 == 0);
    // Attributes are 0-15; the masks keep every lookup inside the table whatever a byte holds.
    for (std::size_t i = 0; i < count; i += 2) {
        const std::uint64_t two = pairs[(in[i] & 15u) | (in[i + 1] & 15u) << 4];
        std::memcpy(out + i, &two, sizeof two);
    }
}

}  // namespace mishen
