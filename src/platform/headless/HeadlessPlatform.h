// A platform with no window for tests and tools: key presses come from a
// script, the clock is fake and advances only when the program waits, and
// nothing ever really sleeps.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>

#include "display/Platform.h"

namespace mishen {

// The program kept waiting after its script had run out.
class ScriptExhausted : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class HeadlessPlatform : public Platform {
public:
    HeadlessPlatform();

    // --- the script, delivered in order ------------------------------------
    // A key that gives characters ("\r", "a", keys::up ...).
    HeadlessPlatform& type(const std::string& key);
    // A press that gives no character (a shift key alone).
    HeadlessPlatform& pressShift();
    // The following entries arrive only after this much fake time.
    HeadlessPlatform& after(double seconds);
    // Runs when the program next looks at the keyboard with every earlier key
    // taken: the picture is then what the program shows while it waits.
    HeadlessPlatform& then(std::function<void()> action);
    bool scriptDone() const { return script_.empty(); }

    // How long the program may go on waiting once the script is done, in fake
    // seconds and in polls, before ScriptExhausted is thrown.
    void setIdleLimits(double seconds, std::uint64_t polls);

    // --- Platform ----------------------------------------------------------
    void present(const Display& display) override;
    void pumpKeys(KeyQueue& queue) override;
    double now() override { return now_; }
    void wait(double seconds) override;
    double timeOfDay() override { return startOfDay_ + now_; }

    void setTimeOfDay(double seconds) { startOfDay_ = seconds; }
    std::uint64_t presentCount() const { return presents_; }
    double totalWaited() const { return waited_; }

private:
    struct Entry {
        enum Kind { key, shift, delay, action } kind;
        std::string text;  // the characters of a key entry
        double seconds = 0;
        std::function<void()> run;
    };
    void checkIdle();
    void scriptGrew();

    std::deque<Entry> script_;
    double now_ = 0;
    double readyAt_ = 0;       // a delay holds the script until this time
    bool holding_ = false;     // the delay at the front has been reached
    double startOfDay_ = 12 * 3600.0;
    double waited_ = 0;
    std::uint64_t presents_ = 0;
    std::uint64_t lastRevision_ = ~std::uint64_t{0};
    double idleSince_ = -1;
    std::uint64_t idlePolls_ = 0;
    double idleSecondsLimit_ = 3600;
    std::uint64_t idlePollLimit_ = 20'000'000;
};

}  // namespace mishen
