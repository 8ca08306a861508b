// One run of the lesson over a platform, as a whole program or one screen,
// and the table of its screens.
#include "shell/Lesson.h"

#include <utility>

#include "display/Colours.h"
#include "screens/Screens.h"
#include "system/ProgramStop.h"
#include "texts/Texts.h"

namespace mishen {
namespace {

// The problem screens hand back to the menu.
template <Task<> (*show)(Display&, LessonContext&, const Problem&)>
Task<ScreenEnd> problemScreen(Lesson& lesson) {
    co_await show(lesson.display(), lesson.context(), lesson.problem().problem);
    co_return ScreenEnd::back;
}

Task<ScreenEnd> titleThenMenu(Lesson& lesson) {
    co_await showTitleScreen(lesson.display(), lesson.context());
    const ScreenEnd end = co_await runMainMenu(lesson);
    co_return end;
}

Task<ScreenEnd> demonstrationScreen(Lesson& lesson) {
    co_await lesson.demonstration().run(lesson.problem().problem);
    co_return ScreenEnd::back;
}

Task<ScreenEnd> exitScreen(Lesson& lesson) {
    const bool yes = co_await confirmExit(lesson.display(), lesson.context());
    co_return yes ? ScreenEnd::programEnds : ScreenEnd::back;
}

Task<ScreenEnd> dataScreen(Lesson& lesson) {
    co_await changeProblem(lesson);
    co_return ScreenEnd::back;
}

Task<ScreenEnd> selfCheckScreen(Lesson& lesson) {
    co_await checkSelf(lesson);
    co_return ScreenEnd::back;
}

constexpr LessonScreenEntry screenTable[] = {
    {LessonScreen::title, "title", 0, {}, titleThenMenu},
    {LessonScreen::menu, "menu", 0, {}, runMainMenu},
    {LessonScreen::fullStatement, "full", 10, Message::menuFullStatement, problemScreen<showFullStatement>},
    {LessonScreen::shortStatement, "short", 12, Message::menuShortStatement,
     problemScreen<showShortStatement>},
    {LessonScreen::solution, "solution", 14, Message::menuSolution, problemScreen<showSolution>},
    {LessonScreen::demonstration, "demo", 16, Message::menuDemonstration, demonstrationScreen},
    {LessonScreen::exitConfirmation, "exit", 18, Message::menuExit, exitScreen},
    // Opened with F2 from the main menu, not one of its entries.
    {LessonScreen::problemData, "data", 0, {}, dataScreen},
    // Opened with F4 from the main menu.
    {LessonScreen::selfCheck, "check", 0, {}, selfCheckScreen},
};

Task<int> screenProgram(Lesson& lesson, const LessonScreenEntry& entry) {
    co_await entry.run(lesson);
    co_return 0;
}

}  // namespace

std::span<const LessonScreenEntry> lessonScreens() { return screenTable; }

Lesson::Lesson(PlatformServices& services) : context_(services), demonstration_(display_, context_) {}

void Lesson::setProblem(const ProblemChoice& problem) {
    if (!(problem == problem_)) selfCheck_ = {};
    problem_ = problem;
    nameProblem();
}

void Lesson::nameProblem() {
    namedIn_ = currentLanguage();
    context_.nameProblem(choiceName(problem_), choiceTag(problem_));
}

void Lesson::start(Task<int> program) {
    context_.forget();
    program_ = std::move(program);
    context_.start(program_);
}

void Lesson::startScreen(LessonScreen screen) {
    for (const LessonScreenEntry& entry : screenTable)
        if (entry.screen == screen) start(screenProgram(*this, entry));
}

StepResult Lesson::step(double lessonNow) {
    if (!program_.valid()) start(runProgram(*this));
    StepResult result = context_.step(lessonNow);
    // A language chosen on the title screen or in the menu (F6) names the problem anew.
    if (namedIn_ != currentLanguage()) nameProblem();
    if (!result.done) return result;
    try {
        result.status = program_.result();
    } catch (const ProgramStop& stop) {
        // A fault while its message is shown ends the program as it stands.
        result.status = 1;
        if (!stopMessage_.empty()) return result;
        stopMessage_ = stop.what();
        start(showStopMessage(display_, context_, stopMessage_));
        return step(lessonNow);
    }
    return result;
}

Task<int> runProgram(Lesson& lesson) {
    co_await showTitleScreen(lesson.display(), lesson.context());
    co_await runMainMenu(lesson);
    co_return 0;
}

Task<int> showStopMessage(Display& display, LessonContext& context, std::string message) {
    // The stop may come before the graphics mode or inside a viewport; the
    // message must be readable whatever state the fault left behind.
    display.setGraphicsMode();
    display.resetViewport();
    display.setTextColor(white);
    // Printed on the last row of the text window, the line break scrolls the
    // message up one row and leaves the row below free for the prompt.
    display.setTextPosition(textRows - 1, 1);
    display.printText(message, true);
    display.printText(screenText(Message::stopPrompt), false);
    co_await context.key();
    co_return 1;
}

}  // namespace mishen
