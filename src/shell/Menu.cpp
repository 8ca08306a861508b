// Program start, the main menu that every screen returns to, the exit
// confirmation, and the stop message of a programming error.
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

#include "demo/Demonstration.h"
#include "display/Colours.h"
#include "display/Cp866.h"
#include "display/Display.h"
#include "display/Keyboard.h"
#include "display/ProgramStop.h"
#include "problem/Variant.h"
#include "screens/Screens.h"
#include "shell/Shell.h"

namespace mishen {
namespace {

constexpr int cursorColumn = 24;
constexpr int menuTextColumn = 30;
constexpr int exitTextColumn = 25;
const std::string arrow(1, '\x1a');

// The menu's entries, top to bottom, and the screen each one opens with the
// lesson's current problem.
struct MenuEntry {
    int row;
    std::string_view text;
    void (*open)(Display& display, Keyboard& keyboard, Demonstration& demonstration,
                 const ProblemChoice& problem);
};

constexpr MenuEntry menuEntries[] = {
    {10, "Полное условие",
     [](Display& d, Keyboard& k, Demonstration&, const ProblemChoice& p) {
         showFullStatement(d, k, p.problem);
     }},
    {12, "Краткое условие",
     [](Display& d, Keyboard& k, Demonstration&, const ProblemChoice& p) {
         showShortStatement(d, k, p.problem);
     }},
    {14, "Мат. решение",
     [](Display& d, Keyboard& k, Demonstration&, const ProblemChoice& p) { showSolution(d, k, p.problem); }},
    // The demonstration does not take the problem yet: it shows the lesson's own.
    {16, "Демонстрация",
     [](Display&, Keyboard&, Demonstration& demonstration, const ProblemChoice& p) {
         demonstration.run(p.problem);
     }},
    {18, "Выход", [](Display& d, Keyboard& k, Demonstration&, const ProblemChoice&) { confirmExit(d, k); }},
};

// F2 in the menu opens the data screen.
const std::string dataScreenKey("\0<", 2);  // 0, 60

// The data screen; accepted data become the lesson's problem, named for the platform.
void changeProblem(Display& display, Keyboard& keyboard, ProblemChoice& choice) {
    Problem typed = choice.problem;
    if (!editProblem(display, keyboard, typed) || typed == choice.problem) return;
    choice = {typed, 0};
    keyboard.nameProblem(choiceName(choice), choiceTag(choice));
}

// The exit confirmation's answers; the arrow starts on the first.
struct ExitAnswer {
    int row;
    std::string_view text;
};

constexpr std::size_t yes = 0;
constexpr ExitAnswer exitAnswers[] = {{11, "Да!"}, {13, "Нет!"}};

struct FrameLine {
    int x1, y1, x2, y2;
};

constexpr FrameLine menuFrame[] = {
    {170, 130, 370, 130}, {170, 130, 170, 300}, {170, 300, 370, 300},
    {370, 300, 370, 130}, {210, 130, 210, 300}, {170, 165, 370, 165},
    {170, 200, 370, 200}, {170, 232, 370, 232}, {170, 265, 370, 265},
};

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
    display.setTextColor(white);
    drawFrame(display, menuFrame);
    for (const MenuEntry& entry : menuEntries) printAt(display, entry.row, menuTextColumn, cp866(entry.text));
}

}  // namespace

void startProgram(Display& display, Keyboard& keyboard, Demonstration& demonstration,
                  ProblemChoice& problem) {
    showTitleScreen(display, keyboard, demonstration, problem);
}

void runMainMenu(Display& display, Keyboard& keyboard, Demonstration& demonstration) {
    ProblemChoice problem;
    runMainMenu(display, keyboard, demonstration, problem);
}

void runMainMenu(Display& display, Keyboard& keyboard, Demonstration& demonstration, ProblemChoice& problem) {
    for (;;) {
        drawMenu(display);
        std::size_t cursor = 0;
        for (;;) {
            const std::string key = readKeyAtCursor(display, keyboard, menuEntries[cursor].row);
            cursor = moveCursor(key, cursor, std::size(menuEntries));
            if (key == keys::enter) {
                menuEntries[cursor].open(display, keyboard, demonstration, problem);
                break;
            }
            if (key == dataScreenKey) {
                changeProblem(display, keyboard, problem);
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
        cursor = moveCursor(key, cursor, std::size(exitAnswers));
        if (key == keys::enter) {
            if (cursor == yes) {
                display.clearScreen();
                // Show the cleared screen before the window goes away.
                keyboard.pollKey();
                throw ProgramEnd{0};
            }
            return;
        }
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
