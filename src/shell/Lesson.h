// One run of the lesson: the display, the keyboard, the problem and the
// demonstration that live as long as the program, over the platform that
// shows them; and the table of the lesson's screens. The desktop window, the
// browser page, the renderer, the tests and the benchmarks all start the
// lesson here.
#pragma once

#include <span>
#include <string_view>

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
    demonstration,
    exitConfirmation,
    problemData
};

// One screen of the lesson: what names it, where the main menu offers it, and
// how it runs. The menu, Lesson::runScreen and the renderer all read the one
// table of them, lessonScreens().
struct LessonScreenEntry {
    LessonScreen screen;
    // Its name on the renderer's command line.
    std::string_view name;
    // The main menu's text row of its entry, and the entry's text (UTF-8);
    // 0 and empty for the screens the menu does not offer.
    int menuRow;
    std::string_view menuText;
    // Runs it as the menu enters it (the title screen as the program start
    // does) until it returns; the title screen and the menu return only by
    // throwing, as in the whole program.
    void (*run)(Display& display, Keyboard& keyboard, Demonstration& demonstration, ProblemChoice& problem);
};

// Every screen, the menu's entries in the menu's order, top to bottom.
std::span<const LessonScreenEntry> lessonScreens();

class Lesson {
public:
    explicit Lesson(Platform& platform);
    Lesson(const Lesson&) = delete;
    Lesson& operator=(const Lesson&) = delete;

    // The program from its start to its end: the exit status (0 after "Да!" or
    // a closed window, 1 after a programming error has been shown).
    int run();
    // One screen as its entry in lessonScreens() runs it.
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
