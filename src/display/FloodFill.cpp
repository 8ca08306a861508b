// The span flood fill: rows are scanned to the border colour or the viewport's
// edge, and the rows above and below each painted span are searched in turn,
// from an explicit stack of pending searches of bounded size.
#include <algorithm>
#include <array>
#include <cstring>

#include "display/Display.h"
#include "system/ProgramStop.h"

namespace mishen {

void Display::spanFill(int x, int y, std::uint8_t fill, std::uint8_t border) {
    const ClipRect& v = viewport_;
    if (!v.contains(x, y)) return;
    if (rowAt(y)[x] == border) return;
    if (fillStack_.empty()) fillStack_.resize(fillStackLimit);
    FillSegment* const stack = fillStack_.data();
    std::size_t depth = 0;

    auto push = [&](int row, int xl, int xr, int dy) {
        if (row < v.y1 || row > v.y2 || xl > xr) return;
        if (depth == fillStackLimit) stopProgram(outOfMemory);
        stack[depth++] = FillSegment{std::int16_t(row), std::int16_t(xl), std::int16_t(xr), std::int16_t(dy)};
    };
    // Paints [from, to] of the row; true when at least one pixel changed. The
    // span is compared with a row of the fill colour in one library call, which
    // stays fast in the sanitized and instrumented builds too.
    std::array<std::uint8_t, screenWidth> fillRow;
    fillRow.fill(fill);
    auto paint = [&](std::uint8_t* r, int from, int to) {
        const auto n = std::size_t(to - from + 1);
        if (std::memcmp(r + from, fillRow.data(), n) == 0) return false;
        std::memset(r + from, fill, n);
        return true;
    };
    // Right end of the run of non-border pixels that holds x.
    auto runEnd = [&](const std::uint8_t* r, int from) {
        const void* hit = std::memchr(r + from, border, std::size_t(v.x2 - from + 1));
        return hit ? int(static_cast<const std::uint8_t*>(hit) - r) - 1 : v.x2;
    };
    auto runStart = [&](const std::uint8_t* r, int from) {
        while (from > v.x1 && r[from - 1] != border) --from;
        return from;
    };

    {
        std::uint8_t* r = rowAt(y);
        const int left = runStart(r, x), right = runEnd(r, x);
        if (!paint(r, left, right)) return;
        push(y + 1, left, right, 1);
        push(y - 1, left, right, -1);
    }
    while (depth > 0) {
        const FillSegment s = stack[--depth];
        std::uint8_t* r = rowAt(s.y);
        int cursor = s.xl;
        while (cursor <= s.xr) {
            while (cursor <= s.xr && r[cursor] == border) ++cursor;
            if (cursor > s.xr) break;
            const int left = cursor == s.xl ? runStart(r, cursor) : cursor;
            const int right = runEnd(r, cursor);
            if (paint(r, left, right)) {
                // Onward in the same direction over the whole span; back towards the
                // row it came from only where the span reaches past that row's span.
                push(s.y + s.dy, left, right, s.dy);
                push(s.y - s.dy, left, s.xl - 1, -s.dy);
                push(s.y - s.dy, s.xr + 1, right, -s.dy);
            }
            cursor = right + 2;
        }
    }
}

void Display::fillRegion(int x, int y, int fillColour, int borderColour) {
    spanFill(x, y, limitColour(fillColour), limitColour(borderColour));
    touch();
}

void Display::floodFill(float x, float y, Colour fillColour, Colour borderColour) {
    const int px = mapX(x), py = mapY(y);
    const auto fill = std::uint8_t(resolveColour(fillColour));
    const auto border = borderColour.isNone() ? fill : std::uint8_t(resolveColour(borderColour));
    pen_.colour = fill;
    movePen(px, py);
    spanFill(px, py, fill, border);
    touch();
}

}  // namespace mishen
