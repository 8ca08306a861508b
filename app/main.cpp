// The program's entry: options, the window, and the start of the lesson.
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "platform/present/IconImage.h"
#include "platform/sdl/SdlPlatform.h"
#include "problem/AnswerSheet.h"
#include "problem/ProblemOptions.h"
#include "shell/Lesson.h"

namespace {

// The window's icon: large enough for a window manager's task switcher.
constexpr int windowIconSize = 64;

constexpr const char* usageLine =
    "usage: mishen [--fullscreen] [--scale=integer] [--variant N | --problem h=…,L=…,v0=…[,g=…]]\n"
    "       mishen --answers FIRST-LAST [--csv] | --help | --version";

void printHelp() {
    std::printf(
        "%s\n"
        "\n"
        "A school physics lesson: shooting from a stationary gun at a target\n"
        "falling with acceleration. 640 x 480 pixels, 16 colours.\n"
        "\n"
        "Keys:\n"
        "  Up, Down (keypad 8, 2)  move the arrow in the menus; aim the gun\n"
        "  Enter                   choose; leave a problem screen; fire\n"
        "  Esc                     leave the demonstration\n"
        "  F3                      in the demonstration: the problem's own scale and back\n"
        "  Shift+Up, Shift+Down    there, aim by a tenth of a degree\n"
        "After a click or a touch in the window Up, Down, Enter and Esc are shown\n"
        "beside the picture, for a mouse, a touch screen or a whiteboard.\n"
        "\n"
        "Classroom keys (anywhere; they never reach the lesson):\n"
        "  Space, Pause            pause and resume; while paused other keys are dropped\n"
        "  - (keypad -)            slow motion: half the speed, down to 1/8\n"
        "  + or = (keypad +)       back towards normal speed\n"
        "  F11, Alt+Enter          full screen on and off\n"
        "  F12, Print Screen       save the picture as a PNG in the pictures folder\n"
        "                          (XDG_PICTURES_DIR, else ~/Pictures, else the home folder)\n"
        "  F2 (in the main menu)   the data screen: the problem's h, L, V0 and g\n"
        "\n"
        "Options:\n"
        "  --fullscreen       start in desktop full screen\n"
        "  --scale=integer    scale the picture by whole numbers only, with black\n"
        "                     borders (by default it fills the window, sharply)\n"
        "  --variant N        the screens show variant N (1 to 999) of the problem\n"
        "  --problem h=2000,L=3000,v0=250[,g=9.8]\n"
        "                     the screens show this problem: h and L in m (100 to 9990),\n"
        "                     v0 in m/s (10 to 990), g in m/s^2 (1.0 to 25.0, 9.8 if left out)\n"
        "  --answers 1-30     print the answer sheet of variants 1 to 30 and exit\n"
        "  --csv              with --answers: as CSV\n"
        "  --help             show this help and exit\n"
        "  --version          show the version and exit\n"
        "\n"
        "Closing the window ends the program.\n",
        usageLine);
}

// Writes what --help or --version prints; false when it could not be written
// (a closed or full standard output).
bool printed(void (*print)()) {
    print();
    const bool written = std::fflush(stdout) == 0 && !std::ferror(stdout);
    return std::fclose(stdout) == 0 && written;
}

void printVersion() { std::printf("mishen %s\n", MISHEN_VERSION); }

}  // namespace

int main(int argc, char** argv) {
    // Every argument is read before any is acted on: one that is not known
    // fails the run wherever it stands.
    bool help = false, version = false;
    mishen::SdlOptions options;
    mishen::ProblemOptions problemOptions;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        std::string problemError;
        if (const int taken = mishen::parseProblemOption(argc, argv, i, problemOptions, problemError);
            taken > 0) {
            if (!problemError.empty()) {
                std::fprintf(stderr, "mishen: %s\n", problemError.c_str());
                return 2;
            }
            i += taken - 1;
        } else if (argument == "--help") {
            help = true;
        } else if (argument == "--version") {
            version = true;
        } else if (argument == "--fullscreen") {
            options.fullscreen = true;
        } else if (argument == "--scale=integer") {
            options.wholeFactorsOnly = true;
        } else if (argument == "--scale=fill") {
            options.wholeFactorsOnly = false;
        } else {
            std::fprintf(stderr, "mishen: unknown argument '%s'; %s\n", argv[i], usageLine);
            return 2;
        }
    }
    if (const std::string error = mishen::problemOptionsError(problemOptions); !error.empty()) {
        std::fprintf(stderr, "mishen: %s\n", error.c_str());
        return 2;
    }
    if (help || version) {
        if (printed(help ? printHelp : printVersion)) return 0;
        std::fprintf(stderr, "mishen: cannot write to standard output\n");
        return 1;
    }
    if (problemOptions.answers) {
        const auto& o = problemOptions;
        const std::string sheet = o.csv ? mishen::answerCsv(o.answersFirst, o.answersLast)
                                        : mishen::answerTable(o.answersFirst, o.answersLast);
        const bool written = std::fputs(sheet.c_str(), stdout) >= 0;
        if (std::fclose(stdout) == 0 && written) return 0;
        std::fprintf(stderr, "mishen: cannot write to standard output\n");
        return 1;
    }

    try {
        options.icon = {windowIconSize, mishen::iconPixels(windowIconSize)};
        mishen::SdlPlatform platform(options);
        mishen::Lesson lesson(platform);
        lesson.setProblem(problemOptions.choice);
        return lesson.run();
    } catch (const mishen::SdlError& error) {
        std::fprintf(stderr, "mishen: %s\n", error.what());
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "mishen: internal error: %s\n", error.what());
        return 1;
    }
}
