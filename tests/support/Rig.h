// Test support: the whole lesson on the headless platform, with the graphics
// mode already active (as the title screen leaves it) and the demonstration
// as the program start makes it; a task of it stepped there until it ends or
// its script runs out.
#pragma once

#include <optional>
#include <utility>

#include "display/Display.h"
#include "platform/headless/HeadlessPlatform.h"
#include "shell/Lesson.h"
#include "support/PixelChecks.h"
#include "system/FrameLoop.h"
#include "system/LessonContext.h"
#include "system/Task.h"

namespace mishen::test {

struct Rig {
    HeadlessPlatform platform;
    Lesson lesson{platform};
    Display& display = lesson.display();
    LessonContext& context = lesson.context();
    Demonstration& demonstration = lesson.demonstration();
    DemoState& demo = demonstration.state();
    RunState& run = demonstration.runState();

    Rig() { display.setGraphicsMode(); }

    // Steps the task here until it ends (its value) or the script runs out (none).
    template <class T>
    std::optional<T> drive(Task<T> task) {
        return platform.drive(context, display, std::move(task));
    }
    bool drive(Task<> task) { return platform.drive(context, display, std::move(task)); }
    // The whole lesson from where it stands; how its run of frames ended.
    FramesEnd runLesson() { return platform.run(lesson); }
};

}  // namespace mishen::test
