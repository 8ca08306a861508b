// The teacher's controls over the lesson: keys and buttons that every
// platform handles itself, before the core sees a key. They change only the
// lesson's clock, the window and files outside the picture.
#pragma once

namespace mishen {

enum class ClassroomControl {
    pause,       // stops or resumes the lesson's clock
    slower,      // halves the clock's speed, down to an eighth
    faster,      // doubles it, back up to normal
    fullscreen,  // the window to full screen and back
    snapshot,    // saves the picture as it is now
};

}  // namespace mishen
