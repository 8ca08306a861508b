// Fuzz target for the demonstration's problem world on its own (ScaleRun) at
// any problem within the ranges: aiming by steps and by typed angles, the
// shell's speed, shots, Esc, time passing and the classroom's speed controls
// (faster, slower, pause, step), on the headless platform with the lesson's
// time running far ahead of the fake real time, so that a whole flight takes
// a few frames. Nothing stops the program; the barrel, V0 and the angle
// being typed are as a model of the aiming says (below), the barrel within
// 0-90 degrees and V0 within its range; and every shot fired ends with its
// result line on row 30, «ПОПАДАНИЕ» for a hit and «ПРОМАХ» otherwise, once
// its flights are over (within longestFlight), and with none before.
//
// Which Enter fires is known from outside: the script is written one event
// at a time by an action that runs when the run has taken the event before,
// at the very lesson time it took it, so the action sees whether the classroom
// was paused (the key dropped), whether an angle was being typed (Enter only
// sets the barrel) and whether the last shot's flights and bursts were still
// going on (Enter ignored).
//
// Input: the problem (h, L, V0, g: a 16-bit number each, taken into its
// range), then events until the end or the 24th, each a byte:
//   0-15   a key of the table below
//   16-19  a classroom control: faster, slower, pause, step
//   20     time passes: the next byte's worth of twentieths of a lesson second
//   21     ... of whole lesson seconds (both at the clock's normal speed)
//   22-31  a key of the second table below (the other digits, Enter, the point)
//   32-    the byte itself as a typed character
// Numbers are little-endian; missing bytes read as 0. After the last event
// the lesson's time runs on until every flight is over, and Esc leaves.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>

#include "FastPlatform.h"
#include "FuzzSupport.h"
#include "ProblemInput.h"
#include "demo/ScaleRun.h"
#include "demo/ScaleWorld.h"
#include "display/Cp866.h"
#include "display/Display.h"
#include "platform/headless/HeadlessPlatform.h"
#include "problem/Motion.h"
#include "problem/Problem.h"
#include "system/ClassroomControl.h"
#include "system/Keys.h"
#include "system/LessonClock.h"
#include "system/LessonContext.h"

namespace {

using namespace mishen;

constexpr const char* target = "problem-world";
// The lesson's seconds a fake second: frames (a sixtieth of a fake second
// apart at least) two lesson minutes apart at the normal speed, so that a
// flight of up to 150 s takes two frames, and ten at an eighth of it.
constexpr double speedUp = 60 * 120;
constexpr int maxEvents = 24;
// The air or ground burst shows this long after the flights end; Enter fires
// only after it.
constexpr double burstSeconds = 1;
// A delay after a delay: the run is stepped at the moment the first ends
// before the action after them looks, which would otherwise look first.
constexpr double aStep = 1e-9;
// The picture is the one drawn at the run's last look, which a frame at a
// script's moment can leave up to a pass of the clock behind the lesson's
// time (and a hair more, for the rounding of the times).
constexpr double lag = LessonClock::passSeconds + 1e-6;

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
    keys::backspace,
    keys::escape,
    ".",
    ",",
    "3",
    "4",
};
static_assert(std::size(keyTable) == 16);
const std::string digitTable[] = {"0", "1", "2", "5", "6", "7", "8", "9", keys::enter, "."};
static_assert(std::size(digitTable) == 10);

// The aiming as the pupil works it: Up and Down turn the barrel by half a
// degree, with Shift by a tenth, Left and Right step V0 by 5 m/s, with Shift
// by 1, each held within its range. Digits and one point or comma (kept as a
// point) type an angle, up to two digits before the point and one after;
// Enter sets the barrel to it (none without a digit), Backspace takes back a
// character, Esc drops it, and any other key drops it and acts as always.
struct Aiming {
    int tenths = 300;
    int speed;
    std::string typed;

    MISHEN_FUZZ_UNSTEERED void turn(int by) { tenths = std::clamp(tenths + by, 0, 900); }
    MISHEN_FUZZ_UNSTEERED void step(int by) {
        const ProblemFieldInfo& range = fieldInfo(ProblemField::shellSpeed);
        speed = std::clamp(speed + by, range.least, range.most);
    }

    // The typed angle in tenths of a degree, none without a digit.
    MISHEN_FUZZ_UNSTEERED std::optional<int> typedTenths() const {
        const std::size_t point = typed.find('.');
        const std::string whole = typed.substr(0, point);
        const std::string tenth = point == std::string::npos ? "" : typed.substr(point + 1);
        if (whole.empty() && tenth.empty()) return std::nullopt;
        return (whole.empty() ? 0 : std::stoi(whole)) * 10 + (tenth.empty() ? 0 : tenth[0] - '0');
    }

    MISHEN_FUZZ_UNSTEERED void take(const std::string& key) {
        const bool digit = key.size() == 1 && key[0] >= '0' && key[0] <= '9';
        if (digit || key == "." || key == ",") {
            const std::size_t point = typed.find('.');
            const std::size_t part = point == std::string::npos ? typed.size() : typed.size() - point - 1;
            if (digit && part < (point == std::string::npos ? 2u : 1u)) typed += key;
            if (!digit && point == std::string::npos) typed += '.';
            return;
        }
        if (!typed.empty()) {
            if (key == keys::backspace) return typed.pop_back();
            if (key == keys::escape) return typed.clear();
            const std::optional<int> angle = typedTenths();
            typed.clear();
            if (key == keys::enter) {
                if (angle) tenths = std::clamp(*angle, 0, 900);
                return;
            }
        }
        if (key == keys::up) turn(5);
        if (key == keys::down) turn(-5);
        if (key == keys::shiftUp) turn(1);
        if (key == keys::shiftDown) turn(-1);
        if (key == keys::left) step(-5);
        if (key == keys::right) step(5);
        if (key == keys::shiftLeft) step(-1);
        if (key == keys::shiftRight) step(1);
    }
};

const ClassroomControl controlTable[] = {ClassroomControl::faster, ClassroomControl::slower,
                                         ClassroomControl::pause, ClassroomControl::step};

Display& sharedDisplay() {
    // One raster for every run: the run sets up the display it is given anew.
    static Display display;
    display.reset();
    return display;
}

// The run, its script written event by event, and what the script knows of
// the shots fired.
struct WorldRun {
    fuzz::Reader& in;
    const Problem problem;
    FastPlatform platform{speedUp};
    Display& display = sharedDisplay();
    LessonContext context{platform};
    ScaleRun run;
    int events = 0;
    bool finished = false;  // the last event and the wait for the flights are written

    Aiming aiming{300, problem.shellSpeed, {}};

    // The event just written, as it stood before the run took it.
    std::string pendingKey;
    bool keyPending = false;
    bool enterPending = false;
    bool pausedBefore = false;
    bool typingBefore = false;

    // The latest shot fired, its moment and its end.
    bool fired = false;
    double firedAt = 0;
    ShotResult result;

    WorldRun(fuzz::Reader& input, const Problem& p) : in(input), problem(p), run(display, context, problem) {
        platform.setIdleLimit(1);
    }

    // Whether the run took the Enter just written as a shot, at lesson time `now`.
    MISHEN_FUZZ_UNSTEERED bool firesAt(double now) const {
        if (!enterPending || pausedBefore || typingBefore) return false;
        return !fired || now - firedAt >= result.endTime() + burstSeconds;
    }

    MISHEN_FUZZ_UNSTEERED void check() {
        const double now = context.now();
        if (keyPending && firesAt(now)) {
            fired = true;
            firedAt = now;
            Problem flown = problem;
            flown.shellSpeed = run.shellSpeed();
            result = shotResult(Shot{flown, run.aimTenths() / 10.0});
            if (!run.animating()) fuzz::failure(target, "shot", "fired, not shown in flight");
        }
        // A key pressed while the classroom is paused is dropped.
        if (keyPending && !pausedBefore) aiming.take(pendingKey);
        keyPending = enterPending = false;

        if (run.aimTenths() != aiming.tenths || run.typedAngle() != aiming.typed)
            fuzz::failure(target, "barrel", "not turned as the keys say");
        if (run.aimTenths() < 0 || run.aimTenths() > 900)
            fuzz::failure(target, "barrel", "outside 0-90 degrees");
        const ProblemFieldInfo& speed = fieldInfo(ProblemField::shellSpeed);
        if (run.shellSpeed() != aiming.speed) fuzz::failure(target, "V0", "not stepped as the keys say");
        if (run.shellSpeed() < speed.least || run.shellSpeed() > speed.most)
            fuzz::failure(target, "V0", "outside its range");

        const std::string resultRow = utf8FromCp866(display.printedText(30));
        const bool hitShown = resultRow.find("ПОПАДАНИЕ") != std::string::npos;
        const bool missShown = resultRow.find("ПРОМАХ") != std::string::npos;
        const std::optional<ShotResult> over = run.finishedResult();
        if (!fired) {
            if (hitShown || missShown || over || run.animating())
                fuzz::failure(target, "result", "a shot shown before any was fired");
            return;
        }
        const double end = result.endTime();
        if (!(end >= 0 && end <= longestFlight))
            fuzz::failure(target, "shot", "followed beyond the longest flight");
        const double since = now - firedAt;
        if (over.has_value() != (hitShown || missShown))
            fuzz::failure(target, "result line", "not as the run's state says");
        if (since < end && (hitShown || missShown))
            fuzz::failure(target, "result line", "before the flights end");
        if (since >= end + lag && !(hitShown || missShown))
            fuzz::failure(target, "result line", "missing once the flights are over");
        if (hitShown && missShown) fuzz::failure(target, "result line", "a hit and a miss");
        if ((hitShown || missShown) && hitShown != (result.end == ShotEnd::hit))
            fuzz::failure(target, "result line", "not the shot's end");
        if (over && over->end != result.end) fuzz::failure(target, "result", "not the shot fired");
        if (since >= end + burstSeconds + lag && run.animating())
            fuzz::failure(target, "shot", "still shown in flight after its bursts");
    }

    // The next event into the script, with this action after it; at the end,
    // time for the last flights to end, a look, and Esc.
    void next() {
        check();
        if (finished) return;
        if (in.atEnd() || events++ >= maxEvents) {
            finished = true;
            if (platform.classroom().paused()) platform.control(ClassroomControl::pause);
            const double lessonSeconds = longestFlight + burstSeconds + 1;
            platform.after(lessonSeconds / (speedUp * platform.lessonClock().speed())).after(aStep);
            platform.then([this] { next(); });
            // Out of the typing, then out of the world.
            platform.type(keys::escape).type(keys::escape);
            return;
        }
        const std::uint8_t event = in.byte();
        std::string key;
        if (event < 16) {
            key = keyTable[event];
        } else if (event < 20) {
            platform.control(controlTable[event - 16]);
        } else if (event < 22) {
            const double lessonSeconds = in.byte() * (event == 20 ? 0.05 : 1.0);
            platform.after(lessonSeconds / speedUp).after(aStep);
        } else if (event < 32) {
            key = digitTable[event - 22];
        } else {
            key = std::string(1, char(event));
        }
        if (!key.empty()) {
            keyPending = true;
            pendingKey = key;
            enterPending = key == keys::enter;
            pausedBefore = platform.classroom().paused();
            typingBefore = !aiming.typed.empty();
            platform.type(key);
        }
        platform.then([this] { next(); });
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Reader in(data, size);
    Problem problem = fuzz::problemFrom(in);

    WorldRun world(in, problem);
    world.platform.then([&world] { world.next(); });
    try {
        world.platform.drive(world.context, world.display, world.run.run());
    } catch (const ProgramStop& stop) {
        fuzz::failure(target, "program stop", stop.what());
    } catch (const std::exception& e) {
        fuzz::failure(target, "unexpected exception", e.what());
    }
    return 0;
}
