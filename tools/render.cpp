// mishen_render: runs one screen on the headless platform with scripted keys
// and writes the picture it shows while it waits as a PNG, in the exact
// palette colours (each 6-bit component as v * 255 / 63).
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <string_view>
#include <utility>

#include "display/Display.h"
#include "display/ProgramStop.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/png/PngWriter.h"
#include "problem/ProblemOptions.h"
#include "shell/Lesson.h"

namespace {

using namespace mishen;

// How a screen's picture is taken: at its first wait for a key, at its first
// wait of a second or more (the title screen's quiet wait after its stars), or
// at a chosen moment of the demonstration's run.
enum class Moment { firstKeyWait, firstLongWait, atSeconds };

struct ScreenChoice {
    std::string_view name;
    LessonScreen screen;
    Moment moment;
};

constexpr ScreenChoice screenChoices[] = {
    {"title", LessonScreen::title, Moment::firstLongWait},
    {"menu", LessonScreen::menu, Moment::firstKeyWait},
    {"full", LessonScreen::fullStatement, Moment::firstKeyWait},
    {"short", LessonScreen::shortStatement, Moment::firstKeyWait},
    {"solution", LessonScreen::solution, Moment::firstKeyWait},
    {"exit", LessonScreen::exitConfirmation, Moment::firstKeyWait},
    {"demo", LessonScreen::demonstration, Moment::atSeconds},
    {"data", LessonScreen::problemData, Moment::firstKeyWait},
};

const ScreenChoice* findScreen(std::string_view name) {
    for (const ScreenChoice& choice : screenChoices)
        if (choice.name == name) return &choice;
    return nullptr;
}

void printUsage(std::FILE* to) {
    std::fputs(
        "usage: mishen_render SCREEN OUT.png [--at SECONDS] [--variant N | --problem h=…,L=…,v0=…[,g=…]]\n"
        "  SCREEN:",
        to);
    const char* separator = " ";
    for (const ScreenChoice& choice : screenChoices) {
        std::fprintf(to, "%s%.*s", separator, int(choice.name.size()), choice.name.data());
        separator = ", ";
    }
    std::fputs(
        "\n  --at SECONDS  for demo: the moment of the run to show (default 24)\n"
        "  --variant, --problem  the problem the screens show, as the program takes them\n",
        to);
}

// Thrown once the picture is written, to leave the screen.
struct Captured {};

// The headless platform, with a hook for the first wait of a second or more:
// the title screen's quiet wait after its stars.
class RenderPlatform : public HeadlessPlatform {
public:
    std::function<void()> onLongWait;

    void wait(double seconds) override {
        if (seconds >= 1.0 && onLongWait) std::exchange(onLongWait, nullptr)();
        HeadlessPlatform::wait(seconds);
    }
};

struct Renderer {
    RenderPlatform platform;
    Lesson lesson{platform};
    const char* out;

    explicit Renderer(const char* path) : out(path) {
        // As the title screen leaves things for the menu (the lesson starts
        // with the state the program start sets).
        lesson.display().setGraphicsMode();
    }

    [[noreturn]] void capture() {
        if (!writePng(out, lesson.display())) {
            std::fprintf(stderr, "mishen_render: cannot write %s\n", out);
            std::exit(1);
        }
        throw Captured{};
    }

    // Runs the screen; true when its picture was written.
    bool render(const ScreenChoice& choice, double demoSeconds) {
        const auto shoot = [this] { capture(); };
        switch (choice.moment) {
            case Moment::firstKeyWait: platform.then(shoot); break;
            case Moment::firstLongWait: platform.onLongWait = shoot; break;
            case Moment::atSeconds: platform.after(demoSeconds).then(shoot); break;
        }
        try {
            lesson.runScreen(choice.screen);
        } catch (const Captured&) {
            return true;
        }
        std::fprintf(stderr, "mishen_render: the screen ended before it waited\n");
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        printUsage(stdout);
        return 0;
    }
    double demoSeconds = 24;
    ProblemOptions problemOptions;
    bool understood = argc >= 3;
    for (int i = 3; understood && i < argc;) {
        std::string error;
        if (std::string_view(argv[i]) == "--at" && i + 1 < argc) {
            char* end = nullptr;
            demoSeconds = std::strtod(argv[i + 1], &end);
            understood = end != argv[i + 1] && *end == '\0' && demoSeconds >= 0 && demoSeconds < 3600;
            i += 2;
        } else if (const int taken = parseProblemOption(argc, argv, i, problemOptions, error); taken > 0) {
            if (!error.empty()) {
                std::fprintf(stderr, "mishen_render: %s\n", error.c_str());
                return 2;
            }
            i += taken;
        } else {
            understood = false;
        }
    }
    const ScreenChoice* choice = understood ? findScreen(argv[1]) : nullptr;
    if (!choice || problemOptions.answers) {
        printUsage(stderr);
        return 2;
    }
    try {
        Renderer renderer(argv[2]);
        renderer.lesson.setProblem(problemOptions.choice);
        return renderer.render(*choice, demoSeconds) ? 0 : 1;
    } catch (const ScriptExhausted& e) {
        std::fprintf(stderr, "mishen_render: %s\n", e.what());
    } catch (const ProgramStop& e) {
        std::fprintf(stderr, "mishen_render: the screen stopped: %s\n", e.what());
    } catch (const ProgramEnd&) {
        std::fprintf(stderr, "mishen_render: the program ended before the screen waited\n");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mishen_render: %s\n", e.what());
    }
    return 1;
}
