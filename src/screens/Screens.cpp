// The formula symbols: a figure anchored at a pixel, drawn into the blank cells
// that a problem text leaves for a letter the code page lacks.
#include "screens/Screens.h"

#include "display/Display.h"
#include "figures/Figure.h"

namespace mishen {

void placeSymbol(Display& display, std::string_view symbol, int x, int y, Colour anchorColour) {
    // The pixel makes the anchor the pen; the figure's first stroke starts on it.
    display.setPixel(float(x), float(y), anchorColour);
    drawFigure(display, symbol);
}

}  // namespace mishen
