// The readouts beside the animation: the framed info box with its title and
// the speed label, and the airship's coordinates H and L in metres.
#include <string>

#include "demo/Demonstration.h"
#include "display/Colours.h"
#include "display/Display.h"
#include "texts/Texts.h"

namespace mishen {
namespace {

constexpr float metresPerPixel = 9;
constexpr float heightOffset = 450;  // metres taken off so that H gives the problem's 2880 m

}  // namespace

// The title is written in the colour the ALFA line left behind (yellow).
void Demonstration::drawInfoBox() {
    {
        const ScopedViewport box(display_, 5, 0, 190, 30, black, magenta);
        display_.setTextPosition(1, 7);
        display_.printText(
            screenText(run_.demoShots < automaticShots ? Message::demoTitle : Message::demoShootingTitle),
            true);
    }
    display_.setTextColor(white);
    display_.setTextPosition(3, 8);
    display_.printText(screenText(Message::demoSpeed), true);
}

void Demonstration::writeCoordinates() {
    display_.setTextPosition(2, 2);
    display_.printText(screenText(Message::demoHeight), false);
    display_.printInteger(nearestInt16((state_.gunY - airshipY) * metresPerPixel - heightOffset), false);
    display_.printText(screenText(Message::demoHeightUnit), true);
    display_.setTextPosition(2, 14);
    const float distance = nearestInt16((bombReleaseOffset - state_.gunX + run_.airshipX) * metresPerPixel);
    display_.printText(screenText(Message::demoDistance), false);
    display_.printFormatted("####", distance, false);
    display_.printText(screenText(Message::demoDistanceUnit), true);
}

}  // namespace mishen
