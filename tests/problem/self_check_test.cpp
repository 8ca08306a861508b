// Marking a pupil's answers: each field right just inside its tolerance and
// wrong just outside, for the lesson's problem (no meeting: α = 34.249°,
// t1 = √(2·2880/9.8) = 24.2437 s, t2 = √(4230² + 2880²)/180 = 28.4297 s, the
// least V0 5117.35/24.2437 = 211.080 m/s) and one that meets (h = 2000 m,
// L = 3000 m, V0 = 250 m/s: t1 = 20.2031 s, t2 = 3605.55/250 = 14.4222 s,
// the meeting at 2000 − 4.9·14.4222² = 980.80 m).
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "problem/SelfCheck.h"

namespace mishen::test {
namespace {

constexpr Problem meeting{2000, 3000, 250, 98};

struct Case {
    std::string_view what;
    Problem problem;
    PupilAnswers answers;
    AnswerField field;
    bool right;
};

// The answers a pupil gets right on the problem; each case changes one.
PupilAnswers allRight(const Problem& p) {
    if (p == meeting) return {33.7, 20.2, 14.4, true, 981};
    return {34.2, 24.2, 28.4, false, 211.1};
}

TEST(SelfCheck, EachAnswerIsRightWithinHalfItsLastPrintedDigit) {
    const auto with = [](const Problem& p, AnswerField field, std::optional<double> value) {
        PupilAnswers a = allRight(p);
        switch (field) {
            case AnswerField::alpha: a.alpha = value; break;
            case AnswerField::fallTime: a.fallTime = value; break;
            case AnswerField::flightTime: a.flightTime = value; break;
            case AnswerField::last: a.last = value; break;
            case AnswerField::meets: break;
        }
        return a;
    };
    using enum AnswerField;
    const Problem lesson = lessonProblem;
    const Case cases[] = {
        {"α 0.451° over", lesson, with(lesson, alpha, 34.7), alpha, true},
        {"α 0.551° over", lesson, with(lesson, alpha, 34.8), alpha, false},
        {"α 0.449° under", lesson, with(lesson, alpha, 33.8), alpha, true},
        {"α 0.549° under", lesson, with(lesson, alpha, 33.7), alpha, false},
        {"t1 0.046 s over", lesson, with(lesson, fallTime, 24.29), fallTime, true},
        {"t1 0.056 s over", lesson, with(lesson, fallTime, 24.3), fallTime, false},
        {"t1 0.054 s under", lesson, with(lesson, fallTime, 24.19), fallTime, false},
        {"t2 0.040 s over", lesson, with(lesson, flightTime, 28.47), flightTime, true},
        {"t2 0.050 s over", lesson, with(lesson, flightTime, 28.48), flightTime, false},
        {"t2 0.050 s under", lesson, with(lesson, flightTime, 28.38), flightTime, true},
        {"least V0 0.050 m/s over", lesson, with(lesson, last, 211.13), last, true},
        {"least V0 0.060 m/s over", lesson, with(lesson, last, 211.14), last, false},
        {"least V0 0.050 m/s under", lesson, with(lesson, last, 211.03), last, false},
        {"height 0.5 m over", meeting, with(meeting, last, 981.3), last, true},
        {"height 0.51 m over", meeting, with(meeting, last, 981.31), last, false},
        {"height 0.5 m under", meeting, with(meeting, last, 980.3), last, true},
        {"height 0.51 m under", meeting, with(meeting, last, 980.29), last, false},
        {"an empty answer", lesson, with(lesson, fallTime, std::nullopt), fallTime, false},
    };
    for (const Case& c : cases) {
        const AnswerMarks marks = markAnswers(c.problem, c.answers);
        EXPECT_EQ(marks.isRight(c.field), c.right) << c.what;
        EXPECT_EQ(marks.score(), c.right ? 5 : 4) << c.what;
    }
}

// The last answer counts only with the right verdict: the least V0's value
// given for a problem that meets is wrong, whatever it is.
TEST(SelfCheck, TheLastAnswerNeedsTheRightVerdict) {
    PupilAnswers saysNo = allRight(meeting);
    saysNo.meets = false;
    saysNo.last = 178.5;  // the least V0 of this problem: √(L² + h²)/t1 = 3605.55/20.2031
    const AnswerMarks no = markAnswers(meeting, saysNo);
    EXPECT_FALSE(no.isRight(AnswerField::meets));
    EXPECT_FALSE(no.isRight(AnswerField::last));
    EXPECT_EQ(no.score(), 3);

    PupilAnswers saysYes = allRight(lessonProblem);
    saysYes.meets = true;
    const AnswerMarks yes = markAnswers(lessonProblem, saysYes);
    EXPECT_FALSE(yes.isRight(AnswerField::last));
    EXPECT_EQ(yes.score(), 3);

    EXPECT_EQ(markAnswers(lessonProblem, {}).score(), 0);
}

}  // namespace
}  // namespace mishen::test
