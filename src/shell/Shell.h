// The shell's screens (title screen, main menu, exit confirmation), the
// program from its start to its end, and the stop message of a programming
// error: for the lesson's table of screens and the tests.
#pragma once

#include <string>

#include "system/Task.h"

namespace mishen {

class Display;
class Lesson;
class LessonContext;

// How a screen of the menu handed back: to the menu, or the program ends
// ("Да!" in the exit confirmation).
enum class ScreenEnd { back, programEnds };

// The title screen, then the main menu, until the exit is confirmed: status 0.
Task<int> runProgram(Lesson& lesson);
// The title screen's texts and stars; ends when the menu is due (Enter, or
// the quiet wait after the stars).
Task<> showTitleScreen(Display& display, LessonContext& context);
// The main menu, each entry's screen and back, until the exit is confirmed.
Task<ScreenEnd> runMainMenu(Lesson& lesson);
// The data screen: the problem typed there and accepted becomes the lesson's,
// named for the platform.
Task<> changeProblem(Lesson& lesson);
// «ПРОВЕРЬ СЕБЯ» for the lesson's problem, with the solution and the
// problem's world at the pupil's angle when asked for, until Esc.
Task<> checkSelf(Lesson& lesson);
// True on "Да!" (the screen then cleared), false on "Нет!".
Task<bool> confirmExit(Display& display, LessonContext& context);
// Shows the stop message of a programming error and waits for a key: status 1.
Task<int> showStopMessage(Display& display, LessonContext& context, std::string message);

}  // namespace mishen
