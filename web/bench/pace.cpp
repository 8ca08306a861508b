// Measures the demonstration's pace in the browser: the run from its start
// with the real web platform and drawing, the time at the end of each pass,
// and the intervals between them, printed for the benchmark script (one line
// "pace {json}" on the page's console).
#include <algorithm>
#include <cstdio>
#include <vector>

#include "demo/Demonstration.h"
#include "display/Display.h"
#include "figures/Scene.h"
#include "platform/web/WebPlatform.h"
#include "shell/Lesson.h"

namespace {

using namespace mishen;

// The airship crosses from the left stop to the right one in more passes than
// this, so the stretch has no hold and no wait before an automatic shot.
constexpr int measuredPasses = 600;

// The passes of one run, each end noted by the platform's real clock.
Task<int> measure(Demonstration& run, WebPlatform& platform) {
    run.setUp();
    run.startRun();
    std::vector<double> ends;
    ends.reserve(measuredPasses + 1);
    // The first pass draws the whole scene and starts the schedule.
    for (int i = 0; i <= measuredPasses; ++i) {
        co_await run.step();
        ends.push_back(platform.now());
    }
    double sum = 0, worst = 0;
    int over33 = 0;
    for (std::size_t i = 1; i < ends.size(); ++i) {
        const double interval = (ends[i] - ends[i - 1]) * 1000.0;
        sum += interval;
        worst = std::max(worst, interval);
        if (interval > 33.0) ++over33;
    }
    std::printf("pace {\"passes\":%d,\"meanMs\":%.3f,\"worstMs\":%.3f,\"over33\":%d,\"airshipX\":%.1f}\n",
                measuredPasses, sum / measuredPasses, worst, over33, double(run.runState().airshipX));
    std::fflush(stdout);
    co_return 0;
}

// The measuring task as the program the page steps.
class Pace : public SteppedProgram {
public:
    Pace(Lesson& lesson, WebPlatform& platform)
        : lesson_(lesson), task_(measure(lesson.demonstration(), platform)) {
        lesson_.context().start(task_);
    }
    StepResult step(double lessonNow) override {
        StepResult result = lesson_.context().step(lessonNow);
        if (result.done) result.status = task_.result();
        return result;
    }
    KeyQueue& keys() override { return lesson_.keys(); }
    const Display& display() const override { return lesson_.display(); }

private:
    Lesson& lesson_;
    Task<int> task_;
};

}  // namespace

int main() {
    static WebPlatform platform;
    static Lesson lesson(platform);
    static Pace pace(lesson, platform);
    platform.start(pace);
    return 0;
}
