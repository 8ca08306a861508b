// The ending every problem screen shares: the prompt to return to the menu,
// then the wait for Enter.
#pragma once

namespace mishen {

class Display;
class Keyboard;

// Prints the prompt at the row, column 23, with a line break (on row 30 that
// scrolls the picture above it), then waits for Enter.
void promptAndWaitForEnter(Display& display, Keyboard& keyboard, int row);

}  // namespace mishen
