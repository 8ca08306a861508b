// The short statement: the given values at the top left and a coordinate
// diagram with the gun at the origin, the airship at (L, h) scaled down, and
// the bomb's and the shell's motions plotted as green dots.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "display/Colours.h"
#include "display/Cp866.h"
#include "display/Display.h"
#include "display/Keyboard.h"
#include "figures/Angles.h"
#include "screens/ReturnPrompt.h"
#include "screens/Screens.h"

namespace mishen {
namespace {

constexpr std::uint16_t solid = 0xFFFF;
constexpr std::uint16_t dashed = 0xFF00;

struct Label {
    int row, column;
    std::string_view text;
};

constexpr Label givenValues[] = {
    {1, 1, "ДАНО:"}, {2, 1, "h=2880 м"}, {3, 1, "L=4230 м"}, {4, 4, "=180 м/с"}, {7, 4, "-?"},
};

constexpr Label axisLabels[] = {
    {5, 17, "Y"},
    {20, 64, "X"},
    {23, 35, "L"},
    {15, 59, "h"},
};

void printLabel(Display& display, const Label& label) {
    display.setTextPosition(label.row, label.column);
    display.printText(cp866(label.text), true);
}

void cyanLine(Display& display, int x1, int y1, int x2, int y2, std::uint16_t mask) {
    display.drawLine(float(x1), float(y1), float(x2), float(y2), cyan, mask);
}

}  // namespace

void plotTrajectories(Display& display, float k, float originX, float originY, float shellAngle,
                      float bombStartX, float bombStartY, float counterEnd) {
    // The bomb is released without speed; the shell leaves the origin at 180 m/s.
    constexpr float bombDirection = 0.0f;
    constexpr float bombSpeed = 0.0f;
    constexpr float shellStartX = 0.0f;
    constexpr float shellStartY = 0.0f;
    constexpr float shellSpeed = 180.0f;
    constexpr float g = 9.81f;
    constexpr float counterStep = 0.1f;
    constexpr float timeDivisor = 100.0f;

    const float a = shellAngle * trajectoryRadiansPerDegree;
    const float bombCos = std::cos(bombDirection), bombSin = std::sin(bombDirection);
    const float shellCos = std::cos(a), shellSin = std::sin(a);

    // The counter accumulates in single precision: its drift below the exact
    // multiples of 0.1 is what gives the last pass at c = 999.9029 (10,001 passes).
    for (float c = 0.0f; c <= counterEnd; c += counterStep) {
        const float t = c / timeDivisor;
        const float fall = g * t * t / 2.0f;

        const float bombX = bombCos * bombSpeed * t + bombStartX;
        const float bombY = bombSin * bombSpeed * t - fall + bombStartY;
        display.setPixel(k * bombX + originX, originY - k * bombY, green);

        const float shellX = shellCos * shellSpeed * t + shellStartX;
        const float shellY = shellSin * shellSpeed * t - fall + shellStartY;
        display.setPixel(k * shellX + originX, originY - k * shellY, green);
    }
}

void showShortStatement(Display& display, Keyboard& keyboard) {
    constexpr float originX = 150.0f;
    constexpr float originY = 320.0f;
    constexpr float shellAngle = 34.0f;
    constexpr float airshipX = 1500.0f;  // metres
    constexpr float airshipY = 1000.0f;
    constexpr float counterEnd = 1000.0f;
    const float k = 9.0f / 50.0f;             // pixels per metre
    const float bX = originX + airshipX * k;  // the airship's pixel, (420, 140)
    const float bY = originY - airshipY * k;

    display.clearScreen();
    display.setGraphicsMode();

    // Symbols first: no text below touches columns 1-3 of row 4 or 1-2 of row 7.
    placeSymbol(display, v0Symbol, 2, 50, useForeground);
    placeSymbol(display, alphaSymbol, 15, 100, useForeground);
    for (const Label& label : givenValues) printLabel(display, label);

    // Separator: right of the given values, then under them, above the sought angle.
    display.drawLine(100, 1, 100, 130);
    display.drawLine(100, 80, 1, 80);

    // Axes with their arrowheads.
    cyanLine(display, 150, 75, 150, 325, solid);
    cyanLine(display, 150, 325, 500, 325, solid);
    cyanLine(display, 500, 325, 480, 335, solid);
    cyanLine(display, 500, 325, 480, 315, solid);
    cyanLine(display, 150, 75, 160, 95, solid);
    cyanLine(display, 150, 75, 140, 95, solid);

    // The gun's disc, filled over the Y axis that crosses it.
    display.drawCircle(originX, originY, 5, magenta);
    display.floodFill(originX + 1, originY + 1, magenta, magenta);

    // Height h and the airship's level.
    cyanLine(display, 450, 325, 450, 140, dashed);
    cyanLine(display, 470, 140, 420, 140, solid);

    // The airship's disc, filled over the level line that ends at its centre.
    display.drawCircle(bX, bY, 7, red);
    display.floodFill(bX + 1, bY + 1, red, red);

    // The bomb's drop line in five pieces, down past the X axis.
    cyanLine(display, 420, 155, 420, 175, solid);
    cyanLine(display, 420, 195, 420, 215, solid);
    cyanLine(display, 420, 235, 420, 255, dashed);
    cyanLine(display, 420, 275, 420, 295, dashed);
    cyanLine(display, 420, 315, 420, 365, solid);

    // Distance L: extension line under the gun and the dimension line.
    cyanLine(display, 150, 325, 150, 365, solid);
    cyanLine(display, 150, 345, 420, 345, dashed);

    plotTrajectories(display, k, originX, originY, shellAngle, airshipX, airshipY, counterEnd);

    for (const Label& label : axisLabels) printLabel(display, label);

    // Row 27: the line break moves the cursor to row 28 without scrolling.
    promptAndWaitForEnter(display, keyboard, 27);
}

}  // namespace mishen
