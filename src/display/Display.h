// The 640 x 480 16-colour raster every screen draws on: palette, text grid
// (the cursor, and the characters printed beside the raster), pen, current
// drawing colour, viewport, window, and the drawing operations.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "display/Colour.h"
#include "display/FigurePen.h"

namespace mishen {

inline constexpr int screenWidth = 640;
inline constexpr int screenHeight = 480;
inline constexpr int textRows = 30;
inline constexpr int textColumns = 80;
// A text cell's pixels.
inline constexpr int cellWidth = 8;
inline constexpr int cellHeight = 16;

// One palette entry, components 0-63.
struct Rgb6 {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb6&) const = default;
};

using Palette = std::array<Rgb6, 16>;

// The standard 16-colour palette that the graphics mode starts with.
const Palette& defaultPalette();

enum class PutMode { replace, exclusiveOr };

// A captured rectangle of pixels, rows top to bottom.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// Start and end angle of an arc, radians, counter-clockwise on the screen.
struct ArcAngles {
    float start = 0;
    float end = 0;
};

struct ClipRect {
    int x1 = 0, y1 = 0, x2 = screenWidth - 1, y2 = screenHeight - 1;
    bool contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
    bool operator==(const ClipRect&) const = default;
};

class Display {
public:
    Display();

    // --- mode and state ---------------------------------------------------
    void setGraphicsMode();
    bool graphicsActive() const { return graphicsActive_; }
    // Back to the state of a newly made display (text mode, blank, defaults),
    // keeping the storage it has allocated.
    void reset();
    void clearScreen();

    // --- text -------------------------------------------------------------
    void setTextPosition(int row, int column);
    void setTextColor(int colour);
    void printText(std::string_view text, bool lineBreak);
    void printInteger(int value, bool lineBreak);
    void printFormatted(std::string_view picture, float value, bool lineBreak);
    void printSpaces(int n);
    int textRow() const { return row_; }
    int textColumn() const { return column_; }
    int foregroundColour() const { return foreground_; }
    // What text row `row` (1-30) shows as printed: 80 code page 866 bytes, a
    // space where nothing is, extraGlyphLead where a letter beyond the code page is. Kept beside the raster
    // for those who cannot see it (the page's text for screen readers); printing, the scroll of rows 1-29 and
    // clearing the screen keep it up to date, other drawing does not.
    std::string_view printedText(int row) const {
        return {textGrid_.data() + std::size_t(row - 1) * textColumns, std::size_t(textColumns)};
    }
    // The same row in UTF-8, each letter beyond the code page as itself: what
    // is read out of the screen.
    std::string printedLine(int row) const;
    // Changes whenever the text grid changes: who reads it out compares it.
    std::uint64_t textRevision() const { return textRevision_; }

    // --- pixels, lines, boxes (world coordinates: the window applies) -----
    void setPixel(float x, float y, Colour colour = Colour::foreground());
    void drawLine(float x1, float y1, float x2, float y2, Colour colour = Colour::foreground(),
                  std::uint16_t mask = 0xFFFF);
    void drawBox(float x1, float y1, float x2, float y2, Colour colour = Colour::foreground());
    void fillBox(float x1, float y1, float x2, float y2, Colour colour = Colour::foreground());

    // --- circles, fills, images, settings ----------------------------------
    void drawCircle(float x, float y, float radius, Colour colour = Colour::foreground(),
                    float aspect = 1.0f);
    void drawCircle(float x, float y, float radius, Colour colour, ArcAngles arc, float aspect = 1.0f);
    // Without a border colour of its own the fill stops at its own colour.
    void floodFill(float x, float y, Colour fillColour, Colour borderColour = Colour::none());
    Image captureImage(float x1, float y1, float x2, float y2);
    void putImage(float x, float y, const Image& image, PutMode mode);
    void setPaletteEntry(int attribute, long value);
    void resetPalette();
    void setWindow(float x1, float y1, float x2, float y2);
    void setViewport(int x1, int y1, int x2, int y2, Colour fillColour = Colour::none(),
                     Colour borderColour = Colour::none());
    void resetViewport();

    // --- pixel-level operations for the figure interpreter ------------------
    // Integer screen pixels, no window; clip to the viewport; they neither move
    // the pen nor change the current drawing colour. Line ends stop beyond 2^24
    // either way, as far as mapped coordinates reach.
    void plotLine(int x1, int y1, int x2, int y2, int colour, std::uint16_t mask = 0xFFFF);
    // Span fill as floodFill does, without touching pen or colour.
    void fillRegion(int x, int y, int fillColour, int borderColour);

    // --- state shared with the figure language -----------------------------
    FigurePen& pen() { return pen_; }
    const FigurePen& pen() const { return pen_; }
    // The current drawing colour (kept in the pen, as the figure language's colour).
    int drawingColour() const { return pen_.colour; }
    void resetFigurePen();

    // --- access for presenting and tests -----------------------------------
    std::uint8_t pixel(int x, int y) const { return raster_[static_cast<std::size_t>(y * screenWidth + x)]; }
    const std::uint8_t* row(int y) const { return raster_.data() + y * screenWidth; }
    const std::uint8_t* pixels() const { return raster_.data(); }
    const Palette& palette() const { return palette_; }
    const ClipRect& viewport() const { return viewport_; }
    // Changes whenever the raster or the palette changes; presenting compares it.
    std::uint64_t revision() const { return revision_; }

private:
    // Writable row; named apart from the public row() so that a caller holding a
    // non-const Display still reaches the public read-only accessor.
    std::uint8_t* rowAt(int y) { return raster_.data() + y * screenWidth; }
    friend int roundHalfEven(float value);
    // Real to pixel, as roundHalfEven, inline for the hot paths. Adding and
    // removing 1.5 * 2^23 (2^52 in double) rounds to a whole number under the
    // default rounding mode (nearest, halves to even), exactly for |v| < 2^22 (2^51).
    static int toPixel(float v) {
        if (std::fabs(v) < 4194304.0f) [[likely]]
            return int((v + 12582912.0f) - 12582912.0f);
        return farPixel(v);
    }
    static int toPixel(double v) {
        if (std::fabs(v) < 4194304.0) [[likely]]
            return int((v + 6755399441055744.0) - 6755399441055744.0);
        return farPixel(v);
    }
    static int farPixel(double v);                    // NaN -> 0, beyond +-2^24 -> +-2^24
    static constexpr double pixelLimit = 16777216.0;  // 2^24: no later arithmetic can overflow
    int mapX(float x) const { return windowOn_ ? windowX(x) : toPixel(x); }
    int mapY(float y) const { return windowOn_ ? windowY(y) : toPixel(y); }
    int windowX(float x) const;
    int windowY(float y) const;
    // The foreground colour, or the attribute (>15 -> 15); no colour or a negative one stops.
    int resolveColour(Colour colour) const {
        if (colour.isForeground()) return foreground_;
        if (colour.isNone()) badColour();
        return limitColour(colour.attribute());
    }
    static std::uint8_t limitColour(int colour) {  // >15 -> 15, negatives stop
        if (colour < 0) badColour();
        return std::uint8_t(colour > 15 ? 15 : colour);
    }
    [[noreturn]] static void badColour();
    void movePen(int x, int y);
    [[gnu::noinline]] void setPixelAnywhere(float x, float y,
                                            Colour colour);  // setPixel beyond its common case
    void putGlyph(std::size_t code);                         // a glyph of the font (Font.h)
    void emitText(std::string_view text);  // cells at the cursor, wrapping past column 80; see extraGlyphLead
    void finishPrint(bool lineBreak);
    void lineBreak();
    void clearText(int firstRow, int lastRow, int firstColumn, int lastColumn);  // 1-based, inclusive
    void fillRect(int x1, int y1, int x2, int y2, std::uint8_t colour);          // clipped to viewport
    void fillRectOnScreen(int x1, int y1, int x2, int y2, std::uint8_t colour);  // clipped to the screen
    void hline(int x1, int x2, int y, std::uint8_t colour);                      // clipped to viewport
    void vline(int x, int y1, int y2, std::uint8_t colour);                      // clipped to viewport
    void rasterLine(int x1, int y1, int x2, int y2, std::uint8_t colour, std::uint16_t mask);
    void rasterEllipse(int cx, int cy, double a, double b, const ArcAngles* arc, std::uint8_t colour);
    void spanFill(int x, int y, std::uint8_t fill, std::uint8_t border);
    void drawCircleAt(float x, float y, float radius, Colour colour, const ArcAngles* arc, float aspect);
    void touch() { ++revision_; }

    // One pending search of the flood fill: row y over [xl, xr]; row y - dy over
    // the same range belongs to a span already painted.
    struct FillSegment {
        std::int16_t y, xl, xr, dy;
    };
    static constexpr std::size_t fillStackLimit = std::size_t(1) << 16;

    std::vector<std::uint8_t> raster_;
    Palette palette_;
    bool graphicsActive_ = false;
    int row_ = 1;
    int column_ = 1;  // 81 after a character in column 80: the next character wraps first
    int foreground_ = 15;
    std::array<char, std::size_t(textRows) * textColumns> textGrid_;  // see printedText
    // Beside it, for each cell 1 + the place of the letter beyond the code page
    // shown there, 0 for a code page glyph.
    std::array<std::uint8_t, std::size_t(textRows) * textColumns> extraGrid_{};
    FigurePen pen_;
    ClipRect viewport_;
    bool windowOn_ = false;
    float windowX1_ = 0, windowY1_ = 0, windowX2_ = 639, windowY2_ = 479;
    std::uint64_t revision_ = 0;
    std::uint64_t textRevision_ = 0;
    std::vector<FillSegment> fillStack_;  // allocated by the first flood fill, then reused
};

// Real to whole pixel: nearest, an exact half to the even neighbour.
int roundHalfEven(float value);

// A viewport for as long as the guard lives: set (with its fill and border)
// when it is made, the viewport before it put back when it goes.
class ScopedViewport {
public:
    ScopedViewport(Display& display, int x1, int y1, int x2, int y2, Colour fillColour = Colour::none(),
                   Colour borderColour = Colour::none())
        : display_(display), before_(display.viewport()) {
        display_.setViewport(x1, y1, x2, y2, fillColour, borderColour);
    }
    ~ScopedViewport() {
        if (before_ == ClipRect{})
            display_.resetViewport();
        else
            display_.setViewport(before_.x1, before_.y1, before_.x2, before_.y2);
    }
    ScopedViewport(const ScopedViewport&) = delete;
    ScopedViewport& operator=(const ScopedViewport&) = delete;

private:
    Display& display_;
    ClipRect before_;
};

}  // namespace mishen
