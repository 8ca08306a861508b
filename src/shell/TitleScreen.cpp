// The title screen: the work's title and credits, a sky of random stars drawn
// one by one over them, then the main menu on Enter or after a quiet moment.
#include <cmath>
#include <string>
#include <string_view>

#include "display/Colours.h"
#include "display/Display.h"
#include "display/TextBox.h"
#include "figures/Figure.h"
#include "shell/Shell.h"
#include "system/LessonContext.h"
#include "texts/Texts.h"

namespace mishen {
namespace {

// Each line centred in its box from column 1: the box's middle is the middle
// of the Russian line's cells as it was centred by hand, and those differ by a
// cell or two, so the widths do.
struct TitleLine {
    TextBox box;
    Message text;
};

constexpr TitleLine titleLines[] = {
    {{6, 1, 78, 1, Align::centre}, Message::titleWork},
    {{8, 1, 78, 1, Align::centre}, Message::titleTopic},
    {{10, 1, 78, 1, Align::centre}, Message::titleTopicEnd},
    {{12, 1, 78, 1, Align::centre}, Message::titlePupil},
    // The credits name the program and what it is for.
    {{14, 1, 80, 1, Align::centre}, Message::titleProgram},
    {{16, 1, 76, 1, Align::centre}, Message::titleFreeSoftware},
    {{18, 1, 78, 1, Align::centre}, Message::titleTeacher},
    {{20, 1, 75, 1, Align::centre}, Message::titlePurpose},
    {{22, 1, 73, 1, Align::centre}, Message::titleForPupils},
};
constexpr TextBox pressEnterBox = {28, 1, 78, 1, Align::centre};

// Scale 2, then eight rays of 5 steps, each returning to the centre.
constexpr std::string_view starFigure = "S2NR5NF5ND5NG5NL5NH5NU5NE5";
constexpr int starCount = 401;
// x 0-640 and y 0-480: a star may sit just off the raster and be clipped.
constexpr double xRange = 641;
constexpr double yRange = 481;
constexpr double colourRange = 16;
// A real pause per star, so the sky takes about three seconds on any machine.
constexpr double starPause = 0.008;
constexpr int quietSeconds = 5;

void printTitle(Display& display) {
    for (const TitleLine& line : titleLines) printInBox(display, screenText(line.text), line.box);
    display.setTextColor(cyan);
    printInBox(display, screenText(Message::titlePressEnter), pressEnterBox);
    display.setTextColor(white);
}

int randomBelow(Chance& chance, double range) { return int(std::floor(double(chance.unit()) * range)); }

}  // namespace

Task<> showTitleScreen(Display& display, LessonContext& context) {
    display.clearScreen();
    display.setGraphicsMode();
    Chance& chance = context.chance();
    chance.seed(float(context.secondsSinceMidnight()));

    // The graphics mode has just set the foreground colour to white.
    printTitle(display);

    for (int star = 0; star < starCount; ++star) {
        // One key per star: Enter opens the menu, F6 shows the texts in the
        // next language (on a clear sky), anything else is dropped.
        const std::string key = context.pollKey();
        if (key == keys::enter) co_return;
        if (key == keys::f6) {
            setLanguage(nextLanguage());
            display.clearScreen();
            printTitle(display);
        }
        const int x = randomBelow(chance, xRange);
        const int y = randomBelow(chance, yRange);
        const int colour = randomBelow(chance, colourRange);
        // The pixel puts the pen at the star's centre and makes its colour current.
        display.setPixel(float(x), float(y), colour);
        drawFigure(display, starFigure);
        co_await context.pause(starPause);
    }

    // Every key but Enter restarts the quiet wait; a press that yields no
    // character, like the wait running out, opens the menu.
    for (;;) {
        co_await context.sleepOrKey(quietSeconds);
        const std::string key = context.pollKey();
        if (key.empty() || key == keys::enter) co_return;
        if (key == keys::f6) {
            setLanguage(nextLanguage());
            display.clearScreen();
            printTitle(display);
        }
    }
}

}  // namespace mishen
