// Test support: what a screen runs on (a display in the graphics mode and the
// lesson's context on the headless platform), and a task stepped there until
// it ends or its script runs out.
#pragma once

#include <optional>
#include <utility>

#include "display/Display.h"
#include "platform/headless/HeadlessPlatform.h"
#include "support/PixelChecks.h"
#include "system/LessonContext.h"
#include "system/Task.h"

namespace mishen::test {

struct ScreenRig {
    HeadlessPlatform platform;
    Display display;
    LessonContext context{platform};

    ScreenRig() { display.setGraphicsMode(); }

    // Steps the task here until it ends (its value) or the script runs out (none).
    template <class T>
    std::optional<T> drive(Task<T> task) {
        return platform.drive(context, display, std::move(task));
    }
    bool drive(Task<> task) { return platform.drive(context, display, std::move(task)); }
};

}  // namespace mishen::test
