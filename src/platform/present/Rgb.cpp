// Raster to shown colours through a 16-entry table.
#include "platform/present/Rgb.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

#include "display/Display.h"

namespace mishen {

// Widens palette entries to opaque 32-bit colours and runs raster bytes through a table of 16 of
// them. toRgb and toRgbRows build a new RowConverter from the display's palette on each call, so
// they keep no table that a palette change could make stale.
Argb toArgb(const Rgb6& entry) {
    return 0xFF000000u | Argb(to8Bit(entry.r)) << 16 | Argb(to8Bit(entry.g)) << 8 | Argb(to8Bit(entry.b));
}

std::array<Argb, 16> shownColours(const Display& display) {
    std::array<Argb, 16> table{};
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = toArgb(display.palette()[i]);
    return table;
}

RowConverter::RowConverter(const std::array<std::uint32_t, 16>& table) : table_(table), pairs_{} {
    for (unsigned first = 0; first < 16; ++first)
        for (unsigned second = 0; second < 16; ++second) {
            const std::uint64_t a = table[first], b = table[second];
            const bool little = std::endian::native == std::endian::little;
            // Copied to memory as eight bytes, the first pixel must come out at the lower address,
            // which is the low half only on a little-endian machine. Attributes 1 and 2 share
            // index 1 | 2 << 4 = 33.
            pairs_[first | second << 4] = little ? a | b << 32 : b | a << 32;
        }
}

void RowConverter::convert(const std::uint8_t* in, int count, int scale, std::uint32_t* out) const {
    // A negative count becomes 0 here; cast directly, it would turn into a huge size.
    const std::size_t n = std::size_t(std::max(count, 0));
    if (scale <= 1) {
        std::size_t i = 0;
        for (; i + 1 < n; i += 2) {
            const std::uint64_t two = pairs_[(in[i] & 15u) | (in[i + 1] & 15u) << 4];
            // memcpy because out + i is only sure to be aligned for 32-bit values.
            std::memcpy(out + i, &two, sizeof two);
        }
        // An odd count leaves one pixel without a partner.
        if (i < n) out[i] = table_[in[i] & 15u];
        return;
    }
    if (scale == 2) {
        // Each pixel twice: one lookup of the pair (a, a).
        for (std::size_t i = 0; i < n; ++i) {
            const unsigned a = in[i] & 15u;
            const std::uint64_t twice = pairs_[a | a << 4];
            std::memcpy(out + 2 * i, &twice, sizeof twice);
        }
        return;
    }
    const std::size_t s = std::size_t(scale);
    for (std::size_t i = 0; i < n; ++i) std::fill_n(out + i * s, s, table_[in[i] & 15u]);
}

void toRgb(const Display& display, Argb* out) {
    RowConverter(shownColours(display)).convert(display.pixels(), screenWidth * screenHeight, 1, out);
}

void toRgbRows(const Display& display, int first, int last, Argb* out) {
    // Rows outside the raster are cut off, and a range wholly outside leaves out untouched.
    first = std::max(first, 0);
    last = std::min(last, screenHeight - 1);
    if (last < first) return;
    const std::size_t offset = std::size_t(first) * screenWidth;
    RowConverter(shownColours(display))
        .convert(display.pixels() + offset, (last - first + 1) * screenWidth, 1, out + offset);
}

}  // namespace mishen
