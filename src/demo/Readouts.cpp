// The readouts beside the animation: the framed info box with its title and
// the speed label, and the airship's coordinates H and L in metres.
#include <string>

#include "demo/Demonstration.h"
#include "display/Colours.h"
#include "display/Cp866.h"
#include "display/Display.h"

namespace mishen {
namespace {

constexpr float metresPerPixel = 9;
constexpr float heightOffset = 450;  // metres taken off so that H gives the problem's 2880 m

}  // namespace

// The title is written in the colour the ALFA line left behind (yellow).
void drawInfoBox(Display& display, const DemoState& state) {
    static const std::string demonstrationTitle = cp866("ДЕМОНСТРАЦИЯ");
    static const std::string shootingTitle = cp866("  КООРДИНАТЫ");
    static const std::string speedLabel = cp866("Vo=180 м/с");
    display.setViewport(5, 0, 190, 30, black, magenta);
    display.setTextPosition(1, 7);
    display.printText(state.demoShots < automaticShots ? demonstrationTitle : shootingTitle, true);
    display.resetViewport();
    display.setTextColor(white);
    display.setTextPosition(3, 8);
    display.printText(speedLabel, true);
}

void writeCoordinates(Display& display, const DemoState& state, float airshipX, float airshipY) {
    display.setTextPosition(2, 2);
    display.printText("H =", false);
    display.printInteger(nearestInt16((state.gunY - airshipY) * metresPerPixel - heightOffset), false);
    display.printText("m,", true);
    display.setTextPosition(2, 14);
    const float distance = nearestInt16((bombReleaseOffset - state.gunX + airshipX) * metresPerPixel);
    display.printFormatted("L = #### m", distance, true);
}

}  // namespace mishen
