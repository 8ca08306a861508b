// The picture as 32-bit colours for presenting: each attribute through its
// palette entry, so a palette change shows on every pixel of that attribute.
#pragma once

#include <array>
#include <cstdint>

namespace mishen {

class Display;
struct Rgb6;

// 0xAARRGGBB, alpha opaque.
using Argb = std::uint32_t;

// A 6-bit palette component (0-63) as 8 bits: v * 255 / 63.
constexpr std::uint8_t to8Bit(std::uint8_t v) { return std::uint8_t(v * 255 / 63); }

Argb toArgb(const Rgb6& entry);

// The 16 colours of the display's palette as they are shown.
std::array<Argb, 16> shownColours(const Display& display);

// Turns attributes into 32-bit pixel values through a 16-entry table (shown
// colours, or the same colours in a window's own pixel format). Attributes are
// taken modulo 16, so any byte stays inside the table.
class RowConverter {
public:
    explicit RowConverter(const std::array<std::uint32_t, 16>& table);

    // count attributes from in, each written scale times side by side (scale >= 1).
    void convert(const std::uint8_t* in, int count, int scale, std::uint32_t* out) const;

private:
    std::array<std::uint32_t, 16> table_;
    // The values of every pair of attributes, the first pixel in the half that
    // memory holds first: two pixels per lookup at scale 1.
    std::array<std::uint64_t, 256> pairs_;
};

// Converts the whole 640 x 480 raster, row by row, into out (640 * 480 values).
void toRgb(const Display& display, Argb* out);
// Converts rows first to last into the same rows of out (640 values a row, out
// holding the whole frame).
void toRgbRows(const Display& display, int first, int last, Argb* out);

}  // namespace mishen
