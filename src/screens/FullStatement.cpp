// The full statement of the problem: ten lines in a double brown frame, with
// V0 drawn into the gap of line 15, and the prompt on the bottom row.
#include <iterator>
#include <string>
#include <string_view>

#include "display/Colours.h"
#include "display/Display.h"
#include "figures/Figure.h"
#include "problem/Problem.h"
#include "screens/ReturnPrompt.h"
#include "screens/Screens.h"
#include "system/LessonContext.h"
#include "texts/Texts.h"

namespace mishen {
namespace {

constexpr int firstRow = 10;
constexpr int textColumn = 18;
constexpr int frameColour = brown;

// One line of the statement a line, as the screen shows them.
// clang-format off
constexpr Message statementLines[] = {
    Message::fullLine1, Message::fullLine2, Message::fullLine3, Message::fullLine4, Message::fullLine5,
    Message::fullLine6, Message::fullLine7, Message::fullLine8, Message::fullLine9, Message::fullLine10,
};
// clang-format on

// A gravity other than the one the statement takes for granted (9.8 m/s^2)
// is said after the last line, as the solution writes it.
constexpr std::size_t lastLine = 9;  // "воздухе."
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
    std::string lines[std::size(statementLines)];
    // The ranges give no number longer than the lesson's, so a line never grows past its place.
    for (std::size_t i = 0; i < std::size(statementLines); ++i)
        lines[i] = screenText(statementLines[i], {{"h", std::to_string(problem.height)},
                                                  {"v0", std::to_string(problem.shellSpeed)},
                                                  {"L", std::to_string(problem.distance)}});
    lines[lastLine] += gravitySentence(problem);

    display.clearScreen();
    display.setGraphicsMode();

    // This first copy only moves the pen: the text of rows 14 and 15 covers it.
    placeSymbol(display, v0Symbol, 255, 220, Colour::foreground());

    int row = firstRow;
    for (const std::string& line : lines) {
        display.setTextPosition(row++, textColumn);
        display.printText(line, true);
    }

    // From where the first copy ended, (271, 226): inside the four blanks of row 15.
    drawFigure(display, v0Symbol);

    for (const Segment& s : frameLines)
        display.drawLine(float(s.x1), float(s.y1), float(s.x2), float(s.y2), frameColour);

    // On row 30 the line break scrolls everything above up by one text row.
    co_await promptAndWaitForEnter(display, context, 30);
}

}  // namespace mishen
