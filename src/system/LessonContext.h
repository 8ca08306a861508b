// What every screen of the lesson works with beside the display: the keys
// typed, the lesson's time and the waits on it, the random source, and what
// the platform offers (a title naming the problem, announcements, on-screen
// keys). A screen is a task; it waits by awaiting key(), pause() or
// sleepOrKey(), and the lesson's driver (step) resumes it when the wait is
// over, at the lesson time the platform gives.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "system/Chance.h"
#include "system/Coroutine.h"
#include "system/KeyQueue.h"
#include "system/Keys.h"
#include "system/Platform.h"
#include "system/Task.h"

namespace mishen {

// How one step of the lesson left it.
struct StepResult {
    bool done = false;  // the program's task has ended
    int status = 0;     // once done: the program's exit status
    // The lesson time at which it wants to go on though no key comes; none
    // while it waits for a key only (or when done).
    std::optional<double> wakeAt;
};

class LessonContext {
public:
    explicit LessonContext(PlatformServices& services) : services_(services) {}
    LessonContext(const LessonContext&) = delete;
    LessonContext& operator=(const LessonContext&) = delete;

    // --- keys --------------------------------------------------------------
    KeyQueue& keys() { return keys_; }
    // Never waits: "" when no key is waiting, else the oldest key typed.
    std::string pollKey() { return keys_.pop(); }

    // --- time --------------------------------------------------------------
    // The lesson's monotonic time in seconds, as the platform gave it at this step.
    double now() const { return now_; }
    // The local time of day in whole hundredths of a second since midnight.
    double secondsSinceMidnight();
    Chance& chance() { return chance_; }

    // --- waits, each awaited: co_await context.key() ... ----------------------
    struct Wait;
    // The next key typed (at once when one is waiting).
    Wait key();
    // Until the lesson's time has moved on by `seconds` (at once for none).
    Wait pause(double seconds);
    // `seconds` or until a key is pressed (a shift key too), whichever comes
    // first. A key already waiting does not end it; the key that ends it stays
    // queued.
    Wait sleepOrKey(double seconds);
    // Until Enter, dropping every other key.
    Task<> enter();

    // --- the platform's services -----------------------------------------------
    void nameProblem(const std::string& name, const std::string& tag) { services_.nameProblem(name, tag); }
    void announce(const std::string& utf8Text) { services_.announce(utf8Text); }
    void offerKeys(KeySet keys) { services_.offerKeys(keys); }

    // --- the driver ------------------------------------------------------------
    // Runs the task as the program, from the next step on.
    template <class T>
    void start(Task<T>& program) {
        wait_ = {};
        program.start(runner_);
    }
    // Forgets the program's wait (before its task is destroyed).
    void forget() { wait_ = {}; }
    // At lesson time `now`, resumes the program if its wait is over and runs
    // it until it waits again or ends.
    StepResult step(double now);

    // What a waiting task waits for.
    struct Wait {
        enum class Kind { none, key, time, timeOrPress };
        LessonContext* context = nullptr;
        Kind kind = Kind::none;
        double until = 0;           // the lesson time a time wait ends at
        std::uint64_t presses = 0;  // the presses counted when a timeOrPress wait began
        co::coroutine_handle<> waiting = nullptr;

        bool await_ready() const { return context->over(*this); }
        void await_suspend(co::coroutine_handle<> handle) {
            waiting = handle;
            context->wait_ = *this;
        }
        std::string await_resume() { return kind == Kind::key ? context->keys_.pop() : std::string(); }
    };

private:
    bool over(const Wait& wait) const;

    PlatformServices& services_;
    KeyQueue keys_;
    Chance chance_;
    Runner runner_;
    Wait wait_;
    double now_ = 0;
};

// Offers a set of keys while it lives (a screen's own keys while the screen
// is shown), and the common ones again after it.
class OfferedKeys {
public:
    OfferedKeys(LessonContext& context, KeySet keys) : context_(context) { context_.offerKeys(keys); }
    ~OfferedKeys() { context_.offerKeys(KeySet::common); }
    OfferedKeys(const OfferedKeys&) = delete;
    OfferedKeys& operator=(const OfferedKeys&) = delete;

private:
    LessonContext& context_;
};

}  // namespace mishen
