// The teacher's controls over the lesson: keys and buttons that every
// platform handles itself, before the core sees a key. They change only the
// lesson's clock, the window and files outside the picture.
#pragma once

namespace mishen {

enum class ClassroomControl {
    pause,       // stops or resumes the lesson's clock
    slower,      // halves the clock's speed, down to an eighth
    faster,      // doubles it, up to eight times normal
    fullscreen,  // the window to full screen and back
    snapshot,    // saves the picture as it is now
    step,        // while paused: one pass of the lesson, then paused again
    help,        // the plate that lists every key, until any key or a touch
};

// The step's key («.») is the lesson's own while the lesson runs: a control
// only while paused. Every other control is one at any time.
constexpr bool takenAsControl(ClassroomControl control, bool paused) {
    return control != ClassroomControl::step || paused;
}

}  // namespace mishen
