// One run of the lesson: the display, the lesson's context, the problem and
// the demonstration that live as long as the program, stepped by the
// platform's frame loop; and the table of the lesson's screens. The desktop
// window, the browser page, the renderer, the tests and the benchmarks all
// start the lesson here.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "demo/Demonstration.h"
#include "display/Display.h"
#include "problem/Variant.h"
#include "screens/SelfCheck.h"
#include "shell/Shell.h"
#include "system/FrameLoop.h"
#include "system/LessonContext.h"
#include "texts/Texts.h"

namespace mishen {

class Lesson;

// The screens a lesson can be entered at on their own (the renderer's pictures).
enum class LessonScreen {
    title,
    menu,
    fullStatement,
    shortStatement,
    solution,
    demonstration,
    exitConfirmation,
    problemData,
    selfCheck
};

// One screen of the lesson: what names it, where the main menu offers it, and
// how it runs. The menu, Lesson::startScreen and the renderer all read the one
// table of them, lessonScreens().
struct LessonScreenEntry {
    LessonScreen screen;
    // Its name on the renderer's command line.
    std::string_view name;
    // The main menu's text row of its entry, and the entry's text; 0 and
    // none for the screens the menu does not offer.
    int menuRow;
    std::optional<Message> menuText;
    // Runs it as the menu enters it (the title screen as the program start
    // does, on into the menu) until it hands back.
    Task<ScreenEnd> (*run)(Lesson& lesson);
};

// Every screen, the menu's entries in the menu's order, top to bottom.
std::span<const LessonScreenEntry> lessonScreens();

class Lesson : public SteppedProgram {
public:
    explicit Lesson(PlatformServices& services);
    Lesson(const Lesson&) = delete;
    Lesson& operator=(const Lesson&) = delete;

    // --- SteppedProgram: the program from its start (the title screen) to its
    // end, status 0 after "Да!", 1 after a programming error has been shown.
    StepResult step(double lessonNow) override;
    KeyQueue& keys() override { return context_.keys(); }
    const Display& display() const override { return display_; }

    // Steps one screen as its entry in lessonScreens() runs it, instead of
    // the whole program (before the first step).
    void startScreen(LessonScreen screen);

    Display& display() { return display_; }
    LessonContext& context() { return context_; }
    Demonstration& demonstration() { return demonstration_; }
    // The problem every screen shows: the lesson's own data unless set here
    // (from the command line or the page) or on the data screen.
    const ProblemChoice& problem() const { return problem_; }
    // A new problem starts a new self-check sheet.
    void setProblem(const ProblemChoice& problem);
    // The pupil's answers on «ПРОВЕРЬ СЕБЯ», kept from one visit to the next.
    SelfCheckSheet& selfCheckSheet() { return selfCheck_; }
    // The message of the programming error that stopped the program; empty
    // while none has.
    const std::string& stopMessage() const { return stopMessage_; }

private:
    void nameProblem();
    void start(Task<int> program);

    Display display_;
    LessonContext context_;
    Demonstration demonstration_;
    ProblemChoice problem_;
    std::size_t namedIn_ = 0;  // the language the problem was last named in
    SelfCheckSheet selfCheck_;
    Task<int> program_;
    std::string stopMessage_;
};

}  // namespace mishen
