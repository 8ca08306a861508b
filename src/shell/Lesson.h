// One run of the lesson: the display, the keyboard and the demonstration
// that live as long as the program, over the platform that shows them.
// The desktop window, the browser page, the renderer, the tests and the
// benchmarks all start the lesson here.
#pragma once

#include "demo/Demonstration.h"
#include "display/Display.h"
#include "display/Keyboard.h"
#include "problem/Variant.h"

namespace mishen {

class Platform;

// The screens a lesson can be entered at on their own (the renderer's pictures).
enum class LessonScreen {
    title,
    menu,
    fullStatement,
    shortStatement,
    solution,
    exitConfirmation,
    demonstration,
    problemData
};

class Lesson {
public:
    explicit Lesson(Platform& platform);
    Lesson(const Lesson&) = delete;
    Lesson& operator=(const Lesson&) = delete;

    // The program from its start to its end: the exit status (0 after "Да!" or
    // a closed window, 1 after a programming error has been shown).
    int run();
    // One screen as the menu enters it (the title screen as the program start
    // does), until it returns. The title screen and the menu return only by
    // throwing, as in the whole program.
    void runScreen(LessonScreen screen);

    Display& display() { return display_; }
    Keyboard& keyboard() { return keyboard_; }
    Demonstration& demonstration() { return demonstration_; }
    // The problem every screen shows: the lesson's own data unless set here
    // (from the command line or the page) or on the data screen.
    const ProblemChoice& problem() const { return problem_; }
    void setProblem(const ProblemChoice& problem);

private:
    Display display_;
    Keyboard keyboard_;
    Demonstration demonstration_;
    ProblemChoice problem_;
};

}  // namespace mishen
