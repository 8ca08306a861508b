// The mathematical solution: thirteen lines of the derivation with the Greek
// alpha drawn into the blanks the texts leave for it, and the prompt.
#include <string_view>

#include "display/Colours.h"
#include "display/Cp866.h"
#include "display/Display.h"
#include "display/Keyboard.h"
#include "screens/ReturnPrompt.h"
#include "screens/Screens.h"

namespace mishen {
namespace {

constexpr int firstRow = 10;
constexpr int textColumn = 10;

constexpr std::string_view derivationLines[] = {
    "Vox=Vo*cos   ",
    "Voy=Vo*sin   ",
    "Бомба: Yб=h-L=h-gt^2/2-координаты бомбы в момент столкновения",
    "Координата снаряда в момент поражения: Yс=Voy*t-gt^2/2",
    "В момент встречи: Yб=Yс",
    "h-gt^2/2=Voy*t-gt^2/2",
    "h=Voy*t=Vo*sin   *t",
    "S=Vox*t",
    "t=S/Vo*cos   ",
    "h=Vo*sin   *S/Vo*cos   =S*sin   /cos   =S*tg   ",
    "tg   =h/s",
    "tg   =2880/4230=0.68",
    "   =34`",
};

struct Anchor {
    int x, y;
};

// Upper right ends of the alphas, each 2 to 4 pixels below the top of its row.
constexpr Anchor alphaAnchors[] = {
    {165, 146}, {165, 163}, {200, 243}, {166, 275}, {151, 291}, {250, 291},
    {320, 291}, {375, 291}, {440, 291}, {105, 306}, {105, 324}, {88, 339},
};

}  // namespace

void showSolution(Display& display, Keyboard& keyboard) {
    display.clearScreen();
    display.setGraphicsMode();

    int row = firstRow;
    for (std::string_view line : derivationLines) {
        display.setTextPosition(row++, textColumn);
        display.printText(cp866(line), true);
    }

    // After the texts, so the opaque text cells cannot cut them.
    for (const Anchor& a : alphaAnchors) placeSymbol(display, alphaSymbol, a.x, a.y, white);

    // On row 30 the line break scrolls everything above up by one text row.
    promptAndWaitForEnter(display, keyboard, 30);
}

}  // namespace mishen
