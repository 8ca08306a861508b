// The keyboard as the screens see it: a non-blocking poll over the key queue,
// timed waits that any key press ends, and the time and chance services.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "display/Platform.h"
#include "display/ScanCodes.h"

namespace mishen {

class Display;

namespace keys {
inline const std::string enter = "\r";
inline const std::string escape = "\x1b";
inline const std::string up = {'\0', char(scanCodes::up)};
inline const std::string down = {'\0', char(scanCodes::down)};
inline const std::string f3 = {'\0', char(scanCodes::f3)};
inline const std::string shiftUp = {'\0', char(scanCodes::shiftUp)};
inline const std::string shiftDown = {'\0', char(scanCodes::shiftDown)};
}  // namespace keys

class Keyboard {
public:
    Keyboard(Display& display, Platform& platform);

    // Never waits: "" when no key is waiting, else the oldest key typed.
    // Shows the picture first, so it is current whenever the program looks.
    std::string pollKey();
    // Polls until a key comes, yielding the processor between polls.
    std::string waitKey();
    // Polls until Enter, dropping every other key.
    void waitEnter();
    // Waits n seconds or until a key is pressed (a shift key too). A key
    // already waiting does not end it; the key that ends it stays queued.
    void sleepOrKey(int seconds);
    // A real pause that keeps the picture current, for animations.
    void pause(double seconds);

    // Monotonic time in seconds, for loops that keep their own pace.
    double now() { return platform_.now(); }
    double secondsSinceMidnight();
    void seedRandom(float seed);
    float randomUnit();

    KeyQueue& queue() { return queue_; }
    // Tells the platform the name of the problem the lesson now runs with.
    void nameProblem(const std::string& name, const std::string& tag) { platform_.nameProblem(name, tag); }

private:
    void refresh();  // present and pump

    Display& display_;
    Platform& platform_;
    KeyQueue queue_;
    std::mt19937 random_;
};

}  // namespace mishen
