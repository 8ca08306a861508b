// The lesson's time, derived from the platform's real monotonic time: frozen
// while the teacher pauses, slowed while they ask for slow motion. Every wait
// and every pace of the program runs on it, so pausing stops everything that
// moves and slow motion slows it all alike, the model untouched.
#pragma once

#include <string>

#include "system/ClassroomControl.h"

namespace mishen {

class LessonClock {
public:
    static constexpr double slowestSpeed = 0.125;
    static constexpr double fastestSpeed = 8;
    // The lesson's pass: what one step while paused runs, at any speed.
    static constexpr double passSeconds = 1.0 / 60;

    // Lesson seconds at the real moment: real time since the start while
    // nothing was asked for; never running backwards, even if realNow does.
    double now(double realNow) const;

    void togglePause(double realNow);
    // Halves the speed, down to slowestSpeed.
    void slower(double realNow);
    // Doubles the speed, up to fastestSpeed.
    void faster(double realNow);
    // While paused, moves the frozen lesson time on by one pass and stays
    // paused; does nothing while the lesson runs.
    void step();
    // Carries out pause, slower, faster or step and returns true; false for
    // the controls that are the window's business (fullscreen, snapshot, help).
    bool apply(ClassroomControl control, double realNow);

    bool paused() const { return paused_; }
    // A power of two from 0.125 to 8.
    double speed() const;
    // The real seconds that this many lesson seconds take now; +infinity while paused.
    double realSecondsFor(double lessonSeconds) const;
    // The real moment, from realNow on, at which the lesson's time has reached
    // the lesson's moment: never a hair short of it; +infinity while paused.
    double realMomentOf(double lessonMoment, double realNow) const;
    // The window title's and the page status line's text, in UTF-8: empty at
    // normal speed, else "Пауза", "Замедление ×¼", "Пауза · Ускорение ×4" ...
    std::string status() const;
    // The state plate's short text, in UTF-8: empty at normal speed, else
    // "ПАУЗА", "×¼", "×4", "ПАУЗА ×¼" ...
    std::string plate() const;

private:
    // Starts a new stretch at constant speed at this moment.
    void rebase(double realNow);

    double lessonAtBase_ = 0;  // lesson time at the start of the stretch
    double realAtBase_ = 0;    // real time at the start of the stretch
    int halvings_ = 0;         // -3 (eight times) through 0 (normal) to 3 (an eighth)
    bool paused_ = false;
};

}  // namespace mishen
