// One run of the lesson over a platform, as a whole program or one screen,
// and the table of its screens.
#include "shell/Lesson.h"

#include "demo/Demonstration.h"
#include "display/Colours.h"
#include "screens/Screens.h"
#include "shell/Shell.h"
#include "system/ProgramStop.h"

namespace mishen {
namespace {

constexpr LessonScreenEntry screenTable[] = {
    {LessonScreen::title, "title", 0, "", showTitleScreen},
    {LessonScreen::menu, "menu", 0, "", runMainMenu},
    {LessonScreen::fullStatement, "full", 10, "Полное условие",
     [](Display& d, Keyboard& k, Demonstration&, ProblemChoice& p) { showFullStatement(d, k, p.problem); }},
    {LessonScreen::shortStatement, "short", 12, "Краткое условие",
     [](Display& d, Keyboard& k, Demonstration&, ProblemChoice& p) { showShortStatement(d, k, p.problem); }},
    {LessonScreen::solution, "solution", 14, "Мат. решение",
     [](Display& d, Keyboard& k, Demonstration&, ProblemChoice& p) { showSolution(d, k, p.problem); }},
    {LessonScreen::demonstration, "demo", 16, "Демонстрация",
     [](Display&, Keyboard&, Demonstration& demonstration, ProblemChoice& p) {
         demonstration.run(p.problem);
     }},
    {LessonScreen::exitConfirmation, "exit", 18, "Выход",
     [](Display& d, Keyboard& k, Demonstration&, ProblemChoice&) { confirmExit(d, k); }},
    // Opened with F2 from the main menu, not one of its entries.
    {LessonScreen::problemData, "data", 0, "", changeProblem},
};

}  // namespace

std::span<const LessonScreenEntry> lessonScreens() { return screenTable; }

Lesson::Lesson(Platform& platform) : keyboard_(display_, platform), demonstration_(display_, keyboard_) {}

void Lesson::setProblem(const ProblemChoice& problem) {
    problem_ = problem;
    keyboard_.nameProblem(choiceName(problem_), choiceTag(problem_));
}

int Lesson::run() { return runProgram(display_, keyboard_, demonstration_, problem_); }

void Lesson::runScreen(LessonScreen screen) {
    for (const LessonScreenEntry& entry : screenTable)
        if (entry.screen == screen) return entry.run(display_, keyboard_, demonstration_, problem_);
}

void startProgram(Display& display, Keyboard& keyboard, Demonstration& demonstration,
                  ProblemChoice& problem) {
    showTitleScreen(display, keyboard, demonstration, problem);
}

int runProgram(Display& display, Keyboard& keyboard, Demonstration& demonstration, ProblemChoice& problem) {
    try {
        startProgram(display, keyboard, demonstration, problem);
    } catch (const ProgramEnd& end) {
        return end.status;
    } catch (const ProgramStop& stop) {
        try {
            showStopMessage(display, keyboard, stop.what());
        } catch (const ProgramEnd&) {
            // Closed during the message: the run still failed.
        }
        return 1;
    }
}

void showStopMessage(Display& display, Keyboard& keyboard, const char* message) {
    // The stop may come before the graphics mode or inside a viewport; the
    // message must be readable whatever state the fault left behind.
    display.setGraphicsMode();
    display.resetViewport();
    display.setTextColor(white);
    // Printed on the last row of the text window, the line break scrolls the
    // message up one row and leaves the row below free for the prompt.
    display.setTextPosition(textRows - 1, 1);
    display.printText(message, true);
    display.printText("Hit any key to return to system", false);
    keyboard.waitKey();
}

}  // namespace mishen
