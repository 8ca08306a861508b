// The lesson's time, derived from the platform's real monotonic time: frozen
// while the teacher pauses, slowed while they ask for slow motion. Every wait
// and every pace of the program runs on it, so pausing stops everything that
// moves and slow motion slows it all alike, the model untouched.
#pragma once

#include <string>

#include "platform/controls/ClassroomControl.h"

namespace mishen {

class LessonClock {
public:
    static constexpr double slowestSpeed = 0.125;

    // Lesson seconds at the real moment: real time since the start while
    // nothing was asked for; never running backwards, even if realNow does.
    double now(double realNow) const;

    void togglePause(double realNow);
    // Halves the speed, down to slowestSpeed.
    void slower(double realNow);
    // Doubles the speed, up to normal and never faster.
    void faster(double realNow);
    // Carries out pause, slower or faster and returns true; false for the
    // controls that are the window's business (fullscreen, snapshot).
    bool apply(ClassroomControl control, double realNow);

    bool paused() const { return paused_; }
    // 1, 0.5, 0.25 or 0.125.
    double speed() const;
    // The real seconds that this many lesson seconds take now; +infinity while paused.
    double realSecondsFor(double lessonSeconds) const;
    // The window title's and the page status line's text, in UTF-8: empty at
    // normal speed, else "Пауза", "Замедление ×¼", "Пауза · Замедление ×¼" ...
    std::string status() const;

private:
    // Starts a new stretch at constant speed at this moment.
    void rebase(double realNow);

    double lessonAtBase_ = 0;  // lesson time at the start of the stretch
    double realAtBase_ = 0;    // real time at the start of the stretch
    int halvings_ = 0;         // 0 (normal) to 3 (an eighth)
    bool paused_ = false;
};

}  // namespace mishen
