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

// The airship crosses from the left stop to the right one in more passes than
// this, so the stretch has no hold and no wait before an automatic shot.
constexpr int measuredPasses = 600;

}  // namespace

int main() {
    mishen::WebPlatform platform;
    mishen::Lesson lesson(platform);
    mishen::Display& display = lesson.display();
    mishen::Demonstration& run = lesson.demonstration();
    run.setUp();
    run.startRun();

    std::vector<double> ends;
    ends.reserve(measuredPasses + 1);
    run.step();  // the first pass draws the whole scene and starts the schedule
    ends.push_back(platform.now());
    for (int i = 0; i < measuredPasses; ++i) {
        run.step();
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
    platform.present(display);
    platform.finish(0);
    return 0;
}
