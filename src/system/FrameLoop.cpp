// The frame loop over any platform.
#include "system/FrameLoop.h"

#include <limits>

#include "system/Classroom.h"
#include "system/Platform.h"

namespace mishen {

Frame frame(SteppedProgram& program, Platform& platform, Classroom& classroom) {
    Frame result;
    result.closed = !platform.pumpKeys(classroom, program.keys());
    if (result.closed) return result;
    // The clock is read after the presses are handled, so a pause or single step pressed in this
    // frame already shapes the lesson time passed here.
    result.step = program.step(classroom.lessonNow(platform.now()));
    platform.present(program.display(), classroom);
    return result;
}

FramesEnd frames(SteppedProgram& program, Platform& platform, Classroom& classroom) {
    for (;;) {
        const Frame done = frame(program, platform, classroom);
        if (!done.goesOn()) return {done.closed, done.closed ? 0 : done.step.status};
        const std::optional<double>& wakeAt = done.step.wakeAt;
        // wakeAt is lesson time, the wait real time: at half speed, one lesson second ahead means
        // two real seconds. While paused the result is infinity, as without a wakeAt.
        platform.wait(wakeAt ? classroom.clock().realMomentOf(*wakeAt, platform.now())
                             : std::numeric_limits<double>::infinity());
    }
}

}  // namespace mishen
