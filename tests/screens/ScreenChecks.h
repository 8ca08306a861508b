// Checks shared by the problem screens' tests: the two formula symbols as the
// pixels their strokes cover, and "nothing else on the screen" over a mask of
// the places a picture may use.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "display/Display.h"
#include "support/ScreenRig.h"
#include "system/LessonContext.h"

namespace mishen::test {

using Offsets = std::vector<std::pair<int, int>>;

// The V with its serifs and tail, then the ring at its lower right.
inline const Offsets v0Pixels = {
    {0, 0},  {1, 0},  {2, 0},                              // serif, 2 right
    {3, 1},  {4, 2},                                       // 2 down-right
    {4, 3},  {4, 4},  {4, 5},  {4, 6},                     // 4 down
    {5, 7},  {6, 8},  {7, 9},                              // 3 down-right
    {8, 9},  {9, 9},                                       // 2 right along the bottom
    {10, 8}, {11, 7}, {12, 6},                             // 3 up-right
    {12, 5}, {12, 4}, {12, 3}, {12, 2},                    // 4 up
    {13, 1}, {14, 0},                                      // 2 up-right
    {15, 0}, {16, 0},                                      // serif, 2 right
    {17, 1}, {18, 2},                                      // tail, 2 down-right
    {16, 6}, {17, 5}, {18, 4}, {19, 4}, {20, 5}, {21, 6},  // ring from P + (16, 6)
    {21, 7}, {20, 8}, {19, 9}, {18, 9}, {17, 8}, {16, 7},
};

// From the upper right end: the long stroke down-left, the loop, the tail.
inline const Offsets alphaPixels = {
    {0, 0},   {-1, 1},  {-2, 2}, {-3, 3}, {-4, 4}, {-5, 5}, {-6, 6}, {-7, 7}, {-8, 8},  // 8 down-left
    {-9, 8},  {-10, 8},                                                                 // 2 left
    {-11, 7}, {-12, 6},                                                                 // 2 up-left
    {-12, 5}, {-12, 4},                                                                 // 2 up
    {-11, 3}, {-10, 2},                                                                 // 2 up-right
    {-9, 2},  {-8, 2},                                                                  // 2 right
    {-7, 3},  {-6, 4},  {-4, 6}, {-3, 7}, {-2, 8},                                      // 6 down-right
    {-1, 8},  {0, 8},                                                                   // tail, 2 right
};

// The rectangle x1..x2, y1..y2 holds the symbol drawn from (px, py) in colour
// 15 and colour 0 everywhere else.
inline ::testing::AssertionResult symbolInArea(const Display& d, const Offsets& symbol, int px, int py,
                                               int x1, int y1, int x2, int y2) {
    std::vector<bool> on(std::size_t((x2 - x1 + 1) * (y2 - y1 + 1)), false);
    for (auto [dx, dy] : symbol) {
        const int x = px + dx, y = py + dy;
        if (x < x1 || x > x2 || y < y1 || y > y2)
            return ::testing::AssertionFailure()
                   << "symbol pixel (" << x << ", " << y << ") lies outside the area";
        on[std::size_t((y - y1) * (x2 - x1 + 1) + (x - x1))] = true;
    }
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) {
            const int want = on[std::size_t((y - y1) * (x2 - x1 + 1) + (x - x1))] ? 15 : 0;
            if (d.pixel(x, y) != want)
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is " << int(d.pixel(x, y)) << ", expected "
                       << want << " for the symbol at (" << px << ", " << py << ")";
        }
    return ::testing::AssertionSuccess();
}

// The places a picture is allowed to use; every other pixel must be colour 0.
class ScreenMask {
public:
    ScreenMask() : allowed_(std::size_t(screenWidth * screenHeight), false) {}
    ScreenMask& allow(int x1, int y1, int x2, int y2) {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) allowed_[std::size_t(y * screenWidth + x)] = true;
        return *this;
    }
    // Text cells of one row from the column on, n cells.
    ScreenMask& allowCells(int row, int column, int n) {
        return allow(8 * (column - 1), 16 * (row - 1), 8 * (column - 1 + n) - 1, 16 * row - 1);
    }
    ::testing::AssertionResult nothingElse(const Display& d) const {
        int stray = 0, fx = -1, fy = -1;
        for (int y = 0; y < screenHeight; ++y)
            for (int x = 0; x < screenWidth; ++x)
                if (d.pixel(x, y) != 0 && !allowed_[std::size_t(y * screenWidth + x)]) {
                    if (stray++ == 0) fx = x, fy = y;
                }
        if (stray == 0) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << stray << " pixels drawn outside the picture, the first at ("
                                             << fx << ", " << fy << ") in colour " << int(d.pixel(fx, fy));
    }

private:
    std::vector<bool> allowed_;
};

using ScreenFunction = Task<> (*)(Display&, LessonContext&);

// A screen run to its end with a single Enter: its final picture.
inline void runToEnter(ScreenRig& rig, ScreenFunction screen) {
    rig.platform.type(keys::enter);
    EXPECT_TRUE(rig.drive(screen(rig.display, rig.context)));
}

}  // namespace mishen::test
