// The program's icon: a picture drawn with the demonstration's own figures
// (the gun, the airship, the burst where shell and bomb meet).
#pragma once

#include "display/Display.h"

namespace mishen {

// The square of the raster that drawIcon fills; what it draws beyond is not
// part of the icon.
inline constexpr ClipRect iconArea{192, 112, 447, 367};
inline constexpr int iconSourceSize = iconArea.x2 - iconArea.x1 + 1;

// Draws the icon's picture into iconArea; sets the palette it is seen in.
void drawIcon(Display& display);

}  // namespace mishen
