// The main menu that every screen returns to, and the exit confirmation.
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "display/Colours.h"
#include "display/Cp866.h"
#include "display/Display.h"
#include "display/Keyboard.h"
#include "problem/Variant.h"
#include "screens/Screens.h"
#include "shell/Lesson.h"
#include "shell/Shell.h"
#include "system/ProgramStop.h"

namespace mishen {
namespace {

// Text columns. The arrow is one character wide and stands in column 24, left of both text
// columns, so erasing it with a single space never touches the texts. In the exit confirmation the
// answers begin in the very next column.
constexpr int cursorColumn = 24;
constexpr int menuTextColumn = 30;
constexpr int exitTextColumn = 25;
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

// F2 in the menu opens the data screen.
const std::string dataScreenKey = keys::extended(scanCodes::f1 + 1);

// The exit confirmation's answers; the arrow starts on the first.
struct ExitAnswer {
    int row;
    std::string_view text;
};

// Index into exitAnswers. confirmExit compares the cursor with it, so reordering the answers means
// changing this too.
constexpr std::size_t yes = 0;
constexpr ExitAnswer exitAnswers[] = {{11, "Да!"}, {13, "Нет!"}};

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

void printAt(Display& display, int row, int column, const std::string& text) {
    display.setTextPosition(row, column);
    display.printText(text, true);
}

// Shows the arrow on the cursor's row, waits for a key, erases the arrow.
std::string readKeyAtCursor(Display& display, Keyboard& keyboard, int row) {
    printAt(display, row, cursorColumn, arrow);
    std::string key = keyboard.waitKey();
    printAt(display, row, cursorColumn, " ");
    return key;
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
    display.setTextPosition(1, 13);
    display.setTextColor(cyan);
    display.printText(cp866("Передвижение по меню - стрелки вверх/вниз, выбор - Enter."), true);
    // The entries are printed in the current colour, so the hint's cyan must end here.
    display.setTextColor(white);
    drawFrame(display, menuFrame);
    for (const LessonScreenEntry* entry : menuEntries())
        printAt(display, entry->menuRow, menuTextColumn, cp866(entry->menuText));
}

}  // namespace

void changeProblem(Display& display, Keyboard& keyboard, Demonstration&, ProblemChoice& choice) {
    // The editor works on a copy, so a cancelled or unchanged edit leaves the choice exactly as it
    // was. A real change also sets the second member to 0, and the name is derived only after that
    // assignment.
    Problem typed = choice.problem;
    if (!editProblem(display, keyboard, typed) || typed == choice.problem) return;
    choice = {typed, 0};
    keyboard.nameProblem(choiceName(choice), choiceTag(choice));
}

void runMainMenu(Display& display, Keyboard& keyboard, Demonstration& demonstration) {
    ProblemChoice problem;
    runMainMenu(display, keyboard, demonstration, problem);
}

void runMainMenu(Display& display, Keyboard& keyboard, Demonstration& demonstration, ProblemChoice& problem) {
    const auto& entries = menuEntries();
    // The outer loop redraws the menu after a screen has returned and puts the cursor back on the
    // first entry; the inner one handles keys. Neither loop has a way out but an exception, such
    // as the ProgramEnd thrown by confirmExit, which is what noreturn relies on.
    for (;;) {
        drawMenu(display);
        std::size_t cursor = 0;
        for (;;) {
            const std::string key = readKeyAtCursor(display, keyboard, entries[cursor]->menuRow);
            cursor = moveCursor(key, cursor, entries.size());
            if (key == keys::enter) {
                entries[cursor]->run(display, keyboard, demonstration, problem);
                break;
            }
            if (key == dataScreenKey) {
                changeProblem(display, keyboard, demonstration, problem);
                break;
            }
        }
    }
}

void confirmExit(Display& display, Keyboard& keyboard) {
    display.clearScreen();
    display.setGraphicsMode();
    drawFrame(display, exitFrame);
    printAt(display, 9, exitTextColumn, cp866("Вы действительно хотите выйти?"));
    for (const ExitAnswer& answer : exitAnswers)
        printAt(display, answer.row, exitTextColumn, cp866(answer.text));
    std::size_t cursor = yes;
    for (;;) {
        const std::string key = readKeyAtCursor(display, keyboard, exitAnswers[cursor].row);
        // With two answers, Up and Down both switch to the other one.
        cursor = moveCursor(key, cursor, std::size(exitAnswers));
        if (key == keys::enter) {
            if (cursor == yes) {
                display.clearScreen();
                // Show the cleared screen before the window goes away.
                keyboard.pollKey();
                throw ProgramEnd{0};
            }
            // Back to the caller; the main menu then redraws itself over this screen.
            return;
        }
    }
}

}  // namespace mishen
