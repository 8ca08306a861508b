// The prompt that ends every problem screen.
#include "screens/ReturnPrompt.h"

#include <string>

#include "display/Cp866.h"
#include "display/Display.h"
#include "display/Keyboard.h"

namespace mishen {

void promptAndWaitForEnter(Display& display, Keyboard& keyboard, int row) {
    static const std::string prompt = cp866("Для выхода в меню нажмите Enter.");
    display.setTextPosition(row, 23);
    display.printText(prompt, true);
    keyboard.waitEnter();
}

}  // namespace mishen
