// The lesson's waits and its driver.
#include "system/LessonContext.h"

#include <cmath>
#include <utility>

namespace mishen {
namespace {

constexpr double secondsPerDay = 24 * 3600.0;

}  // namespace

double LessonContext::secondsSinceMidnight() {
    double t = std::fmod(services_.timeOfDay(), secondsPerDay);
    if (t < 0) t += secondsPerDay;
    return std::floor(t * 100.0) / 100.0;
}

LessonContext::Wait LessonContext::key() { return Wait{this, Wait::Kind::key}; }

LessonContext::Wait LessonContext::pause(double seconds) {
    Wait wait{this, Wait::Kind::time};
    wait.until = now_ + seconds;
    return wait;
}

LessonContext::Wait LessonContext::sleepOrKey(double seconds) {
    // Presses noted up to here, those of keys already queued among them, do
    // not end the wait; only a press that arrives while it runs does.
    Wait wait{this, Wait::Kind::timeOrPress};
    wait.until = now_ + seconds;
    wait.presses = keys_.presses();
    return wait;
}

Task<> LessonContext::enter() {
    // A key awaited in a statement of its own: a loop's condition that
    // awaits is a known weak spot of compilers.
    for (;;) {
        const std::string typed = co_await key();
        if (typed == keys::enter) co_return;
    }
}

bool LessonContext::over(const Wait& wait) const {
    switch (wait.kind) {
        case Wait::Kind::none: return true;
        case Wait::Kind::key: return !keys_.empty();
        case Wait::Kind::time: return now_ >= wait.until;
        case Wait::Kind::timeOrPress: return now_ >= wait.until || keys_.presses() != wait.presses;
    }
    return true;
}

StepResult LessonContext::step(double now) {
    now_ = now;
    for (;;) {
        runner_.runScheduled();
        if (!wait_.waiting || !over(wait_)) break;
        runner_.schedule(std::exchange(wait_, Wait{}).waiting);
    }
    StepResult result;
    result.done = !wait_.waiting;
    if (wait_.waiting && wait_.kind != Wait::Kind::key) result.wakeAt = wait_.until;
    return result;
}

}  // namespace mishen
