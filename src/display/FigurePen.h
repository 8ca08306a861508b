// The state of the figure command language: the one pen shared by every
// pen-drawn figure and by the drawing operations that move it.
#pragma once

#include <cstdint>

namespace mishen {

struct FigurePen {
    std::int16_t x = 320;  // pixel the pen stands on
    std::int16_t y = 240;
    std::uint8_t fx = 128;  // 1/256-pixel fractions, offset by one half
    std::uint8_t fy = 128;
    std::uint8_t scale = 0;  // 0: no scaling; n: lengths times n/4
    int turn = 0;            // last turn angle set, whole degrees 0..360
    float cosT = 1.0f;
    float sinT = 0.0f;
    bool rotating = false;
    bool noDraw = false;
    bool noMove = false;
    int colour = 15;  // the current drawing colour

    bool operator==(const FigurePen&) const = default;
};

}  // namespace mishen
