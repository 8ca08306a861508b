// The full statement of the problem: one text broken into the lines of a
// double brown frame, with V0 drawn into the cells its text leaves for it, and
// the prompt on the bottom row.
#include <string>
#include <string_view>
#include <vector>

#include "display/Colours.h"
#include "display/Display.h"
#include "display/TextBox.h"
#include "figures/Figure.h"
#include "problem/Problem.h"
#include "screens/ReturnPrompt.h"
#include "screens/Screens.h"
#include "system/LessonContext.h"
#include "texts/Texts.h"

namespace mishen {
namespace {

// The frame's inside: 43 cells from column 18, rows 10-19.
constexpr TextBox statementBox{10, 18, 43, 10, Align::left};
constexpr int frameColour = brown;

// The V0 symbol's three cells while the text is broken into lines: a word, so
// that the symbol stays with its "=" and the blanks a break drops are never
// its own. A byte no text has; blanks are printed in its place.
constexpr std::string_view symbolPlace = "\x01\x01\x01";

// A gravity other than the one the statement takes for granted (9.8 m/s^2)
// is said after the last sentence, as the solution writes it.
std::string gravitySentence(const Problem& problem) {
    if (problem.gravityTenths == lessonProblem.gravityTenths) return {};
    return screenText(Message::fullGravity,
                      {{"g", localNumber(formatFieldValue(ProblemField::gravity, problem.gravityTenths))}});
}

struct Segment {
    int x1, y1, x2, y2;
};

// Inner rectangle, then outer, each as four separate lines; 7 pixels apart.
constexpr Segment frameLines[] = {
    {132, 142, 482, 142}, {132, 142, 132, 304}, {132, 304, 482, 304}, {482, 304, 482, 142},
    {125, 135, 489, 135}, {125, 135, 125, 311}, {125, 311, 489, 311}, {489, 311, 489, 135},
};

}  // namespace

Task<> showFullStatement(Display& display, LessonContext& context) {
    return showFullStatement(display, context, lessonProblem);
}

Task<> showFullStatement(Display& display, LessonContext& context, const Problem& problem) {
    // The widest numbers the ranges give and a gravity to say fit the frame's
    // rows in every language (tests/screens/full_statement_test.cpp).
    const std::string text = screenText(Message::fullStatement, {{"h", std::to_string(problem.height)},
                                                                 {"v0", std::to_string(problem.shellSpeed)},
                                                                 {"L", std::to_string(problem.distance)},
                                                                 {"v0Symbol", std::string(symbolPlace)}}) +
                             gravitySentence(problem);
    const std::vector<PlacedLine> lines = layOut(text, statementBox);
    const TextCell symbolCell = cellOf(lines, text.find(symbolPlace));

    // The lines as broken, the symbol's place blank: printed as they are.
    std::string shown;
    for (const PlacedLine& line : lines) shown += (shown.empty() ? "" : "\n") + line.text;
    for (std::size_t at = shown.find(symbolPlace); at != std::string::npos; at = shown.find(symbolPlace, at))
        shown.replace(at, symbolPlace.size(), std::string(symbolPlace.size(), ' '));

    display.clearScreen();
    display.setGraphicsMode();
    printInBox(display, shown, statementBox);

    // The symbol from 2 pixels below the top of its first cell and one left of
    // it, in the blank before: its 22 pixels' width ends within the third cell.
    placeSymbol(display, v0Symbol, (symbolCell.column - 1) * cellWidth - 1,
                (symbolCell.row - 1) * cellHeight + 2, white);

    for (const Segment& s : frameLines)
        display.drawLine(float(s.x1), float(s.y1), float(s.x2), float(s.y2), frameColour);

    // On row 30 the line break scrolls everything above up by one text row.
    co_await promptAndWaitForEnter(display, context, 30);
}

}  // namespace mishen
