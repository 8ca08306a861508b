// The mathematical solution: the derivation of the aiming angle with the Greek
// alpha drawn into the blanks the texts leave for it, the check of whether the
// meeting happens in the air, and the prompt. The numbers come from the problem.
#include <optional>
#include <string>
#include <string_view>

#include "display/Colours.h"
#include "display/Cp866.h"
#include "display/Display.h"
#include "problem/Problem.h"
#include "screens/ReturnPrompt.h"
#include "screens/Screens.h"
#include "system/LessonContext.h"
#include "texts/Texts.h"

namespace mishen {
namespace {

constexpr int textColumn = 10;

struct Anchor {
    int x, y;
};

// Which verdict of the check a row belongs to.
enum class Shown { always, whenMeeting, whenMissing };

// One row of the screen. `{name}` in a text stands for a number of the
// problem (see fillNumbers); three blanks stand for an alpha, whose upper right
// end is a fixed pixel, 2 to 4 pixels below the top of the row.
// A row is a formula (no words: letters, digits and signs) or a message.
struct RowText {
    constexpr RowText(const char* formula) : formula_(formula) {}
    constexpr RowText(Message words) : words_(words) {}
    std::string shown() const { return words_ ? std::string(screenText(*words_)) : cp866(formula_); }

private:
    std::string_view formula_;
    std::optional<Message> words_;
};

struct SolutionRow {
    int row;
    RowText text;
    Shown shown;
    Anchor alphas[5];
    int alphaCount;
};

// clang-format off
constexpr SolutionRow solutionRows[] = {
    {10, "Vox=Vo*cos   ", Shown::always, {{165, 146}}, 1},
    {11, "Voy=Vo*sin   ", Shown::always, {{165, 163}}, 1},
    {12, Message::solutionBomb, Shown::always, {}, 0},
    {13, Message::solutionShell, Shown::always, {}, 0},
    {14, Message::solutionMeeting, Shown::always, {}, 0},
    {15, "h-gt^2/2=Voy*t-gt^2/2", Shown::always, {}, 0},
    {16, "h=Voy*t=Vo*sin   *t", Shown::always, {{200, 243}}, 1},
    {17, "S=Vox*t", Shown::always, {}, 0},
    {18, "t=S/(Vo*cos   )", Shown::always, {{174, 275}}, 1},
    {19, "h=Vo*sin   *S/(Vo*cos   )=S*sin   /cos   =S*tg   ", Shown::always,
     {{151, 291}, {258, 291}, {336, 291}, {391, 291}, {456, 291}}, 5},
    {20, "tg   =h/S", Shown::always, {{105, 306}}, 1},
    {21, "tg   ={h}/{L}={tg}", Shown::always, {{105, 324}}, 1},
    {22, "   ={alpha}°", Shown::always, {{88, 339}}, 1},
    {24, Message::solutionCheck, Shown::always, {}, 0},
    {25, Message::solutionShellTime, Shown::always, {{413, 387}}, 1},
    {26, Message::solutionMeets, Shown::whenMeeting, {}, 0},
    {26, Message::solutionMisses, Shown::whenMissing, {}, 0},
    {27, Message::solutionLeastSpeed, Shown::whenMissing, {}, 0},
};
// clang-format on

// Each `{name}` of the text replaced by the problem's number, rounded as the
// screen prints it.
std::string fillNumbers(std::string_view text, const Problem& problem, const ProblemAnswer& answer) {
    return filled(text,
                  {
                      {"h", std::to_string(problem.height)},
                      {"L", std::to_string(problem.distance)},
                      {"v0", std::to_string(problem.shellSpeed)},
                      {"g", localNumber(formatFieldValue(ProblemField::gravity, problem.gravityTenths))},
                      {"tg", localNumber(formatFixed(answer.tanAlpha, 2))},
                      {"alpha", std::to_string(wholeDegrees(answer.alphaDegrees))},
                      {"t1", localNumber(formatFixed(answer.bombFallTime, 1))},
                      {"t2", localNumber(formatFixed(answer.shellTime, 1))},
                      {"meet", formatFixed(answer.meetHeight, 0)},
                      {"least", localNumber(formatFixed(answer.leastShellSpeed, 1))},
                  });
}

bool rowShown(Shown shown, bool meets) {
    switch (shown) {
        case Shown::always: return true;
        case Shown::whenMeeting: return meets;
        case Shown::whenMissing: return !meets;
    }
    return false;
}

}  // namespace

Task<> showSolution(Display& display, LessonContext& context) {
    return showSolution(display, context, lessonProblem);
}

Task<> showSolution(Display& display, LessonContext& context, const Problem& problem) {
    display.clearScreen();
    display.setGraphicsMode();

    const ProblemAnswer answer = solve(problem);
    for (const SolutionRow& row : solutionRows) {
        if (!rowShown(row.shown, answer.meetsInAir)) continue;
        display.setTextPosition(row.row, textColumn);
        display.printText(fillNumbers(row.text.shown(), problem, answer), true);
    }

    // After the texts, so the opaque text cells cannot cut them; in row order.
    for (const SolutionRow& row : solutionRows) {
        if (!rowShown(row.shown, answer.meetsInAir)) continue;
        for (int i = 0; i < row.alphaCount; ++i)
            placeSymbol(display, alphaSymbol, row.alphas[i].x, row.alphas[i].y, white);
    }

    // On row 30 the line break scrolls everything above up by one text row.
    co_await promptAndWaitForEnter(display, context, 30);
}

}  // namespace mishen
