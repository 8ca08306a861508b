// A platform with no window for tests and tools: key presses come from a
// script, the clock is fake and advances only when the program waits, and
// nothing ever really sleeps. The script's delays run on that fake real
// time; the program's own time and waits run on the lesson's clock over it,
// which the script's classroom controls pause and slow down.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/controls/ClassroomControl.h"
#include "platform/controls/LessonClock.h"
#include "system/Platform.h"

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
    // The following entries arrive only after this much fake real time.
    HeadlessPlatform& after(double seconds);
    // A classroom control, handled here as a window would: the core never
    // sees it. While paused, the script's keys and presses are dropped.
    HeadlessPlatform& control(ClassroomControl control);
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
    // Lesson time: the fake real time as the lesson's clock turns it.
    double now() override { return clock_.now(now_); }
    void wait(double seconds) override;
    double timeOfDay() override { return startOfDay_ + now_; }
    // Kept, in order, for the tests to read: there is no page to tell.
    void announce(const std::string& utf8Text) override { announcements_.push_back(utf8Text); }

    void setTimeOfDay(double seconds) { startOfDay_ = seconds; }
    std::uint64_t presentCount() const { return presents_; }
    double totalWaited() const { return waited_; }
    double realNow() const { return now_; }
    const LessonClock& lessonClock() const { return clock_; }
    // The controls the script gave that are a window's (full screen,
    // snapshot), in order: there is no window here to act on them.
    const std::vector<ClassroomControl>& windowControls() const { return windowControls_; }
    const std::vector<std::string>& announcements() const { return announcements_; }

private:
    struct Entry {
        enum class Kind { key, shift, delay, action, control } kind;
        std::string text;  // the characters of a key entry
        double seconds = 0;
        std::function<void()> run;
        ClassroomControl classroomControl = ClassroomControl::pause;
    };
    void checkIdle();
    void scriptGrew();

    std::deque<Entry> script_;
    double now_ = 0;  // fake real time
    LessonClock clock_;
    std::vector<ClassroomControl> windowControls_;
    std::vector<std::string> announcements_;
    std::uint64_t pausedReturns_ = 0;  // waits in a row that a pause left at once
    double readyAt_ = 0;               // a delay holds the script until this time
    bool holding_ = false;             // the delay at the front has been reached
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
