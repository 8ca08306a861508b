// The prompt that ends every problem screen.
#include "screens/ReturnPrompt.h"

#include <string>

#include "display/Cp866.h"
#include "display/Display.h"
#include "system/LessonContext.h"

namespace mishen {

Task<> promptAndWaitForEnter(Display& display, LessonContext& context, int row) {
    static const std::string prompt = cp866("Для выхода в меню нажмите Enter.");
    display.setTextPosition(row, 23);
    display.printText(prompt, true);
    co_await context.enter();
}

}  // namespace mishen
