// The readouts beside the animation: the framed info box with its title and
// the speed label, and the airship's coordinates H and L in metres.
#include <string>

#include "demo/Demonstration.h"
#include "display/Colours.h"
#include "display/Display.h"
#include "display/TextBox.h"
#include "texts/Texts.h"

namespace mishen {
namespace {

constexpr float metresPerPixel = 9;
constexpr float heightOffset = 450;  // metres taken off so that H gives the problem's 2880 m

// The title and the speed centred within the info box's frame (pixels 5-190):
// columns 2-23, the odd cell to the right.
constexpr TextBox titleBox{1, 2, 22, 1, Align::centre};
constexpr TextBox speedBox{3, 2, 22, 1, Align::centre};

}  // namespace

// The title is written in the colour the ALFA line left behind (yellow).
void Demonstration::drawInfoBox() {
    {
        const ScopedViewport box(display_, 5, 0, 190, 30, black, magenta);
        printInBox(
            display_,
            screenText(run_.demoShots < automaticShots ? Message::demoTitle : Message::demoShootingTitle),
            titleBox);
    }
    display_.setTextColor(white);
    printInBox(display_, screenText(Message::demoSpeed), speedBox);
    display_.printText("", true);  // the cursor on the row below, as ever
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
