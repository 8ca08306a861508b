// The ending every problem screen shares: the prompt to return to the menu,
// then the wait for Enter.
#pragma once

#include "system/Task.h"

namespace mishen {

class Display;
class LessonContext;

// Prints the prompt at the row, column 23, with a line break (on row 30 that
// scrolls the picture above it), then waits for Enter.
Task<> promptAndWaitForEnter(Display& display, LessonContext& context, int row);

}  // namespace mishen
