// The program's entry: options, the window, and the start of the lesson.
#include <csignal>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "HeldBackErrors.h"
#include "platform/present/IconImage.h"
#include "platform/sdl/SdlPlatform.h"
#include "problem/AnswerSheet.h"
#include "problem/ProblemOptions.h"
#include "shell/CommandLine.h"
#include "shell/Lesson.h"

namespace {

// The window's icon: large enough for a window manager's task switcher.
constexpr int windowIconSize = 64;

// The lesson's options from their table, and the problem's beside them.
std::string usage() {
    return mishen::usageLine() +
           " [--variant N | --problem h=…,L=…,v0=…[,g=…]]\n"
           "       mishen --answers FIRST-LAST [--csv]";
}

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
        "  Left, Right             there, the shell's speed V0 by 5 m/s (Shift: 1 m/s)\n"
        "  digits, Enter           there, type an angle; Enter sets it, the next fires\n"
        "  F2 (in the main menu)   the data screen: the problem's h, L, V0 and g\n"
        "\n"
        "Classroom keys (anywhere; they never reach the lesson):\n"
        "  Space, Pause            pause and resume; while paused other keys are dropped\n"
        "  . (keypad Del)          while paused: one step of the lesson (1/60 s), paused again\n"
        "  - (keypad -)            slow motion: half the speed, down to 1/8\n"
        "  + or = (keypad +)       twice the speed, up to 8 times\n"
        "  F11, Alt+Enter          full screen on and off\n"
        "  F12, Print Screen       save the picture as a PNG in the pictures folder\n"
        "                          (XDG_PICTURES_DIR, else ~/Pictures, else the home folder)\n"
        "  F1                      every key, over the picture, until any key or a touch\n"
        "A plate beside the picture (or over its corner) shows a pause or a speed.\n"
        "After a click or a touch in the window its keys are shown beside the\n"
        "picture, for a mouse, a touch screen or a whiteboard: Up, Down, Enter,\n"
        "Esc, F3 (Масштаб), F2 (Задача), Пауза, Шаг, Медленнее, Быстрее,\n"
        "Во весь экран, Снимок and Клавиши (F1).\n"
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
        usage().c_str());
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
#ifdef SIGPIPE
    // A closed pipe on standard output or standard error is a failed write,
    // reported where it matters, never the end of a lesson in progress.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    // Every argument is read before any is acted on. The problem's options
    // (which may take their value as the next argument) are taken out first;
    // the rest must all be the lesson's own.
    mishen::ProblemOptions problemOptions;
    std::vector<std::string_view> arguments;
    for (int i = 1; i < argc; ++i) {
        std::string problemError;
        const int taken = mishen::parseProblemOption(argc, argv, i, problemOptions, problemError);
        if (taken == 0) {
            arguments.emplace_back(argv[i]);
            continue;
        }
        if (!problemError.empty()) {
            std::fprintf(stderr, "mishen: %s\n", mishen::printableArgument(problemError).c_str());
            return 2;
        }
        i += taken - 1;
    }
    const mishen::ParsedCommandLine commandLine = mishen::parseCommandLine(arguments);
    if (!commandLine.valid) {
        std::fprintf(stderr, "mishen: %s; %s\n", commandLine.error.c_str(), usage().c_str());
        return 2;
    }
    if (const std::string error = mishen::problemOptionsError(problemOptions); !error.empty()) {
        std::fprintf(stderr, "mishen: %s\n", error.c_str());
        return 2;
    }
    const mishen::ProgramOptions& chosen = commandLine.options;
    if (chosen.help || chosen.version) {
        if (printed(chosen.help ? printHelp : printVersion)) return 0;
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

    // Until the window is open, what SDL and the libraries beneath it print
    // waits behind the program's own line.
    mishen::HeldBackErrors heldBack;
    try {
        mishen::SdlOptions options;
        options.fullscreen = chosen.fullscreen;
        options.wholeFactorsOnly = chosen.wholeFactorsOnly;
        options.icon = {windowIconSize, mishen::iconPixels(windowIconSize)};
        mishen::SdlPlatform platform(options);
        heldBack.release();
        mishen::Lesson lesson(platform);
        lesson.setProblem(problemOptions.choice);
        return lesson.run();
    } catch (const mishen::SdlError& error) {
        heldBack.release(std::string("mishen: ") + error.what());
        return 1;
    } catch (const std::exception& error) {
        heldBack.release(std::string("mishen: internal error: ") + error.what());
        return 1;
    }
}
