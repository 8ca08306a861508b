// The program's entry in the browser page: the lesson on the page's canvas,
// and the page told when it has ended so that it can offer to start again.
#include <cstdio>
#include <exception>

#include "platform/web/WebPlatform.h"
#include "shell/Lesson.h"

int main() {
    mishen::WebPlatform platform;
    mishen::Lesson lesson(platform);
    int status = 1;
    try {
        status = lesson.run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "mishen: internal error: %s\n", error.what());
    }
    // The last picture (the cleared screen after "Да!") stays on the canvas.
    platform.present(lesson.display());
    platform.finish(status);
    return status;
}
