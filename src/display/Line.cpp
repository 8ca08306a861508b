// Straight lines: the integer line between two end pixels, both included, with
// a 16-bit style mask, clipped to the viewport by narrowing the step range once.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "display/Display.h"
#include "system/ProgramStop.h"

namespace mishen {

namespace {

// Smallest integer >= n / d for d > 0.
std::int64_t ceilDiv(std::int64_t n, std::int64_t d) { return n >= 0 ? (n + d - 1) / d : -((-n) / d); }

// Step i of a line of `major` steps (> 0) with `minor` sideways pixels moves
// sideways q(i) = floor((2 i minor + major) / (2 major)) pixels. These give the
// step range on which q stays within [lo, hi].
std::int64_t firstStepReaching(std::int64_t lo, std::int64_t minor, std::int64_t major) {
    if (lo <= 0) return 0;
    return ceilDiv(2 * major * lo - major, 2 * minor);
}

std::int64_t lastStepBelow(std::int64_t hi, std::int64_t minor, std::int64_t major) {
    return ceilDiv(2 * major * (hi + 1) - major, 2 * minor) - 1;
}

template <bool solid>
void walk(std::uint8_t* p, std::int64_t steps, std::ptrdiff_t majorStep, std::ptrdiff_t minorStep,
          std::int64_t error, std::int64_t twiceMinor, std::int64_t twiceMajor, std::uint8_t colour,
          unsigned maskBits, int maskPosition) {
    // error runs in [0, twiceMajor); a sideways step is taken when it wraps.
    std::uint16_t mask = std::uint16_t((maskBits << maskPosition) | (maskBits >> (16 - maskPosition)));
    for (std::int64_t i = 0;; ++i) {
        if (solid || (mask & 0x8000)) *p = colour;
        if (i == steps) break;
        if (!solid) mask = std::uint16_t((mask << 1) | (mask >> 15));
        error += twiceMinor;
        const bool side = error >= twiceMajor;
        error -= side ? twiceMajor : 0;
        p += majorStep + (side ? minorStep : 0);
    }
}

}  // namespace

void Display::rasterLine(int x1, int y1, int x2, int y2, std::uint8_t colour, std::uint16_t mask) {
    // Drawn from the end with the smaller x; with equal x from the first point.
    if (x2 < x1) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const ClipRect& v = viewport_;
    if (mask == 0xFFFF && y1 == y2) {
        hline(x1, x2, y1, colour);
        return;
    }
    const std::int64_t dx = std::int64_t(x2) - x1, dy = std::int64_t(y2) - y1;
    const bool xMajor = dx >= std::llabs(dy);
    const std::int64_t major = xMajor ? dx : std::llabs(dy);
    const std::int64_t minor = xMajor ? std::llabs(dy) : dx;
    const int majorSign = xMajor ? 1 : (dy < 0 ? -1 : 1);
    const int minorSign = xMajor ? (dy < 0 ? -1 : 1) : 1;
    if (major == 0) {
        if ((mask & 0x8000) && v.contains(x1, y1)) rowAt(y1)[x1] = colour;
        return;
    }
    const std::int64_t a0 = xMajor ? x1 : y1, b0 = xMajor ? y1 : x1;
    const std::int64_t aLo = xMajor ? v.x1 : v.y1, aHi = xMajor ? v.x2 : v.y2;
    const std::int64_t bLo = xMajor ? v.y1 : v.x1, bHi = xMajor ? v.y2 : v.x2;

    // Steps whose major coordinate a0 + majorSign * i lies in the viewport.
    std::int64_t iLo = 0, iHi = major;
    if (majorSign > 0) {
        iLo = std::max(iLo, aLo - a0);
        iHi = std::min(iHi, aHi - a0);
    } else {
        iLo = std::max(iLo, a0 - aHi);
        iHi = std::min(iHi, a0 - aLo);
    }
    // ... and whose minor coordinate b0 + minorSign * q(i) does.
    const std::int64_t qLo = minorSign > 0 ? bLo - b0 : b0 - bHi;
    const std::int64_t qHi = minorSign > 0 ? bHi - b0 : b0 - bLo;
    if (minor == 0) {
        if (qLo > 0 || qHi < 0) return;
    } else {
        iLo = std::max(iLo, firstStepReaching(qLo, minor, major));
        iHi = std::min(iHi, lastStepBelow(qHi, minor, major));
    }
    if (iLo > iHi) return;

    const std::int64_t start = 2 * iLo * minor + major;
    const std::int64_t q = start / (2 * major);
    const std::int64_t error = start % (2 * major);
    const std::int64_t a = a0 + majorSign * iLo, b = b0 + minorSign * q;
    const int px = int(xMajor ? a : b), py = int(xMajor ? b : a);
    const std::ptrdiff_t stepX = 1, stepY = screenWidth;
    const std::ptrdiff_t majorStep = (xMajor ? stepX : stepY) * majorSign;
    const std::ptrdiff_t minorStep = (xMajor ? stepY : stepX) * minorSign;
    std::uint8_t* p = rowAt(py) + px;
    if (mask == 0xFFFF)
        walk<true>(p, iHi - iLo, majorStep, minorStep, error, 2 * minor, 2 * major, colour, mask, 0);
    else
        walk<false>(p, iHi - iLo, majorStep, minorStep, error, 2 * minor, 2 * major, colour, mask,
                    int(iLo & 15));
}

void Display::plotLine(int x1, int y1, int x2, int y2, int colour, std::uint16_t mask) {
    // The clipping arithmetic is exact for the pixels mapped coordinates reach
    // and would overflow beyond them.
    const int limit = int(pixelLimit);
    for (const int v : {x1, y1, x2, y2})
        if (v < -limit || v > limit) stopProgram(illegalFunctionCall);
    rasterLine(x1, y1, x2, y2, limitColour(colour), mask);
    touch();
}

void Display::drawLine(float x1, float y1, float x2, float y2, Colour colour, std::uint16_t mask) {
    const int ax = mapX(x1), ay = mapY(y1), bx = mapX(x2), by = mapY(y2);
    const auto c = std::uint8_t(resolveColour(colour));
    pen_.colour = c;
    rasterLine(ax, ay, bx, by, c, mask);
    movePen(bx, by);
    touch();
}

}  // namespace mishen
