// Test support: a display in the graphics mode, and pixel and text checks
// that report the first pixel that differs.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "display/Display.h"

namespace mishen::test {

// A display with the graphics mode already active, as the title screen leaves it.
struct DisplayRig {
    Display display;
    DisplayRig() { display.setGraphicsMode(); }
};

// Every pixel of the rectangle (corners included) has the colour.
inline ::testing::AssertionResult areaIs(const Display& d, int x1, int y1, int x2, int y2, int colour) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (d.pixel(x, y) != colour)
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is "
                                                     << int(d.pixel(x, y)) << ", expected " << colour;
    return ::testing::AssertionSuccess();
}

// No pixel of the rectangle has the colour.
inline ::testing::AssertionResult areaLacks(const Display& d, int x1, int y1, int x2, int y2, int colour) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (d.pixel(x, y) == colour)
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") has colour " << colour;
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult pixelIs(const Display& d, int x, int y, int colour) {
    return areaIs(d, x, y, x, y, colour);
}

// How many pixels of the rectangle have the colour.
inline int countColour(const Display& d, int x1, int y1, int x2, int y2, int colour) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += d.pixel(x, y) == colour;
    return n;
}

// The two displays' rasters are equal.
inline ::testing::AssertionResult sameRaster(const Display& a, const Display& b) {
    for (int y = 0; y < screenHeight; ++y)
        for (int x = 0; x < screenWidth; ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return ::testing::AssertionFailure()
                       << "first difference at (" << x << ", " << y << "): " << int(a.pixel(x, y)) << " vs "
                       << int(b.pixel(x, y));
    return ::testing::AssertionSuccess();
}

// The text cell (row, column) shows the glyph of the byte in the colour over colour 0.
::testing::AssertionResult cellShows(const Display& d, int row, int column, unsigned char ch, int colour);
// The text row shows the CP866 text from the column on, in the colour.
::testing::AssertionResult textAt(const Display& d, int row, int column, const std::string& text, int colour);

}  // namespace mishen::test
