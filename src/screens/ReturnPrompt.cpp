// The prompt that ends every problem screen.
#include "screens/ReturnPrompt.h"

#include <string>

#include "display/Display.h"
#include "display/TextBox.h"
#include "system/LessonContext.h"
#include "texts/Texts.h"

namespace mishen {

Task<> promptAndWaitForEnter(Display& display, LessonContext& context, int row) {
    // From column 23 to the screen's edge, on the one row.
    printInBox(display, screenText(Message::returnPrompt), {row, 23, 58, 1, Align::left});
    // The line break after it: on the bottom row it scrolls the screen's rows
    // above up by one, as every problem screen is seen while it waits.
    display.printText("", true);
    co_await context.enter();
}

}  // namespace mishen
