// One run of the lesson over a platform, as a whole program or one screen.
#include "shell/Lesson.h"

#include "demo/Demonstration.h"
#include "screens/Screens.h"
#include "shell/Shell.h"

namespace mishen {

Lesson::Lesson(Platform& platform) : keyboard_(display_, platform), demonstration_(display_, keyboard_) {}

void Lesson::setProblem(const ProblemChoice& problem) {
    problem_ = problem;
    keyboard_.nameProblem(choiceName(problem_), choiceTag(problem_));
}

int Lesson::run() { return runProgram(display_, keyboard_, demonstration_, problem_); }

void Lesson::runScreen(LessonScreen screen) {
    switch (screen) {
        case LessonScreen::title: showTitleScreen(display_, keyboard_, demonstration_, problem_);
        case LessonScreen::menu: runMainMenu(display_, keyboard_, demonstration_, problem_);
        case LessonScreen::fullStatement: showFullStatement(display_, keyboard_, problem_.problem); return;
        case LessonScreen::shortStatement: showShortStatement(display_, keyboard_, problem_.problem); return;
        case LessonScreen::solution: showSolution(display_, keyboard_, problem_.problem); return;
        case LessonScreen::exitConfirmation: confirmExit(display_, keyboard_); return;
        case LessonScreen::demonstration: demonstration_.run(problem_.problem); return;
        case LessonScreen::problemData: {
            Problem typed = problem_.problem;
            if (editProblem(display_, keyboard_, typed) && typed != problem_.problem) setProblem({typed, 0});
            return;
        }
    }
}

}  // namespace mishen
