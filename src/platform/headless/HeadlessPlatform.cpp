// The scripted platform for tests and tools: keys come from a script in order,
// the clock moves only when the program waits, nothing really sleeps.
#include "platform/headless/HeadlessPlatform.h"

#include <algorithm>
#include <utility>

#include "display/Display.h"

namespace mishen {

HeadlessPlatform::HeadlessPlatform() = default;

HeadlessPlatform& HeadlessPlatform::type(const std::string& key) {
    script_.push_back(Entry{Entry::key, key, 0, {}});
    scriptGrew();
    return *this;
}

HeadlessPlatform& HeadlessPlatform::pressShift() {
    script_.push_back(Entry{Entry::shift, {}, 0, {}});
    scriptGrew();
    return *this;
}

HeadlessPlatform& HeadlessPlatform::after(double seconds) {
    script_.push_back(Entry{Entry::delay, {}, seconds, {}});
    scriptGrew();
    return *this;
}

HeadlessPlatform& HeadlessPlatform::then(std::function<void()> action) {
    script_.push_back(Entry{Entry::action, {}, 0, std::move(action)});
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
        if (entry.kind == Entry::key) {
            queue.push(entry.text);
            queue.notePress();
        } else if (entry.kind == Entry::shift) {
            queue.notePress();
        } else if (entry.kind == Entry::delay) {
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
            action();  // may throw to stop the program, or add entries
            continue;
        }
        script_.pop_front();
    }
    if (script_.empty()) {
        ++idlePolls_;
        checkIdle();
    }
}

void HeadlessPlatform::wait(double seconds) {
    if (seconds < 0) seconds = 0;
    double until = now_ + seconds;
    // Input that a held delay releases ends the wait, as a real key would.
    if (holding_) until = std::min(until, std::max(now_, readyAt_));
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
