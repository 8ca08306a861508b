// The program's entry in the browser page: the lesson on the page's canvas,
// and the page told when it has ended so that it can offer to start again.
#include <cstdio>
#include <exception>

#include "demo/DemoState.h"
#include "display/Display.h"
#include "display/Keyboard.h"
#include "platform/web/WebPlatform.h"
#include "shell/Shell.h"

int main() {
    mishen::WebPlatform platform;
    mishen::Display display;
    mishen::Keyboard keyboard(display, platform);
    mishen::DemoState demo;
    int status = 1;
    try {
        status = mishen::runProgram(display, keyboard, demo);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "mishen: internal error: %s\n", error.what());
    }
    // The last picture (the cleared screen after "Да!") stays on the canvas.
    platform.present(display);
    platform.finish(status);
    return status;
}
