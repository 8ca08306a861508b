// The keyboard as the screens see it: a non-blocking poll over the key queue,
// timed waits that any key press ends; beside it the lesson's clock and its
// random source, which the screens reach through it.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "display/ScanCodes.h"
#include "system/Platform.h"

namespace mishen {

class Display;

// The keys the lesson reads, as the key queue holds them.
namespace keys {
// An extended key (arrows, function keys ...) arrives as two characters: 0,
// then its scan code.
inline std::string extended(int scanCode) { return std::string{'\0', static_cast<char>(scanCode)}; }

inline const std::string enter = "\r";
inline const std::string escape = "\x1b";
inline const std::string backspace = "\b";
inline const std::string up = extended(scanCodes::up);
inline const std::string down = extended(scanCodes::down);
inline const std::string left = extended(scanCodes::left);
inline const std::string right = extended(scanCodes::right);
inline const std::string f3 = extended(scanCodes::f3);
inline const std::string shiftUp = extended(scanCodes::shiftUp);
inline const std::string shiftDown = extended(scanCodes::shiftDown);
inline const std::string shiftLeft = extended(scanCodes::shiftLeft);
inline const std::string shiftRight = extended(scanCodes::shiftRight);
}  // namespace keys

// The time as the lesson reads it from the platform (whose clock the classroom
// controls pause and slow down).
class Clock {
public:
    explicit Clock(Platform& platform) : platform_(platform) {}

    // Monotonic time in seconds, for loops that keep their own pace.
    double now() { return platform_.now(); }
    // The local time of day in whole hundredths of a second since midnight.
    double secondsSinceMidnight();

private:
    Platform& platform_;
};

// The lesson's random source: numbers in [0, 1) in a sequence that a seed
// (the title screen's time of day) starts.
class Chance {
public:
    void seed(float seed);
    float unit();

private:
    std::mt19937 random_;
};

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

    Clock& clock() { return clock_; }
    Chance& chance() { return chance_; }
    // The clock's monotonic time, for the paced loops that read keys as they go.
    double now() { return clock_.now(); }

    KeyQueue& queue() { return queue_; }
    // Tells the platform the name of the problem the lesson now runs with.
    void nameProblem(const std::string& name, const std::string& tag) { platform_.nameProblem(name, tag); }
    // Tells the platform of an event that no text on the screen names.
    void announce(const std::string& utf8Text) { platform_.announce(utf8Text); }
    // Tells the platform which keys the screen now shown takes.
    void offerKeys(KeySet keys) { platform_.offerKeys(keys); }

private:
    void refresh();  // present and pump

    Display& display_;
    Platform& platform_;
    KeyQueue queue_;
    Clock clock_;
    Chance chance_;
};

}  // namespace mishen
