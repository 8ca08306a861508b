// The program's entry: options, the window, and the start of the lesson.
#include <cstdio>
#include <exception>
#include <string_view>

#include "platform/sdl/SdlPlatform.h"
#include "shell/Lesson.h"

namespace {

constexpr const char* usageLine = "usage: mishen [--fullscreen] [--help] [--version]";

void printHelp() {
    std::printf(
        "%s\n"
        "\n"
        "A school physics lesson: shooting from a stationary gun at a target\n"
        "falling with acceleration. 640 x 480 pixels, 16 colours, keyboard only.\n"
        "\n"
        "Keys:\n"
        "  Up, Down (keypad 8, 2)  move the arrow in the menus; aim the gun\n"
        "  Enter                   choose; leave a problem screen; fire\n"
        "  Esc                     leave the demonstration\n"
        "\n"
        "Options:\n"
        "  --fullscreen  start in desktop full screen\n"
        "  --help        show this help and exit\n"
        "  --version     show the version and exit\n"
        "\n"
        "Closing the window ends the program.\n",
        usageLine);
}

}  // namespace

int main(int argc, char** argv) {
    bool fullscreen = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help") {
            printHelp();
            return 0;
        }
        if (argument == "--version") {
            std::printf("mishen %s\n", MISHEN_VERSION);
            return 0;
        }
        if (argument == "--fullscreen") {
            fullscreen = true;
            continue;
        }
        std::fprintf(stderr, "mishen: unknown argument '%s'; %s\n", argv[i], usageLine);
        return 2;
    }

    try {
        mishen::SdlPlatform platform(mishen::SdlOptions{fullscreen});
        mishen::Lesson lesson(platform);
        return lesson.run();
    } catch (const mishen::SdlError& error) {
        std::fprintf(stderr, "mishen: %s\n", error.what());
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "mishen: internal error: %s\n", error.what());
        return 1;
    }
}
