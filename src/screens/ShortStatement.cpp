// The short statement: the given values at the top left and a coordinate
// diagram with the gun at the origin, the airship at (L, h) scaled down, and
// the bomb's and the shell's motions plotted as green dots.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <string_view>

#include "display/Colours.h"
#include "display/Display.h"
#include "display/TextBox.h"
#include "figures/Angles.h"
#include "problem/Motion.h"
#include "problem/Problem.h"
#include "screens/ReturnPrompt.h"
#include "screens/Screens.h"
#include "system/LessonContext.h"
#include "texts/Texts.h"

namespace mishen {
namespace {

// The gun's pixel: the diagram's origin.
constexpr float gunPixelX = 150.0f;
constexpr float gunPixelY = 320.0f;

constexpr std::uint16_t solid = 0xFFFF;
constexpr std::uint16_t dashed = 0xFF00;

// A text at its place, in the font's codes.
struct Label {
    int row, column;
    std::string_view text;
};

constexpr Label axisLabels[] = {
    {5, 17, "Y"},
    {20, 64, "X"},
    {23, 35, "L"},
    {15, 59, "h"},
};

void printLabel(Display& display, const Label& label) {
    display.setTextPosition(label.row, label.column);
    display.printText(label.text, true);
}

// The given values' box: the cells left of the separator at pixel 100; the
// speed and the sought angle after their symbols (columns 1-3).
constexpr int givenCells = 12;

struct Given {
    std::string_view text;
    TextBox box;
};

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

namespace {

// Where the airship and its lines stand on the diagram, in pixels.
struct DiagramPlace {
    int airshipX, airshipY;
};

// The diagram up to its paths: axes, the gun, the airship at its place with
// the height line right of it, its level line, the drop line down past the X
// axis and the distance line. For the lesson's own place, (420, 140), every
// line is where the lesson's diagram has it.
void drawDiagram(Display& display, const DiagramPlace& place) {
    const int bX = place.airshipX, bY = place.airshipY;

    // Axes with their arrowheads.
    cyanLine(display, 150, 75, 150, 325, solid);
    cyanLine(display, 150, 325, 500, 325, solid);
    cyanLine(display, 500, 325, 480, 335, solid);
    cyanLine(display, 500, 325, 480, 315, solid);
    cyanLine(display, 150, 75, 160, 95, solid);
    cyanLine(display, 150, 75, 140, 95, solid);

    // The gun's disc, filled over the Y axis that crosses it.
    display.drawCircle(gunPixelX, gunPixelY, 5, magenta);
    display.floodFill(gunPixelX + 1, gunPixelY + 1, magenta, magenta);

    // Height h and the airship's level.
    cyanLine(display, bX + 30, 325, bX + 30, bY, dashed);
    cyanLine(display, bX + 50, bY, bX, bY, solid);

    // The airship's disc, filled over the level line that ends at its centre.
    display.drawCircle(float(bX), float(bY), 7, red);
    display.floodFill(float(bX + 1), float(bY + 1), red, red);

    // The bomb's drop line in pieces of 20 pixels, every 40, from 15 below
    // the airship; the two before the axis region dashed; the last one solid
    // down past the X axis.
    int pieces = 0;
    for (int y = bY + 15; y + 20 <= 295; y += 40) ++pieces;
    int piece = 0;
    for (int y = bY + 15; y + 20 <= 295; y += 40, ++piece)
        cyanLine(display, bX, y, bX, y + 20, piece >= pieces - 2 && pieces > 2 ? dashed : solid);
    cyanLine(display, bX, 315, bX, 365, solid);

    // Distance L: extension line under the gun and the dimension line.
    cyanLine(display, 150, 325, 150, 365, solid);
    cyanLine(display, 150, 345, bX, 345, dashed);
}

Task<> finishShortStatement(Display& display, LessonContext& context, DiagramPlace place) {
    // The dimension labels beside their lines: "L" under the middle of the
    // distance line, "h" right of the height line at its middle.
    const Label labels[] = {
        axisLabels[0],
        axisLabels[1],
        {23, (150 + place.airshipX) / 16, "L"},
        // Never lower than row 20, whose cells end above the X axis at y 325.
        {std::min((place.airshipY + 325) / 2 / 16 + 1, 20), (place.airshipX + 44) / 8 + 1, "h"},
    };
    for (const Label& label : labels) printLabel(display, label);

    // Row 27: the line break moves the cursor to row 28 without scrolling.
    co_await promptAndWaitForEnter(display, context, 27);
}

void drawGivenValues(Display& display, const Problem& problem) {
    // Symbols first: no text below touches columns 1-3 of row 4 or 1-2 of row 7.
    placeSymbol(display, v0Symbol, 2, 50, Colour::foreground());
    placeSymbol(display, alphaSymbol, 15, 100, Colour::foreground());
    const std::string h = screenText(Message::shortHeight, {{"h", std::to_string(problem.height)}});
    const std::string distance =
        screenText(Message::shortDistance, {{"L", std::to_string(problem.distance)}});
    const std::string v0 = screenText(Message::shortSpeed, {{"v0", std::to_string(problem.shellSpeed)}});
    const Given values[] = {
        {screenText(Message::shortGiven), {1, 1, givenCells, 1, Align::left}},
        {h, {2, 1, givenCells, 1, Align::left}},
        {distance, {3, 1, givenCells, 1, Align::left}},
        {v0, {4, 4, givenCells - 3, 1, Align::left}},
        {screenText(Message::shortSought), {7, 4, givenCells - 3, 1, Align::left}},
    };
    for (const Given& given : values) printInBox(display, given.text, given.box);
    // A gravity other than the usual 9.8 m/s^2 is given too, on the row left
    // above the separator.
    if (problem.gravityTenths != lessonProblem.gravityTenths) {
        const std::string g =
            screenText(Message::shortGravity,
                       {{"g", localNumber(formatFieldValue(ProblemField::gravity, problem.gravityTenths))}});
        printInBox(display, g, {5, 1, givenCells, 1, Align::left});
    }

    // Separator: right of the given values, then under them, above the sought angle.
    display.drawLine(100, 1, 100, 130);
    display.drawLine(100, 80, 1, 80);
}

// The problem's paths at the diagram's scale: from the release to the
// meeting (or to the shell's reaching the bomb's vertical), each dot only
// while above the ground, 10,001 passes as on the lesson's diagram.
void plotProblemPaths(Display& display, float k, const Problem& problem) {
    const Shot aimed{problem, sightAngle(problem)};
    const double meeting = sightShellTime(problem);
    constexpr int passes = 10000;
    for (int i = 0; i <= passes; ++i) {
        const double t = meeting * i / passes;
        const WorldPoint bomb = aimed.bombAt(t);
        if (bomb.y >= 0)
            display.setPixel(k * float(bomb.x) + gunPixelX, gunPixelY - k * float(bomb.y), green);
        const WorldPoint shell = aimed.shellAt(t);
        if (shell.y >= 0)
            display.setPixel(k * float(shell.x) + gunPixelX, gunPixelY - k * float(shell.y), green);
    }
}

}  // namespace

Task<> showShortStatement(Display& display, LessonContext& context) {
    constexpr float shellAngle = 34.0f;
    constexpr float airshipX = 1500.0f;  // metres
    constexpr float airshipY = 1000.0f;
    constexpr float counterEnd = 1000.0f;
    const float k = 9.0f / 50.0f;               // pixels per metre
    const float bX = gunPixelX + airshipX * k;  // the airship's pixel, (420, 140)
    const float bY = gunPixelY - airshipY * k;

    display.clearScreen();
    display.setGraphicsMode();
    drawGivenValues(display, lessonProblem);
    drawDiagram(display, {int(bX), int(bY)});
    plotTrajectories(display, k, gunPixelX, gunPixelY, shellAngle, airshipX, airshipY, counterEnd);
    co_await finishShortStatement(display, context, {int(bX), int(bY)});
}

Task<> showShortStatement(Display& display, LessonContext& context, const Problem& problem) {
    // The lesson's own diagram is a sketch, not to scale: the airship at
    // (1500 m, 1000 m) and paths at 180 m/s that meet at it.
    if (problem == lessonProblem) {
        co_await showShortStatement(display, context);
        co_return;
    }

    // The problem to scale in the lesson's area: the airship within 270
    // pixels right of the gun and 180 above it.
    const float k = std::min(270.0f / float(problem.distance), 180.0f / float(problem.height));
    const DiagramPlace place{int(std::lround(gunPixelX + k * float(problem.distance))),
                             int(std::lround(gunPixelY - k * float(problem.height)))};

    display.clearScreen();
    display.setGraphicsMode();
    drawGivenValues(display, problem);
    drawDiagram(display, place);
    plotProblemPaths(display, k, problem);
    co_await finishShortStatement(display, context, place);
}

}  // namespace mishen
