// «ПРОВЕРЬ СЕБЯ» as the menu runs it: the sheet, and from it the solution or
// a shot at the pupil's own angle in the problem's world, back to the sheet.
#include <cmath>
#include <optional>

#include "demo/ScaleRun.h"
#include "screens/Screens.h"
#include "screens/SelfCheck.h"
#include "shell/Lesson.h"
#include "shell/Shell.h"

namespace mishen {

Task<> checkSelf(Lesson& lesson) {
    const Problem problem = lesson.problem().problem;
    SelfCheckSheet& sheet = lesson.selfCheckSheet();
    for (;;) {
        const SelfCheckEnd end = co_await checkYourself(lesson.display(), lesson.context(), problem, sheet);
        if (end == SelfCheckEnd::leave) co_return;
        if (end == SelfCheckEnd::showSolution) {
            co_await showSolution(lesson.display(), lesson.context(), problem);
        } else {
            // The pupil's angle, to a tenth of a degree; the usual 30° without one.
            const std::optional<double> alpha = sheetAnswers(sheet).alpha;
            ScaleRun run(lesson.display(), lesson.context(), problem,
                         alpha ? int(std::lround(*alpha * 10)) : 300);
            co_await run.run();
        }
    }
}

}  // namespace mishen
