// The display's state and settings: mode, palette, window, viewport, the pen
// and drawing colour, and the pixel, box and filled-box operations.
#include "display/Display.h"

#include <algorithm>
#include <climits>
#include <cmath>
#if defined(__SSE__) || defined(_M_X64)
#include <xmmintrin.h>
#endif

#include "display/Colours.h"
#include "system/ProgramStop.h"

namespace mishen {

namespace {

// Nearest whole pixel under the default rounding mode (halves to even), or
// INT_MIN for NaN and values too large, which every range test then rejects.
inline int quickPixel(float v) {
#if defined(__SSE__) || defined(_M_X64)
    // Gives INT_MIN by itself for NaN and for values outside int's range.
    return _mm_cvtss_si32(_mm_set_ss(v));
#else
    // 12582912 is 1.5 * 2^23, where neighbouring floats lie 1 apart, so the addition itself rounds
    // to a whole number and the subtraction brings it back: 2.5 becomes 2 and 3.5 becomes 4. The
    // limit of 2^22 keeps the sum in that range, and NaN fails the comparison.
    return std::fabs(v) < 4194304.0f ? int((v + 12582912.0f) - 12582912.0f) : INT_MIN;
#endif
}

}  // namespace

const Palette& defaultPalette() {
    static const Palette palette{{
        {0, 0, 0},
        {0, 0, 42},
        {0, 42, 0},
        {0, 42, 42},
        {42, 0, 0},
        {42, 0, 42},
        {42, 21, 0},
        {42, 42, 42},
        {21, 21, 21},
        {21, 21, 63},
        {21, 63, 21},
        {21, 63, 63},
        {63, 21, 21},
        {63, 21, 63},
        {63, 63, 21},
        {63, 63, 63},
    }};
    return palette;
}

int roundHalfEven(float value) { return Display::toPixel(value); }

// NaN is caught first because clamp would let it through. Clamping comes before the conversion, as
// turning a double beyond int's range into an int is undefined.
int Display::farPixel(double v) {
    if (std::isnan(v)) return 0;
    return int(std::nearbyint(std::clamp(v, -pixelLimit, pixelLimit)));
}

[[noreturn]] void Display::badColour() { stopProgram(illegalFunctionCall); }

Display::Display() : raster_(std::size_t(screenWidth) * screenHeight, 0), palette_(defaultPalette()) {
    textGrid_.fill(' ');
    extraGrid_.fill(0);
}

// --- mode and state ----------------------------------------------------------

void Display::setGraphicsMode() {
    // A repeated call keeps the picture and all settings.
    if (graphicsActive_) return;
    // reset() clears graphicsActive_, so the flag must be set after it.
    reset();
    graphicsActive_ = true;
}

void Display::reset() {
    graphicsActive_ = false;
    std::fill(raster_.begin(), raster_.end(), std::uint8_t(0));
    textGrid_.fill(' ');
    extraGrid_.fill(0);
    ++textRevision_;
    palette_ = defaultPalette();
    row_ = 1;
    column_ = 1;
    foreground_ = white;
    viewport_ = ClipRect{};
    windowOn_ = false;
    windowX1_ = 0;
    windowY1_ = 0;
    windowX2_ = screenWidth - 1;
    windowY2_ = screenHeight - 1;
    // Must follow the viewport's reset, because the pen goes to the viewport's centre. The pen's
    // colour is set afterwards, since this call keeps the old one.
    resetFigurePen();
    pen_.colour = white;
    touch();
}

// Clears the viewport alone, to attribute 0. Text cells are 8 by 16 pixels and counted from 1, so
// a viewport over rows 20 to 40 clears text rows 2 to 3.
void Display::clearScreen() {
    fillRect(viewport_.x1, viewport_.y1, viewport_.x2, viewport_.y2, 0);
    // Every cell the viewport touches: a glyph cut in part is no longer text.
    clearText(viewport_.y1 / 16 + 1, viewport_.y2 / 16 + 1, viewport_.x1 / 8 + 1, viewport_.x2 / 8 + 1);
    row_ = 1;
    column_ = 1;
    resetFigurePen();
    touch();
}

// Puts the whole pen back to its defaults except the colour, and centres it: a viewport over
// columns 100 to 199 gives x = 150.
void Display::resetFigurePen() {
    const int colour = pen_.colour;
    pen_ = FigurePen{};
    pen_.colour = colour;
    pen_.x = std::int16_t((viewport_.x1 + viewport_.x2 + 1) / 2);
    pen_.y = std::int16_t((viewport_.y1 + viewport_.y2 + 1) / 2);
}

// --- coordinates and colours ---------------------------------------------------

int Display::windowX(float x) const {
    // windowX1_ falls on column 0 and windowX2_ on the last column of the whole screen, whatever
    // the viewport. A window given with x1 > x2 mirrors the picture. setWindow refuses equal
    // edges, so the divisor is not zero.
    const double px = (double(x) - windowX1_) * (screenWidth - 1) / (double(windowX2_) - windowX1_);
    return toPixel(px);
}

// windowY1_ is the top row, so a window whose y1 is the larger has y growing upwards.
int Display::windowY(float y) const {
    const double py = (double(y) - windowY1_) * (screenHeight - 1) / (double(windowY2_) - windowY1_);
    return toPixel(py);
}

// The pen holds 16-bit coordinates; clamping keeps a far point on its own side of the screen
// instead of wrapping round to the other.
void Display::movePen(int x, int y) {
    pen_.x = std::int16_t(std::clamp(x, -32768, 32767));
    pen_.y = std::int16_t(std::clamp(y, -32768, 32767));
    pen_.fx = 128;
    pen_.fy = 128;
}

// --- palette, window, viewport ------------------------------------------------

void Display::setPaletteEntry(int attribute, long value) {
    if (attribute < 0 || attribute > 15 || value < 0) stopProgram(illegalFunctionCall);
    // Red is the lowest byte, green the next, blue all that is left: 10815 = 42 * 256 + 63 gives
    // red 63, green 42, blue 0. Blue is not masked, so stray higher bits fail the range check
    // below.
    const long r = value & 0xFF, g = (value >> 8) & 0xFF, b = value >> 16;
    if (r > 63 || g > 63 || b > 63) stopProgram(illegalFunctionCall);
    palette_[std::size_t(attribute)] = Rgb6{std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)};
    touch();
}

void Display::resetPalette() {
    palette_ = defaultPalette();
    touch();
}

// Changes only how later coordinates are mapped; pixels already drawn stay, so there is no
// touch().
void Display::setWindow(float x1, float y1, float x2, float y2) {
    // A window of no width or height would divide by zero.
    if (!(x1 != x2) || !(y1 != y2) || !std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) ||
        !std::isfinite(y2))
        stopProgram(illegalFunctionCall);
    windowOn_ = true;
    windowX1_ = x1;
    windowY1_ = y1;
    windowX2_ = x2;
    windowY2_ = y2;
}

// Corners may come in either order. An area partly off the screen is cut to it, one wholly outside
// stops the program.
void Display::setViewport(int x1, int y1, int x2, int y2, Colour fillColour, Colour borderColour) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (x2 < 0 || y2 < 0 || x1 >= screenWidth || y1 >= screenHeight) stopProgram(illegalFunctionCall);
    const ClipRect area{std::max(x1, 0), std::max(y1, 0), std::min(x2, screenWidth - 1),
                        std::min(y2, screenHeight - 1)};
    // Resolve both colours before drawing anything, so a bad one stops with the raster intact.
    const bool fill = !fillColour.isNone(), border = !borderColour.isNone();
    const std::uint8_t fillValue = fill ? std::uint8_t(resolveColour(fillColour)) : 0;
    const std::uint8_t borderValue = border ? std::uint8_t(resolveColour(borderColour)) : 0;
    // The previous viewport is still in force here and would clip the fill and border, hence the
    // drawing on the whole screen.
    if (fill) fillRectOnScreen(area.x1, area.y1, area.x2, area.y2, fillValue);
    if (border) {
        // The border lies one pixel outside the area, so a side along the screen's edge is not
        // seen: an area from column 0 to the last keeps only its top and bottom lines.
        const int bx1 = area.x1 - 1, by1 = area.y1 - 1, bx2 = area.x2 + 1, by2 = area.y2 + 1;
        fillRectOnScreen(bx1, by1, bx2, by1, borderValue);
        fillRectOnScreen(bx1, by2, bx2, by2, borderValue);
        fillRectOnScreen(bx1, by1, bx1, by2, borderValue);
        fillRectOnScreen(bx2, by1, bx2, by2, borderValue);
    }
    viewport_ = area;
    resetFigurePen();
    touch();
}

void Display::resetViewport() {
    viewport_ = ClipRect{};
    resetFigurePen();
}

// --- pixels and boxes -----------------------------------------------------------

void Display::setPixel(float x, float y, Colour colour) {
    // Called for every star and trail dot: the common case (no window, colour
    // 0-15, a point inside the viewport) is kept free of calls.
    const ClipRect& v = viewport_;
    // The unsigned cast turns a negative attribute into a huge number, so one comparison rejects
    // both ends; setPixelAnywhere then deals with it.
    if (!windowOn_ && colour.isAttribute() && unsigned(colour.attribute()) <= 15) {
        const int px = quickPixel(x), py = quickPixel(y);
        // One unsigned comparison per axis tests both edges: with x1 = 100, column 99 wraps to
        // 4294967295 and fails. INT_MIN from quickPixel fails too.
        if (unsigned(px) - unsigned(v.x1) <= unsigned(v.x2 - v.x1) &&
            unsigned(py) - unsigned(v.y1) <= unsigned(v.y2 - v.y1)) {
            touch();
            pen_.colour = colour.attribute();
            // The same pen state as movePen leaves, without its clamping, which a point inside the
            // viewport does not need.
            pen_.x = std::int16_t(px);
            pen_.y = std::int16_t(py);
            pen_.fx = 128;
            pen_.fy = 128;
            rowAt(py)[px] = std::uint8_t(colour.attribute());
            return;
        }
    }
    setPixelAnywhere(x, y, colour);
}

// The full path, also for points outside the viewport: the pen and its colour move there although
// no pixel is set. The colour is resolved before any state changes.
void Display::setPixelAnywhere(float x, float y, Colour colour) {
    const int px = mapX(x), py = mapY(y);
    const auto c = std::uint8_t(resolveColour(colour));
    pen_.colour = c;
    movePen(px, py);
    if (viewport_.contains(px, py)) {
        rowAt(py)[px] = c;
        touch();
    }
}

// Each side is clipped separately, so a box partly outside the viewport shows only its visible
// sides, with no line along the cut. The pen ends at the second corner as given, even when that is
// not the lower right one.
void Display::drawBox(float x1, float y1, float x2, float y2, Colour colour) {
    const int ax = mapX(x1), ay = mapY(y1), bx = mapX(x2), by = mapY(y2);
    const auto c = std::uint8_t(resolveColour(colour));
    pen_.colour = c;
    hline(ax, bx, ay, c);
    hline(ax, bx, by, c);
    vline(ax, ay, by, c);
    vline(bx, ay, by, c);
    movePen(bx, by);
    touch();
}

void Display::fillBox(float x1, float y1, float x2, float y2, Colour colour) {
    const int ax = mapX(x1), ay = mapY(y1), bx = mapX(x2), by = mapY(y2);
    const auto c = std::uint8_t(resolveColour(colour));
    pen_.colour = c;
    fillRect(ax, ay, bx, by, c);
    movePen(bx, by);
    touch();
}

// Takes corners in either order, both inclusive, and clips to the viewport; writers above rely on
// this and pass raw coordinates.
void Display::fillRect(int x1, int y1, int x2, int y2, std::uint8_t colour) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    x1 = std::max(x1, viewport_.x1);
    y1 = std::max(y1, viewport_.y1);
    x2 = std::min(x2, viewport_.x2);
    y2 = std::min(y2, viewport_.y2);
    // Nothing is left after clipping; without this return the counts below would be wrong.
    if (x1 > x2 || y1 > y2) return;
    // Full-width rows follow one another in the raster, so a single fill covers them all.
    if (x1 == 0 && x2 == screenWidth - 1) {
        std::fill_n(rowAt(y1), std::size_t(y2 - y1 + 1) * screenWidth, colour);
        return;
    }
    for (int y = y1; y <= y2; ++y) std::fill_n(rowAt(y) + x1, x2 - x1 + 1, colour);
}

// fillRect clips to viewport_, so the default full-screen rectangle stands in for it during the
// call and the caller's is put back after.
void Display::fillRectOnScreen(int x1, int y1, int x2, int y2, std::uint8_t colour) {
    const ClipRect saved = viewport_;
    viewport_ = ClipRect{};
    fillRect(x1, y1, x2, y2, colour);
    viewport_ = saved;
}

void Display::hline(int x1, int x2, int y, std::uint8_t colour) { fillRect(x1, y, x2, y, colour); }

void Display::vline(int x, int y1, int y2, std::uint8_t colour) { fillRect(x, y1, x, y2, colour); }

}  // namespace mishen
