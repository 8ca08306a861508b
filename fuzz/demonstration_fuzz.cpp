// Fuzz target for the demonstration in both its worlds under any problem and
// any keys: aiming by steps and by typed angles, the shell's speed, shots,
// F3 between the worlds and time passing, on the headless platform with the
// lesson's time running fast. Nothing stops the program; in the problem's
// world the angle stays within 0-90 degrees and V0 within its range, as the
// ALFA line shows them.
//
// Input: the problem (h, L, V0, g: a 16-bit number each, taken into its
// range), then events until the end, each a byte:
//   0-23   a key of the table below
//   24-31  time passes: the next byte's worth of lesson seconds
//   32-    the byte itself as a typed character
// Numbers are little-endian; missing bytes read as 0.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FastPlatform.h"
#include "FuzzSupport.h"
#include "ProblemInput.h"
#include "platform/headless/HeadlessPlatform.h"
#include "problem/Problem.h"
#include "shell/Lesson.h"

namespace {

using namespace mishen;

constexpr const char* target = "demonstration";
// A frame every lesson second: long flights in few frames.
constexpr double speedUp = 60;

const std::string keyTable[] = {
    keys::up,
    keys::down,
    keys::shiftUp,
    keys::shiftDown,
    keys::left,
    keys::right,
    keys::shiftLeft,
    keys::shiftRight,
    keys::enter,
    keys::enter,
    keys::f3,
    keys::backspace,
    keys::escape,
    ".",
    ",",
    "0",
    "1",
    "3",
    "4",
    "5",
    "9",
    "2",
    "7",
    "8",
};
static_assert(std::size(keyTable) == 24);

// The problem's world's ALFA line: "ALFA  = +34.2 grad   Vo=250 м/с" (or a typed angle).
MISHEN_FUZZ_UNSTEERED void checkAimLine(const Display& display) {
    const std::string heading(display.printedText(1));
    if (heading.find("\x82 \x8c\x80\x91\x98\x92\x80\x81\x85 \x87\x80\x84\x80\x97\x88") == std::string::npos)
        return;  // «В МАСШТАБЕ ЗАДАЧИ» in code page 866: the problem's world is shown
    const std::string line(display.printedText(28));
    const std::size_t alfa = line.find("ALFA  = ");
    const std::size_t speed = line.find("Vo=");
    if (alfa == std::string::npos || speed == std::string::npos)
        fuzz::failure(target, "ALFA line", "missing");
    const std::string angle = line.substr(alfa + 8, 5);
    if (angle.find('_') == std::string::npos) {
        const double degrees = std::atof(angle.c_str());
        if (degrees < 0 || degrees > 90) fuzz::failure(target, "angle", "outside 0-90 degrees");
    }
    const int v0 = std::atoi(line.c_str() + speed + 3);
    const ProblemFieldInfo& range = fieldInfo(ProblemField::shellSpeed);
    if (v0 < range.least || v0 > range.most) fuzz::failure(target, "V0", "outside its range");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Reader in(data, size);
    Problem problem = fuzz::problemFrom(in);

    FastPlatform platform{speedUp};
    platform.setIdleLimit(1);
    Lesson lesson(platform);
    lesson.display().setGraphicsMode();
    lesson.setProblem({problem, 0});
    const Display& display = lesson.display();
    int events = 0;
    while (!in.atEnd() && events++ < 200) {
        const std::uint8_t event = in.byte();
        if (event < 24) {
            platform.type(keyTable[event]);
        } else if (event < 32) {
            platform.after(in.byte() / speedUp);
        } else {
            platform.type(std::string(1, char(event)));
        }
        platform.then([&display] { checkAimLine(display); });
    }
    // Out of the loss's wait, the typing, the demonstration.
    platform.type(keys::escape).type(keys::escape).type(keys::escape);
    // The run ends with the demonstration or, the script done, inside a wait
    // (a shot's flight, the loss); a programming error shows its message.
    lesson.startScreen(LessonScreen::demonstration);
    platform.run(lesson);
    if (!lesson.stopMessage().empty()) fuzz::failure(target, "program stop", lesson.stopMessage().c_str());
    return 0;
}
