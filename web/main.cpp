// The program's entry in the browser page: the lesson on the page's canvas,
// and the page told when it has ended so that it can offer to start again.
#include <cstdio>
#include <exception>

#include "demo/DemoState.h"
#include "display/Display.h"
#include "display/Keyboard.h"
#include "display/ProgramStop.h"
#include "platform/web/WebPlatform.h"
#include "shell/Shell.h"

namespace {

// Runs the lesson until it ends; the exit status.
int run(mishen::Display& display, mishen::Keyboard& keyboard, mishen::DemoState& demo) {
    try {
        mishen::startProgram(display, keyboard, demo);
    } catch (const mishen::ProgramEnd& end) {
        return end.status;
    } catch (const mishen::ProgramStop& stop) {
        try {
            mishen::showStopMessage(display, keyboard, stop.what());
        } catch (const mishen::ProgramEnd&) {
        }
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "mishen: internal error: %s\n", error.what());
        return 1;
    }
}

}  // namespace

int main() {
    mishen::WebPlatform platform;
    mishen::Display display;
    mishen::Keyboard keyboard(display, platform);
    mishen::DemoState demo;
    const int status = run(display, keyboard, demo);
    // The last picture (the cleared screen after "Да!") stays on the canvas.
    platform.present(display);
    platform.finish(status);
    return status;
}
