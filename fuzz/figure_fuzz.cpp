// Fuzz target for the figure language: figure strings drawn in sequence on one
// display, under a window and viewport taken from the input, so that the pen
// and the figure state (scale, turn, colour) one string leaves are where the
// next one starts. "=" references may name the registered variables below or
// forged handles. The only way out besides a normal return is the program's
// own stop with "Illegal function call" or "Out of memory"; anything else
// aborts, and so does a pixel drawn outside every viewport the input set.
//
// Input: a setup byte, its arguments, then steps until the end:
//   setup bit 0  a window from four coordinates (16-bit, or floats with bit 1)
//         bit 2  a viewport from four 16-bit corners, then with bit 3 a fill
//                colour and with bit 4 a border colour (signed bytes each)
//         bit 5  stay in text mode: every figure must stop
//         bit 6  the viewport is set before the window
//   step  0xFF, then an operation byte and its arguments: a display operation
//                between the strings (see displayStep)
//         else   a figure string, up to the next '|' or the end; no handle of
//                a live variable and no type code contains that byte
// Numbers are little-endian; missing bytes read as 0.
//
// Handles, in creation order (the seeds in corpus/figure use them): the singles
// are 0..29, handles 30 and 31 belong to destroyed variables, the integers are 32..39.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "display/Display.h"
#include "figures/Figure.h"
#include "system/ProgramStop.h"

namespace {

using namespace mishen;

constexpr float inf = std::numeric_limits<float>::infinity();

const float singleValues[] = {
    0.0f,      1.0f,     -1.0f,     2.5f,   -0.5f, 3.5f,   64.4f,  90.0f,
    120.0f,    360.0f,   -360.0f,   361.0f, 8.0f,  255.0f, 256.0f, 32767.0f,
    -32768.0f, 32767.5f, -32768.5f, 1e9f,   -1e9f, inf,    -inf,   std::numeric_limits<float>::quiet_NaN(),
    1e-40f,    50.0f,    420.0f,    3.0f,   64.0f, 432.0f,
};
const std::int16_t intValues[] = {-32768, 32767, 0, 3, 8, 360, -1, 255};

struct Variables {
    std::vector<std::unique_ptr<FigureVariable>> singles;
    std::vector<std::unique_ptr<FigureIntVariable>> integers;

    Variables() {
        for (float v : singleValues) singles.push_back(std::make_unique<FigureVariable>(v));
        auto doomed1 = std::make_unique<FigureVariable>(1.0f);
        auto doomed2 = std::make_unique<FigureIntVariable>(1);
        for (std::int16_t v : intValues) integers.push_back(std::make_unique<FigureIntVariable>(v));
    }  // the doomed two go here, after the integers took their handles
};

constexpr const char* target = "figure";

void checked(auto operation) { fuzz::stopsOrReturns(target, operation); }

MISHEN_FUZZ_UNSTEERED void checkPen(const Display& display) {
    const FigurePen& pen = display.pen();
    if (pen.colour < 0 || pen.colour > 15) fuzz::failure(target, "pen state", "colour outside 0..15");
    if (pen.turn < 0 || pen.turn > 360) fuzz::failure(target, "pen state", "turn outside 0..360");
    if (!std::isfinite(pen.cosT) || !std::isfinite(pen.sinT))
        fuzz::failure(target, "pen state", "turn not finite");
}

// The smallest rectangle holding every viewport drawn in and its border.
struct Reach {
    ClipRect area{screenWidth, screenHeight, -1, -1};
    void add(const ClipRect& v) {
        area.x1 = std::min(area.x1, std::max(v.x1 - 1, 0));
        area.y1 = std::min(area.y1, std::max(v.y1 - 1, 0));
        area.x2 = std::max(area.x2, std::min(v.x2 + 1, screenWidth - 1));
        area.y2 = std::max(area.y2, std::min(v.y2 + 1, screenHeight - 1));
    }
};

MISHEN_FUZZ_UNSTEERED void checkOutside(const Display& display, const Reach& reach) {
    const ClipRect& a = reach.area;
    for (int y = 0; y < screenHeight; ++y) {
        const std::uint8_t* row = display.row(y);
        const bool clean = y < a.y1 || y > a.y2
                               ? fuzz::allZero(row, screenWidth)
                               : fuzz::allZero(row, std::size_t(a.x1)) &&
                                     fuzz::allZero(row + a.x2 + 1, std::size_t(screenWidth - 1 - a.x2));
        if (!clean) {
            std::fprintf(stderr, "figure fuzz: row %d drawn outside the viewports (%d,%d)-(%d,%d)\n", y, a.x1,
                         a.y1, a.x2, a.y2);
            std::abort();
        }
    }
}

void setViewport(Display& display, fuzz::Reader& in, bool fill, bool border, Reach& reach) {
    const int x1 = in.int16(), y1 = in.int16(), x2 = in.int16(), y2 = in.int16();
    const Colour fillColour = fill ? Colour(in.signedByte()) : Colour::none();
    const Colour borderColour = border ? Colour(in.signedByte()) : Colour::none();
    checked([&] {
        display.setViewport(x1, y1, x2, y2, fillColour, borderColour);
        reach.add(display.viewport());
    });
}

void setWindow(Display& display, fuzz::Reader& in, bool singles) {
    float c[4];
    for (float& v : c) v = singles ? in.single() : float(in.int16());
    checked([&] { display.setWindow(c[0], c[1], c[2], c[3]); });
}

// Between two strings: an operation that moves the pen in world coordinates,
// or a change of window or viewport (which puts the pen in the viewport's middle).
void displayStep(Display& display, fuzz::Reader& in, Reach& reach) {
    const std::uint8_t op = in.byte();
    switch (op % 6) {
        case 0: {
            const float x = in.int16(), y = in.int16();
            // -1 the foreground colour, as the figure language's own pixel takes it.
            const int number = in.signedByte();
            const Colour colour = number == -1 ? Colour::foreground() : Colour(number);
            checked([&] { display.setPixel(x, y, colour); });
            break;
        }
        case 1: {
            const float x1 = in.int16(), y1 = in.int16(), x2 = in.int16(), y2 = in.int16();
            checked([&] { display.drawLine(x1, y1, x2, y2); });
            break;
        }
        case 2: setWindow(display, in, (op & 0x80) != 0); break;
        case 3: setViewport(display, in, (op & 0x80) != 0, (op & 0x40) != 0, reach); break;
        case 4: display.resetFigurePen(); break;
        case 5: display.clearScreen(); break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Variables variables;
    static Display display;  // made once: a display and its fill space are large
    display.reset();

    fuzz::Reader in(data, size);
    const std::uint8_t setup = in.byte();
    if (!(setup & 0x20)) display.setGraphicsMode();
    Reach reach;
    const bool window = setup & 0x01, viewport = setup & 0x04;
    if (viewport && (setup & 0x40)) setViewport(display, in, setup & 0x08, setup & 0x10, reach);
    if (window) setWindow(display, in, setup & 0x02);
    if (viewport && !(setup & 0x40)) setViewport(display, in, setup & 0x08, setup & 0x10, reach);
    reach.add(display.viewport());

    while (!in.atEnd()) {
        if (in.peek() == 0xFF) {
            in.byte();
            displayStep(display, in, reach);
        } else {
            const std::string_view figure = in.until('|');
            checked([&] { drawFigure(display, figure); });
        }
        checkPen(display);
    }
    checkOutside(display, reach);
    if (!fuzz::allColours(display.pixels(), std::size_t(screenWidth) * screenHeight))
        fuzz::failure(target, "raster", "a pixel above colour 15");
    return 0;
}
