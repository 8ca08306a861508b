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

// Converts the whole 640 x 480 raster, row by row, into out (640 * 480 values).
void toRgb(const Display& display, Argb* out);

}  // namespace mishen
