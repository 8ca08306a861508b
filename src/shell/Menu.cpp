// The main menu that every screen returns to, and the exit confirmation.
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "display/Colours.h"
#include "display/Display.h"
#include "display/TextBox.h"
#include "problem/Variant.h"
#include "screens/Screens.h"
#include "shell/Lesson.h"
#include "shell/Shell.h"
#include "system/LessonContext.h"
#include "texts/Texts.h"

namespace mishen {
namespace {

constexpr int cursorColumn = 24;
// The key line over the frame, centred as the Russian one was by hand (its
// middle half a cell right of the screen's), with the row below to wrap into.
constexpr TextBox menuKeysBox = {1, 2, 79, 2, Align::centre};
// An entry from column 30 up to 45, a blank cell before the frame's line at
// pixel 370; one row, between two of the frame's lines.
constexpr TextBox entryBox(int row) { return {row, 30, 16, 1, Align::left}; }
// Within the exit's frame (pixels 170-450: columns 23-56), the question
// centred in its top part, the answers after the arrow.
constexpr TextBox exitQuestionBox = {9, 23, 34, 1, Align::centre};
constexpr TextBox exitAnswerBox(int row) { return {row, 25, 32, 1, Align::left}; }
const std::string arrow(1, '\x1a');

// The menu's entries, top to bottom: the lesson's screens it offers.
const std::vector<const LessonScreenEntry*>& menuEntries() {
    // Built on the first call and kept. The pointers stay valid because the screen table has
    // static storage. Row 0 marks a screen the menu does not offer, so the title, the menu itself
    // and the data screen drop out and rows 10 to 18 remain.
    static const std::vector<const LessonScreenEntry*> entries = [] {
        std::vector<const LessonScreenEntry*> offered;
        for (const LessonScreenEntry& entry : lessonScreens())
            if (entry.menuRow > 0) offered.push_back(&entry);
        return offered;
    }();
    return entries;
}

// The exit confirmation's answers; the arrow starts on the first.
struct ExitAnswer {
    int row;
    Message text;
};

constexpr std::size_t yes = 0;
constexpr ExitAnswer exitAnswers[] = {{11, Message::exitYes}, {13, Message::exitNo}};

struct FrameLine {
    int x1, y1, x2, y2;
};

// The outline, a vertical line at x 210 between arrow and texts, and four dividers. Text rows are
// 16 pixels high, so row 10 covers y 144-159, inside the first cell (130-165). A change to the
// table's menu rows needs matching lines here.
constexpr FrameLine menuFrame[] = {
    {170, 130, 370, 130}, {170, 130, 170, 300}, {170, 300, 370, 300},
    {370, 300, 370, 130}, {210, 130, 210, 300}, {170, 165, 370, 165},
    {170, 200, 370, 200}, {170, 232, 370, 232}, {170, 265, 370, 265},
};

// The line at y 150 separates the question on row 9 (y 128-143) from the answers on rows 11 and
// 13.
constexpr FrameLine exitFrame[] = {
    {170, 120, 450, 120}, {170, 120, 170, 220}, {170, 220, 450, 220},
    {450, 220, 450, 120}, {170, 150, 450, 150},
};

template <std::size_t N>
void drawFrame(Display& display, const FrameLine (&lines)[N]) {
    for (const auto& l : lines) display.drawLine(float(l.x1), float(l.y1), float(l.x2), float(l.y2), brown);
}

void printAt(Display& display, int row, int column, std::string_view text) {
    display.setTextPosition(row, column);
    display.printText(text, true);
}

// Shows the arrow on the cursor's row, waits for a key, erases the arrow.
Task<std::string> readKeyAtCursor(Display& display, LessonContext& context, int row) {
    printAt(display, row, cursorColumn, arrow);
    std::string key = co_await context.key();
    printAt(display, row, cursorColumn, " ");
    co_return key;
}

// Up and Down move the cursor to the next or previous of the choices, with
// wrap-around between the last and the first.
std::size_t moveCursor(const std::string& key, std::size_t cursor, std::size_t choices) {
    if (key == keys::down) cursor = cursor + 1 == choices ? 0 : cursor + 1;
    if (key == keys::up) cursor = cursor == 0 ? choices - 1 : cursor - 1;
    return cursor;
}

void drawMenu(Display& display) {
    display.clearScreen();
    display.setGraphicsMode();
    display.setTextColor(cyan);
    printInBox(display, screenText(Message::menuKeys), menuKeysBox);
    display.setTextColor(white);
    drawFrame(display, menuFrame);
    for (const LessonScreenEntry* entry : menuEntries())
        printInBox(display, screenText(*entry->menuText), entryBox(entry->menuRow));
}

}  // namespace

Task<> changeProblem(Lesson& lesson) {
    Problem typed = lesson.problem().problem;
    const bool accepted = co_await editProblem(lesson.display(), lesson.context(), typed);
    if (accepted && typed != lesson.problem().problem) lesson.setProblem({typed, 0});
}

Task<ScreenEnd> runMainMenu(Lesson& lesson) {
    Display& display = lesson.display();
    const auto& entries = menuEntries();
    for (;;) {
        drawMenu(display);
        std::size_t cursor = 0;
        for (;;) {
            const std::string key =
                co_await readKeyAtCursor(display, lesson.context(), entries[cursor]->menuRow);
            cursor = moveCursor(key, cursor, entries.size());
            if (key == keys::enter) {
                const ScreenEnd end = co_await entries[cursor]->run(lesson);
                if (end == ScreenEnd::programEnds) co_return end;
                break;
            }
            if (key == keys::f2) {
                co_await changeProblem(lesson);
                break;
            }
            if (key == keys::f6) {
                setLanguage(nextLanguage());
                break;
            }
            if (key == keys::f4) {
                co_await checkSelf(lesson);
                break;
            }
        }
    }
}

Task<bool> confirmExit(Display& display, LessonContext& context) {
    display.clearScreen();
    display.setGraphicsMode();
    drawFrame(display, exitFrame);
    printInBox(display, screenText(Message::exitQuestion), exitQuestionBox);
    for (const ExitAnswer& answer : exitAnswers)
        printInBox(display, screenText(answer.text), exitAnswerBox(answer.row));
    std::size_t cursor = yes;
    for (;;) {
        const std::string key = co_await readKeyAtCursor(display, context, exitAnswers[cursor].row);
        cursor = moveCursor(key, cursor, std::size(exitAnswers));
        if (key == keys::enter) {
            // "Да!" clears the screen, which the platform shows before it closes.
            if (cursor == yes) display.clearScreen();
            co_return cursor == yes;
        }
    }
}

}  // namespace mishen
