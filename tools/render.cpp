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
#include "platform/headless/HeadlessPlatform.h"
#include "platform/png/PngWriter.h"
#include "problem/ProblemOptions.h"
#include "shell/Lesson.h"
#include "system/ProgramStop.h"

namespace {

using namespace mishen;

// How a screen's picture is taken: at its first wait for a key, at its first
// wait of a second or more (the title screen's quiet wait after its stars), or
// at a chosen moment of the demonstration's run.
enum class Moment { firstKeyWait, firstLongWait, atSeconds };

Moment momentOf(LessonScreen screen) {
    switch (screen) {
        case LessonScreen::title: return Moment::firstLongWait;
        case LessonScreen::demonstration: return Moment::atSeconds;
        default: return Moment::firstKeyWait;
    }
}

const LessonScreenEntry* findScreen(std::string_view name) {
    for (const LessonScreenEntry& entry : lessonScreens())
        if (entry.name == name) return &entry;
    return nullptr;
}

void printUsage(std::FILE* to) {
    std::fputs(
        "usage: mishen_render SCREEN OUT.png [--at SECONDS] [--variant N | --problem h=…,L=…,v0=…[,g=…]]\n"
        "  SCREEN:",
        to);
    const char* separator = " ";
    for (const LessonScreenEntry& entry : lessonScreens()) {
        std::fprintf(to, "%s%.*s", separator, static_cast<int>(entry.name.size()), entry.name.data());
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
    bool render(LessonScreen screen, double demoSeconds) {
        const auto shoot = [this] { capture(); };
        switch (momentOf(screen)) {
            case Moment::firstKeyWait: platform.then(shoot); break;
            case Moment::firstLongWait: platform.onLongWait = shoot; break;
            case Moment::atSeconds: platform.after(demoSeconds).then(shoot); break;
        }
        try {
            lesson.runScreen(screen);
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
    const LessonScreenEntry* choice = understood ? findScreen(argv[1]) : nullptr;
    if (!choice || problemOptions.answers) {
        printUsage(stderr);
        return 2;
    }
    try {
        Renderer renderer(argv[2]);
        renderer.lesson.setProblem(problemOptions.choice);
        return renderer.render(choice->screen, demoSeconds) ? 0 : 1;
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
