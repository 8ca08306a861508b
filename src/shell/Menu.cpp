// Program start, the main menu that every screen returns to, the exit
// confirmation, and the stop message of a programming error.
#include <string>

#include "demo/DemoState.h"
#include "demo/Demonstration.h"
#include "display/Colours.h"
#include "display/Cp866.h"
#include "display/Display.h"
#include "display/Keyboard.h"
#include "display/ProgramStop.h"
#include "screens/Screens.h"
#include "shell/Shell.h"

namespace mishen {
namespace {

constexpr int cursorColumn = 24;
const std::string arrow(1, '\x1a');

struct FrameLine {
    int x1, y1, x2, y2;
};

constexpr FrameLine menuFrame[] = {
    {170, 130, 370, 130}, {170, 130, 170, 300}, {170, 300, 370, 300}, {370, 300, 370, 130},
    {210, 130, 210, 300}, {170, 165, 370, 165}, {170, 200, 370, 200}, {170, 232, 370, 232},
    {170, 265, 370, 265},
};

constexpr FrameLine exitFrame[] = {
    {170, 120, 450, 120}, {170, 120, 170, 220}, {170, 220, 450, 220}, {450, 220, 450, 120},
    {170, 150, 450, 150},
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
std::string readKeyAtCursor(Display& display, Keyboard& keyboard, int cursor) {
    printAt(display, cursor, cursorColumn, arrow);
    std::string key = keyboard.waitKey();
    printAt(display, cursor, cursorColumn, " ");
    return key;
}

// Up and Down move the cursor two rows with wrap-around between first and last.
int moveCursor(const std::string& key, int cursor, int first, int last) {
    if (key == keys::down) {
        cursor += 2;
        if (cursor > last) cursor = first;
    }
    if (key == keys::up) {
        cursor -= 2;
        if (cursor < first) cursor = last;
    }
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
    printAt(display, 10, 30, cp866("Полное условие"));
    printAt(display, 12, 30, cp866("Краткое условие"));
    printAt(display, 14, 30, cp866("Мат. решение"));
    printAt(display, 16, 30, cp866("Демонстрация"));
    printAt(display, 18, 30, cp866("Выход"));
}

void runEntry(int row, Display& display, Keyboard& keyboard, DemoState& demo) {
    switch (row) {
        case 10: showFullStatement(display, keyboard); break;
        case 12: showShortStatement(display, keyboard); break;
        case 14: showSolution(display, keyboard); break;
        case 16: runDemonstration(display, keyboard, demo); break;
        case 18: confirmExit(display, keyboard); break;
        default: break;
    }
}

}  // namespace

void startProgram(Display& display, Keyboard& keyboard, DemoState& demo) {
    initDemoState(demo);
    showTitleScreen(display, keyboard, demo);
}

void runMainMenu(Display& display, Keyboard& keyboard, DemoState& demo) {
    for (;;) {
        drawMenu(display);
        int cursor = 10;
        for (;;) {
            const std::string key = readKeyAtCursor(display, keyboard, cursor);
            cursor = moveCursor(key, cursor, 10, 18);
            if (key == keys::enter) {
                runEntry(cursor, display, keyboard, demo);
                break;
            }
        }
    }
}

void confirmExit(Display& display, Keyboard& keyboard) {
    display.clearScreen();
    display.setGraphicsMode();
    drawFrame(display, exitFrame);
    printAt(display, 9, 25, cp866("Вы действительно хотите выйти?"));
    printAt(display, 11, 25, cp866("Да!"));
    printAt(display, 13, 25, cp866("Нет!"));
    int cursor = 11;
    for (;;) {
        const std::string key = readKeyAtCursor(display, keyboard, cursor);
        cursor = moveCursor(key, cursor, 11, 13);
        if (key == keys::enter) {
            if (cursor == 11) {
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
