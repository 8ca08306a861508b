// The lesson's clock: piecewise linear in real time, one stretch per change.
#include "system/LessonClock.h"
#include "texts/Texts.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mishen {
namespace {

constexpr int maxHalvings = 3;
constexpr int maxDoublings = 3;
// The speed as it is written after "×", by number of halvings from -3 up.
constexpr const char* factors[maxDoublings + 1 + maxHalvings] = {"8", "4", "2", "", "½", "¼", "⅛"};

const char* factor(int halvings) { return factors[halvings + maxDoublings]; }

}  // namespace

double LessonClock::now(double realNow) const {
    if (paused_) return lessonAtBase_;
    // At normal speed from the start this is realNow itself, to the last bit.
    return lessonAtBase_ + std::max(0.0, realNow - realAtBase_) * speed();
}

void LessonClock::rebase(double realNow) {
    lessonAtBase_ = now(realNow);
    realAtBase_ = std::max(realAtBase_, realNow);
}

void LessonClock::togglePause(double realNow) {
    rebase(realNow);
    paused_ = !paused_;
}

void LessonClock::slower(double realNow) {
    rebase(realNow);
    halvings_ = std::min(halvings_ + 1, maxHalvings);
}

void LessonClock::faster(double realNow) {
    rebase(realNow);
    halvings_ = std::max(halvings_ - 1, -maxDoublings);
}

void LessonClock::step() {
    if (paused_) lessonAtBase_ += passSeconds;
}

bool LessonClock::apply(ClassroomControl control, double realNow) {
    switch (control) {
        case ClassroomControl::pause: togglePause(realNow); return true;
        case ClassroomControl::slower: slower(realNow); return true;
        case ClassroomControl::faster: faster(realNow); return true;
        case ClassroomControl::step: step(); return true;
        case ClassroomControl::fullscreen:
        case ClassroomControl::snapshot:
        case ClassroomControl::help: return false;
    }
    return false;
}

double LessonClock::speed() const {
    return halvings_ >= 0 ? 1.0 / double(1 << halvings_) : double(1 << -halvings_);
}

double LessonClock::realSecondsFor(double lessonSeconds) const {
    if (paused_) return std::numeric_limits<double>::infinity();
    return std::max(0.0, lessonSeconds) / speed();
}

double LessonClock::realMomentOf(double lessonMoment, double realNow) const {
    const double lessonNow = now(realNow);
    const double seconds = std::max(0.0, lessonMoment - lessonNow);
    const double lessonEnd = lessonNow + seconds;
    double until = realNow + realSecondsFor(seconds);
    // Rounding must not leave the lesson a hair short of the moment. At
    // normal speed both times are the same, bit for bit.
    for (int step = 0; step < 64 && std::isfinite(until) && now(until) < lessonEnd; ++step)
        until = std::nextafter(until, std::numeric_limits<double>::infinity());
    return until;
}

std::string LessonClock::status() const {
    std::string pace;
    const std::string times = std::string("×") + factor(halvings_);
    if (halvings_ > 0) pace = plainText(Message::clockSlower, {{"pace", times}});
    if (halvings_ < 0) pace = plainText(Message::clockFaster, {{"pace", times}});
    if (!paused_) return pace;
    return pace.empty() ? std::string(plainText(Message::clockPaused))
                        : plainText(Message::clockPausedAt, {{"pace", pace}});
}

std::string LessonClock::plate() const {
    const std::string pace = halvings_ == 0 ? std::string() : std::string("×") + factor(halvings_);
    if (!paused_) return pace;
    return pace.empty() ? std::string(plainText(Message::platePaused))
                        : plainText(Message::platePausedAt, {{"pace", pace}});
}

}  // namespace mishen
