// The whole program on any platform: the lesson from its start to its end,
// turned into the process's exit status.
#include "display/ProgramStop.h"
#include "shell/Shell.h"

namespace mishen {

int runProgram(Display& display, Keyboard& keyboard, Demonstration& demonstration, ProblemChoice& problem) {
    try {
        startProgram(display, keyboard, demonstration, problem);
    } catch (const ProgramEnd& end) {
        return end.status;
    } catch (const ProgramStop& stop) {
        try {
            showStopMessage(display, keyboard, stop.what());
        } catch (const ProgramEnd&) {
            // Closed during the message: the run still failed.
        }
        return 1;
    }
}

}  // namespace mishen
