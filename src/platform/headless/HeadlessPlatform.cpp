// The scripted platform for tests and tools: keys come from a script in order,
// the clock moves only when the program waits, nothing really sleeps.
#include "platform/headless/HeadlessPlatform.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "display/Display.h"

namespace mishen {

HeadlessPlatform::HeadlessPlatform() = default;

HeadlessPlatform& HeadlessPlatform::type(const std::string& key) {
    script_.push_back(Entry{Entry::Kind::key, key, 0, {}});
    scriptGrew();
    return *this;
}

HeadlessPlatform& HeadlessPlatform::pressShift() {
    script_.push_back(Entry{Entry::Kind::shift, {}, 0, {}});
    scriptGrew();
    return *this;
}

HeadlessPlatform& HeadlessPlatform::after(double seconds) {
    script_.push_back(Entry{Entry::Kind::delay, {}, seconds, {}});
    scriptGrew();
    return *this;
}

HeadlessPlatform& HeadlessPlatform::control(ClassroomControl control) {
    Entry entry{Entry::Kind::control, {}, 0, {}};
    entry.classroomControl = control;
    script_.push_back(std::move(entry));
    scriptGrew();
    return *this;
}

HeadlessPlatform& HeadlessPlatform::then(std::function<void()> action) {
    script_.push_back(Entry{Entry::Kind::action, {}, 0, std::move(action)});
    scriptGrew();
    return *this;
}

void HeadlessPlatform::setIdleLimits(double seconds, std::uint64_t polls) {
    idleSecondsLimit_ = seconds;
    idlePollLimit_ = polls;
}

void HeadlessPlatform::scriptGrew() {
    // Entries added (also from inside an action) make the program busy again.
    idleSince_ = -1;
    idlePolls_ = 0;
}

void HeadlessPlatform::present(const Display& display) {
    if (display.revision() == lastRevision_) return;
    lastRevision_ = display.revision();
    ++presents_;
}

void HeadlessPlatform::pumpKeys(KeyQueue& queue) {
    while (!script_.empty()) {
        Entry& entry = script_.front();
        // While paused, keys and presses are dropped as the window drops them.
        if (entry.kind == Entry::Kind::key) {
            if (!clock_.paused()) {
                queue.push(entry.text);
                queue.notePress();
            }
        } else if (entry.kind == Entry::Kind::shift) {
            if (!clock_.paused()) queue.notePress();
        } else if (entry.kind == Entry::Kind::control) {
            const bool step = entry.classroomControl == ClassroomControl::step && clock_.paused();
            if (!clock_.apply(entry.classroomControl, now_))
                windowControls_.push_back(entry.classroomControl);
            // The rest of the script waits for the pass the step runs, so
            // that each step given runs one.
            if (step) {
                script_.pop_front();
                pausedReturns_ = 0;
                break;
            }
        } else if (entry.kind == Entry::Kind::delay) {
            if (!holding_) {
                // The delay counts from the moment the script reaches it.
                holding_ = true;
                readyAt_ = now_ + entry.seconds;
            }
            if (now_ < readyAt_) break;
            holding_ = false;
        } else {
            // An action waits until the program has taken every earlier key.
            if (!queue.empty()) break;
            std::function<void()> action = std::move(entry.run);
            script_.pop_front();
            pausedReturns_ = 0;
            action();  // may throw to stop the program, or add entries
            continue;
        }
        script_.pop_front();
        pausedReturns_ = 0;
    }
    if (script_.empty()) {
        ++idlePolls_;
        checkIdle();
    }
}

void HeadlessPlatform::wait(double seconds) {
    if (seconds < 0) seconds = 0;
    // The wait is in lesson seconds; +infinity of real time while paused. At
    // normal speed both are the same, bit for bit.
    const double lessonEnd = now() + seconds;
    double until = now_ + clock_.realSecondsFor(seconds);
    // Rounding must not leave the lesson a hair short of the wait's end.
    for (int step = 0; step < 64 && std::isfinite(until) && clock_.now(until) < lessonEnd; ++step)
        until = std::nextafter(until, std::numeric_limits<double>::infinity());
    // Input that a held delay releases ends the wait, as a real key would.
    if (holding_) until = std::min(until, std::max(now_, readyAt_));
    if (std::isinf(until)) {
        // Paused with no delay running: the script's next entry comes at once
        // (it is input, or an action to run); with none left, nothing ever will.
        if (script_.empty() || ++pausedReturns_ > idlePollLimit_)
            throw ScriptExhausted("the program waits paused and its script has nothing left to resume it");
        return;
    }
    waited_ += until - now_;
    now_ = until;
    if (script_.empty()) checkIdle();
}

void HeadlessPlatform::checkIdle() {
    if (idleSince_ < 0) idleSince_ = now_;
    if (now_ - idleSince_ > idleSecondsLimit_ || idlePolls_ > idlePollLimit_)
        throw ScriptExhausted("the program kept waiting after its script ran out");
}

}  // namespace mishen
