// The mathematical solution: the derivation of the aiming angle with the Greek
// alpha drawn into the blanks the formulas leave for it, the check of whether
// the meeting happens in the air, and the prompt. The numbers come from the
// problem. The formulas stand at their cells in every language; the words
// between them are placed in boxes, wrapped where there are rows to spare.
#include <optional>
#include <string>
#include <string_view>

#include "display/Colours.h"
#include "display/Cp866.h"
#include "display/Display.h"
#include "display/TextBox.h"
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

// A formula: letters, digits and signs, the same in every language but for a
// unit, which makes it a message. `{name}` in a text stands for a number of the
// problem (see fillNumbers); three blanks stand for an alpha, whose upper right
// end is a fixed pixel, 2 to 4 pixels below the top of the row.
struct Formula {
    constexpr Formula(const char* signs) : signs_(signs) {}
    constexpr Formula(Message withUnit) : withUnit_(withUnit) {}
    std::string shown() const { return withUnit_ ? std::string(screenText(*withUnit_)) : cp866(signs_); }

private:
    std::string_view signs_;
    std::optional<Message> withUnit_;
};

struct FormulaRow {
    int row;
    Formula text;
    Anchor alphas[5];
    int alphaCount;
    int column = textColumn;
};

// clang-format off
constexpr FormulaRow formulaRows[] = {
    {10, "Vox=Vo*cos   ", {{165, 146}}, 1},
    {11, "Voy=Vo*sin   ", {{165, 163}}, 1},
    {15, "h-gt^2/2=Voy*t-gt^2/2", {}, 0},
    {16, "h=Voy*t=Vo*sin   *t", {{200, 243}}, 1},
    {17, "S=Vox*t", {}, 0},
    {18, "t=S/(Vo*cos   )", {{174, 275}}, 1},
    {19, "h=Vo*sin   *S/(Vo*cos   )=S*sin   /cos   =S*tg   ",
     {{151, 291}, {258, 291}, {336, 291}, {391, 291}, {456, 291}}, 5},
    {20, "tg   =h/S", {{105, 306}}, 1},
    {21, "tg   ={h}/{L}={tg}", {{105, 324}}, 1},
    {22, "   ={alpha}°", {{88, 339}}, 1},
    {25, Message::solutionShellTimeFormula, {{413, 387}}, 1, 39},
};
// clang-format on

// The words: each in a box from column 10 to the screen's edge, but for the
// shell's time, whose words end before its formula (column 39). The verdict
// and what follows it flow on into the rows left blank above the prompt.
constexpr int wordsWidth = textColumns - textColumn + 1;
constexpr int lastWordsRow = 29;

struct WordsRow {
    Message words;
    Shown shown;
    TextBox box;
    bool followsAbove = false;  // from the row after the words shown before it
};

// clang-format off
constexpr WordsRow wordsRows[] = {
    {Message::solutionBomb, Shown::always, {12, textColumn, wordsWidth, 1}},
    {Message::solutionShell, Shown::always, {13, textColumn, wordsWidth, 1}},
    {Message::solutionMeeting, Shown::always, {14, textColumn, wordsWidth, 1}},
    {Message::solutionCheck, Shown::always, {24, textColumn, wordsWidth, 1}},
    {Message::solutionShellTime, Shown::always, {25, textColumn, 28, 1}},
    {Message::solutionMeets, Shown::whenMeeting, {26, textColumn, wordsWidth, lastWordsRow - 25}},
    {Message::solutionMisses, Shown::whenMissing, {26, textColumn, wordsWidth, lastWordsRow - 25}},
    {Message::solutionLeastSpeed, Shown::whenMissing, {27, textColumn, wordsWidth, lastWordsRow - 26}, true},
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
    for (const FormulaRow& row : formulaRows) {
        display.setTextPosition(row.row, row.column);
        display.printText(fillNumbers(row.text.shown(), problem, answer), true);
    }
    int nextRow = 1;
    for (const WordsRow& row : wordsRows) {
        if (!rowShown(row.shown, answer.meetsInAir)) continue;
        TextBox box = row.box;
        if (row.followsAbove) {
            box.row = nextRow;
            box.rows = lastWordsRow - nextRow + 1;
        }
        nextRow = box.row + printInBox(display, fillNumbers(screenText(row.words), problem, answer), box);
    }

    // After the texts, so the opaque text cells cannot cut them; in row order.
    for (const FormulaRow& row : formulaRows)
        for (int i = 0; i < row.alphaCount; ++i)
            placeSymbol(display, alphaSymbol, row.alphas[i].x, row.alphas[i].y, white);

    // On row 30 the line break scrolls everything above up by one text row.
    co_await promptAndWaitForEnter(display, context, 30);
}

}  // namespace mishen
