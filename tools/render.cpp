// mishen_render: runs one screen on the headless platform with scripted keys
// and writes the picture it shows while it waits as a PNG, in the exact
// palette colours (each 6-bit component as v * 255 / 63).
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "display/Display.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/png/PngWriter.h"
#include "shell/CommandLine.h"
#include "shell/Lesson.h"
#include "texts/Texts.h"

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
    std::fprintf(to, "%s\n  SCREEN:", usageLine(Reader::renderer).c_str());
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

// A refused command line: one line saying why, then the usage.
int refuse(const std::string& why) {
    std::fprintf(stderr, "mishen_render: %s\n", why.c_str());
    printUsage(stderr);
    return 2;
}

// The headless platform, with a hook for the first wait of a second or more:
// the title screen's quiet wait after its stars.
class RenderPlatform : public HeadlessPlatform {
public:
    std::function<void()> onLongWait;

    void wait(double untilReal) override {
        if (untilReal - now() >= 1.0 && onLongWait) std::exchange(onLongWait, nullptr)();
        HeadlessPlatform::wait(untilReal);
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

    bool captured = false;

    // Writes the picture and ends the run.
    void capture() {
        if (!writePng(out, lesson.display())) {
            std::fprintf(stderr, "mishen_render: cannot write %s\n", out);
            std::exit(1);
        }
        captured = true;
        platform.stop();
    }

    // Runs the screen; true when its picture was written.
    bool render(LessonScreen screen, double demoSeconds) {
        const auto shoot = [this] { capture(); };
        switch (momentOf(screen)) {
            case Moment::firstKeyWait: platform.then(shoot); break;
            case Moment::firstLongWait: platform.onLongWait = shoot; break;
            case Moment::atSeconds: platform.after(demoSeconds).then(shoot); break;
        }
        lesson.startScreen(screen);
        const FramesEnd end = platform.run(lesson);
        if (captured) return true;
        if (!lesson.stopMessage().empty())
            std::fprintf(stderr, "mishen_render: the screen stopped: %s\n", lesson.stopMessage().c_str());
        else if (!end.closed)
            std::fprintf(stderr, "mishen_render: the program ended before the screen waited\n");
        else
            std::fprintf(stderr, "mishen_render: the program kept waiting after its script ran out\n");
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    const ParsedCommandLine commandLine =
        parseCommandLine(Reader::renderer, commandLineArguments(argc, argv));
    if (!commandLine.valid()) return refuse(commandLine.error);
    const CommandLineOptions& chosen = commandLine.options;
    if (chosen.help) {
        printUsage(stdout);
        return 0;
    }
    // Russian unless --lang asks for another: a picture never depends on the locale.
    const LanguageChoice language = chooseLanguage(chosen.language, "");
    if (!language.note.empty())
        std::fprintf(stderr, "mishen_render: %s\n", printableText(language.note).c_str());
    setLanguage(language.language);
    const LessonScreenEntry* choice = findScreen(chosen.positional[0]);
    if (!choice) return refuse("no screen '" + printableText(chosen.positional[0]) + "'");
    try {
        Renderer renderer(chosen.positional[1].c_str());
        renderer.lesson.setProblem(chosen.problem.choice);
        return renderer.render(choice->screen, chosen.momentSeconds) ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mishen_render: %s\n", e.what());
    }
    return 1;
}
