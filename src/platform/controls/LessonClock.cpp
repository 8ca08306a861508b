// The lesson's clock: piecewise linear in real time, one stretch per change.
#include "platform/controls/LessonClock.h"

#include <algorithm>
#include <limits>

namespace mishen {
namespace {

constexpr int maxHalvings = 3;
// The speed's fraction as it is written after "×", by number of halvings.
constexpr const char* fractions[maxHalvings + 1] = {"", "½", "¼", "⅛"};

}  // namespace

double LessonClock::now(double realNow) const {
    if (paused_) return lessonAtBase_;
    // At normal speed from the start this is realNow itself, to the last bit.
    return lessonAtBase_ + std::max(0.0, realNow - realAtBase_) * speed();
}

void LessonClock::rebase(double realNow) {
    // Must come before realAtBase_ moves, since now() measures from the old base at the old speed.
    lessonAtBase_ = now(realNow);
    // If realNow has gone back, the later base stays, so real time already counted is not counted
    // twice.
    realAtBase_ = std::max(realAtBase_, realNow);
}

void LessonClock::togglePause(double realNow) {
    // On resuming, this drops the paused time: at normal speed from the start, paused at 10 s and
    // resumed at 25 s, the lesson reads 12 at 27 s.
    rebase(realNow);
    paused_ = !paused_;
}

void LessonClock::slower(double realNow) {
    rebase(realNow);
    halvings_ = std::min(halvings_ + 1, maxHalvings);
}

void LessonClock::faster(double realNow) {
    rebase(realNow);
    halvings_ = std::max(halvings_ - 1, 0);
}

bool LessonClock::apply(ClassroomControl control, double realNow) {
    switch (control) {
        case ClassroomControl::pause: togglePause(realNow); return true;
        case ClassroomControl::slower: slower(realNow); return true;
        case ClassroomControl::faster: faster(realNow); return true;
        case ClassroomControl::fullscreen:
        case ClassroomControl::snapshot: return false;
    }
    return false;
}

double LessonClock::speed() const { return 1.0 / double(1 << halvings_); }

double LessonClock::realSecondsFor(double lessonSeconds) const {
    if (paused_) return std::numeric_limits<double>::infinity();
    return std::max(0.0, lessonSeconds) / speed();
}

std::string LessonClock::status() const {
    const std::string slow =
        halvings_ == 0 ? std::string() : std::string("Замедление ×") + fractions[halvings_];
    if (!paused_) return slow;
    return slow.empty() ? std::string("Пауза") : "Пауза · " + slow;
}

}  // namespace mishen
