// The prompt that ends every problem screen.
#include "screens/ReturnPrompt.h"

#include <string>

#include "display/Display.h"
#include "system/LessonContext.h"
#include "texts/Texts.h"

namespace mishen {

Task<> promptAndWaitForEnter(Display& display, LessonContext& context, int row) {
    display.setTextPosition(row, 23);
    display.printText(screenText(Message::returnPrompt), true);
    co_await context.enter();
}

}  // namespace mishen
