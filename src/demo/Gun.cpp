// The gun's figure at its place and the ALFA line.
#include "demo/Gun.h"

#include "display/Colours.h"
#include "display/Display.h"
#include "figures/Scene.h"
#include "texts/Texts.h"

namespace mishen {
namespace {

constexpr int alfaColour = yellow;

// Every print here passes false, so the number follows on the same row; the yellow stays set for
// whatever prints next.
void startAlfa(Display& display) {
    display.setTextColor(alfaColour);
    display.setTextPosition(aimLineBox.row, aimLineBox.column);
    display.printText(screenText(Message::demoAngle), false);
}

}  // namespace

// Takes the same constants that Demonstration::setUp copies into its state, so the gun stands
// alike in both worlds.
void drawGunAt(Display& display, float angle) { drawGun(display, gunScale, gunPivotX, gunPivotY, angle); }

void writeAlfa(Display& display, float degrees) {
    startAlfa(display);
    display.printFormatted("+##.#", degrees, false);
    display.printText(screenText(Message::demoAngleUnit), false);
}

// The text is neither padded nor cut here: ScaleRun pads a typed "34_" to five cells first, which
// keeps the unit in place.
void writeAlfa(Display& display, const std::string& inPlaceOfTheNumber) {
    startAlfa(display);
    display.printText(inPlaceOfTheNumber, false);
    display.printText(screenText(Message::demoAngleUnit), false);
}

}  // namespace mishen
