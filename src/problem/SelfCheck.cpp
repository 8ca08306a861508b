// Marking a pupil's answers against the problem's exact ones.
#include "problem/SelfCheck.h"

#include <cmath>

namespace mishen {
namespace {

// A margin far below any printed digit, so that an answer exactly on the
// edge of its tolerance is not lost to the rounding of doubles.
constexpr double slack = 1e-9;

bool near(const std::optional<double>& given, double exact, double tolerance) {
    return given && std::fabs(*given - exact) <= tolerance + slack;
}

}  // namespace

int AnswerMarks::score() const {
    int count = 0;
    for (const bool r : right) count += r ? 1 : 0;
    return count;
}

AnswerMarks markAnswers(const Problem& problem, const PupilAnswers& answers) {
    const ProblemAnswer exact = solve(problem);
    AnswerMarks marks;
    const auto mark = [&marks](AnswerField field, bool right) { marks.right[std::size_t(field)] = right; };
    mark(AnswerField::alpha, near(answers.alpha, exact.alphaDegrees, alphaTolerance));
    mark(AnswerField::fallTime, near(answers.fallTime, exact.bombFallTime, timeTolerance));
    mark(AnswerField::flightTime, near(answers.flightTime, exact.shellTime, timeTolerance));
    const bool verdictRight = answers.meets && *answers.meets == exact.meetsInAir;
    mark(AnswerField::meets, verdictRight);
    mark(AnswerField::last,
         verdictRight && (exact.meetsInAir ? near(answers.last, exact.meetHeight, heightTolerance)
                                           : near(answers.last, exact.leastShellSpeed, speedTolerance)));
    return marks;
}

}  // namespace mishen
