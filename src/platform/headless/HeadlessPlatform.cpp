// The scripted platform for tests and tools: presses come from a script in
// order, through the classroom's rules; the clock moves only when the program
// waits, nothing really sleeps.
#include "platform/headless/HeadlessPlatform.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "display/Display.h"

namespace mishen {

HeadlessPlatform::HeadlessPlatform() = default;

HeadlessPlatform& HeadlessPlatform::type(const std::string& key) {
    script_.push_back(Entry{Entry::Kind::key, key, 0, {}});
    return *this;
}

HeadlessPlatform& HeadlessPlatform::pressShift() {
    script_.push_back(Entry{Entry::Kind::shift, {}, 0, {}});
    return *this;
}

HeadlessPlatform& HeadlessPlatform::after(double seconds) {
    script_.push_back(Entry{Entry::Kind::delay, {}, seconds, {}});
    return *this;
}

HeadlessPlatform& HeadlessPlatform::control(ClassroomControl control) {
    Entry entry{Entry::Kind::control, {}, 0, {}};
    entry.classroomControl = control;
    script_.push_back(std::move(entry));
    return *this;
}

HeadlessPlatform& HeadlessPlatform::then(std::function<void()> action) {
    script_.push_back(Entry{Entry::Kind::action, {}, 0, std::move(action)});
    return *this;
}

FramesEnd HeadlessPlatform::run(SteppedProgram& program) {
    exhausted_ = false;
    stepped_ = false;
    idleSince_ = -1;
    return frames(program, *this, classroom_);
}

bool HeadlessPlatform::pumpKeys(Classroom& classroom, KeyQueue& keys) {
    keys_ = &keys;
    while (!script_.empty() && !exhausted_) {
        Entry& entry = script_.front();
        ClassroomRequests requests;
        if (entry.kind == Entry::Kind::key) {
            classroom.press(Press{entry.text, std::nullopt, true, false}, now(), keys, requests);
        } else if (entry.kind == Entry::Kind::shift) {
            classroom.press(Press{{}, std::nullopt, true, false}, now(), keys, requests);
        } else if (entry.kind == Entry::Kind::control) {
            classroom.press(Press{{}, entry.classroomControl, false, false}, now(), keys, requests);
        } else if (entry.kind == Entry::Kind::delay) {
            if (!holding_) {
                // The delay counts from the moment the script reaches it.
                holding_ = true;
                readyAt_ = now_ + entry.seconds;
            }
            if (now_ < readyAt_) break;
            holding_ = false;
        } else {
            // An action waits until the program has run and taken every earlier key.
            if (!stepped_ || !keys.empty()) break;
            std::function<void()> action = std::move(entry.run);
            script_.pop_front();
            action();  // may add entries, or throw to leave the run
            continue;
        }
        script_.pop_front();
        if (requests.fullscreen) windowControls_.push_back(ClassroomControl::fullscreen);
        if (requests.snapshot) windowControls_.push_back(ClassroomControl::snapshot);
        if (requests.helpChanged && classroom.helpShown()) windowControls_.push_back(ClassroomControl::help);
        // The rest of the script waits for the pass the step runs, so that
        // each step given runs one.
        if (requests.stepped) break;
    }
    return !exhausted_;
}

void HeadlessPlatform::present(const Display& display, const Classroom&) {
    stepped_ = true;
    if (display.revision() == lastRevision_) return;
    lastRevision_ = display.revision();
    ++presents_;
}

bool HeadlessPlatform::frontReady() const {
    if (script_.empty()) return false;
    switch (script_.front().kind) {
        case Entry::Kind::delay: return !holding_ || now_ >= readyAt_;
        case Entry::Kind::action: return !keys_ || keys_->empty();
        default: return true;
    }
}

void HeadlessPlatform::wait(double untilReal) {
    // What the script holds for this moment comes at once.
    if (frontReady()) return;
    double until = std::max(untilReal, now_);
    // Input that a held delay releases ends the wait, as a real key would.
    if (holding_) until = std::min(until, std::max(now_, readyAt_));
    if (script_.empty()) {
        if (idleSince_ < 0) idleSince_ = now_;
    } else {
        idleSince_ = -1;
    }
    // Nothing will ever come (a wait for a key, or paused, with the script
    // done or unable to go on), or the program has waited too long on its own.
    if (std::isinf(until) || (idleSince_ >= 0 && until - idleSince_ > idleSecondsLimit_)) {
        exhausted_ = true;
        return;
    }
    waited_ += until - now_;
    now_ = until;
}

}  // namespace mishen
