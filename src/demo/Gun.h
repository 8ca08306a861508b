// The gun and the ALFA line that both worlds of the demonstration show: where
// the gun stands, its figure's scale, its barrel, and the line under it that
// says the angle the next shot leaves at.
#pragma once

#include <string>

#include "display/TextBox.h"

namespace mishen {

class Display;

// The gun's pivot, about which the barrel turns (pixels, y downward), its
// figure's scale in quarters, and the barrel from the pivot to the muzzle.
inline constexpr float gunPivotX = 50;
inline constexpr float gunPivotY = 420;
inline constexpr float gunScale = 3;
inline constexpr float barrelLength = 43;

// Draws the gun with its barrel at the angle (degrees above the horizon).
void drawGunAt(Display& display, float angle);

// The line under the gun: the ALFA line's 18 cells from row 28, column 14, in
// which the demonstration's own shots are named before it.
inline constexpr TextBox aimLineBox{28, 14, 18, 1, Align::left};

// The ALFA line at the start of the aim line's box, in yellow: "ALFA  = +34.5 grad",
// the text cursor left after it. The angle in tenths of a degree, or a text of
// five cells in the number's place (an angle being typed).
void writeAlfa(Display& display, float degrees);
void writeAlfa(Display& display, const std::string& inPlaceOfTheNumber);

}  // namespace mishen
