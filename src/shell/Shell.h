// The shell's screens (title screen, main menu, exit confirmation) and the
// program's start and end, for the lesson's table of screens and the tests.
#pragma once

namespace mishen {

class Display;
class Keyboard;
class Demonstration;
struct ProblemChoice;

// Shows the title screen, which enters the menu.
// Ends only by throwing ProgramEnd (or ProgramStop on a programming error).
// `problem` is the problem every screen shows; the data screen changes it.
[[noreturn]] void startProgram(Display& display, Keyboard& keyboard, Demonstration& demonstration,
                               ProblemChoice& problem);
[[noreturn]] void showTitleScreen(Display& display, Keyboard& keyboard, Demonstration& demonstration,
                                  ProblemChoice& problem);
[[noreturn]] void runMainMenu(Display& display, Keyboard& keyboard, Demonstration& demonstration,
                              ProblemChoice& problem);
// The same with the lesson's own data to start with.
[[noreturn]] void showTitleScreen(Display& display, Keyboard& keyboard, Demonstration& demonstration);
[[noreturn]] void runMainMenu(Display& display, Keyboard& keyboard, Demonstration& demonstration);
// The data screen: the problem typed there and accepted becomes the lesson's,
// named for the platform.
void changeProblem(Display& display, Keyboard& keyboard, Demonstration& demonstration,
                   ProblemChoice& problem);
// Returns on "Нет!"; on "Да!" clears the screen and throws ProgramEnd{0}.
void confirmExit(Display& display, Keyboard& keyboard);
// Runs the program from its start to its end: the exit status (0 after "Да!"
// or a closed window, 1 after a programming error has been shown).
int runProgram(Display& display, Keyboard& keyboard, Demonstration& demonstration, ProblemChoice& problem);
// Shows the stop message of a programming error and waits for a key.
void showStopMessage(Display& display, Keyboard& keyboard, const char* message);

}  // namespace mishen
