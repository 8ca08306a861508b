// The teacher's rules over the lesson, the same on every platform: each press
// a platform sees (a key, an on-screen key, a button) is either a classroom
// control, carried out on the lesson's clock or handed back to the platform
// as a request (full screen, a snapshot, the help), or a key for the lesson.
// While paused every other press is dropped, so that nothing pressed
// meanwhile happens on resume; while the help is shown any press only
// closes it.
#pragma once

#include <optional>
#include <string>

#include "system/ClassroomControl.h"
#include "system/KeyQueue.h"
#include "system/LessonClock.h"

namespace mishen {

// One press as a platform saw it.
struct Press {
    std::string characters;                   // what it types for the lesson; empty for a shift key alone
    std::optional<ClassroomControl> control;  // the classroom control it stands for, if any
    bool counts = true;   // a key press, which ends a timed wait; not a button of the classroom
    bool repeat = false;  // the keyboard's repeat of a held key
};

// What the platform has to do after presses.
struct ClassroomRequests {
    bool fullscreen = false;  // the window to full screen and back
    bool snapshot = false;    // save the picture as it is now
    bool clockChanged =
        false;                 // paused, resumed, slowed, sped up: the title, the status and the plate say so
    bool helpChanged = false;  // the help opened or closed
    bool stepped = false;      // a step: the lesson runs its pass before the platform takes another press
};

class Classroom {
public:
    void press(const Press& press, double realNow, KeyQueue& keys, ClassroomRequests& requests);
    // A touch or a click that is no key: closes the help if it is shown
    // (and is then taken); false when there was none to close.
    bool touch(ClassroomRequests& requests);

    double lessonNow(double realNow) const { return clock_.now(realNow); }
    const LessonClock& clock() const { return clock_; }
    bool paused() const { return clock_.paused(); }
    bool helpShown() const { return helpShown_; }

private:
    LessonClock clock_;
    bool helpShown_ = false;
};

}  // namespace mishen
