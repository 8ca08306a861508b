// The problem's arithmetic against figures worked out by hand, and the ranges
// its values are held to.
#include <gtest/gtest.h>

#include <string>

#include "problem/Problem.h"

namespace mishen {
namespace {

// Checks solve() and the helpers around it: the table's problems are solved and each result is
// rounded to the decimals given here before it is compared. The later tests cover the allowed
// ranges, access to a value through its field, and formatting. Gravity is in tenths of m/s^2
// throughout, so 98 stands for 9.8.
struct WorkedCase {
    const char* name;
    Problem problem;
    // As the screens print them.
    const char* tanAlpha;
    int alpha;
    const char* bombFallTime;
    const char* shellTime;
    bool meetsInAir;
    const char* meetHeight;       // whole metres, when they meet
    const char* leastShellSpeed;  // one decimal, when they do not
};

// t1 = √(2h/g), t2 = √(L²+h²)/V0, meeting height h − g·t2²/2, least V0 = √(L²+h²)/t1.
const WorkedCase workedCases[] = {
    // √(2·2880/9.8) = 24.24; √(4230²+2880²) = 5117.35, /180 = 28.43; 5117.35/24.24 = 211.08
    {"lesson", {2880, 4230, 180, 98}, "0.68", 34, "24.2", "28.4", false, nullptr, "211.1"},
    // 5117.35/250 = 20.47; 2880 − 4.9·20.47² = 826.9
    {"fasterGun", {2880, 4230, 250, 98}, "0.68", 34, "24.2", "20.5", true, "827", nullptr},
    // tg α = 1; √(200/25) = 2.83; 141.42/10 = 14.14; 141.42/2.83 = 50.0
    {"leastValues", {100, 100, 10, 250}, "1.00", 45, "2.8", "14.1", false, nullptr, "50.0"},
    // √(2·9990/1) = 141.35; 14127.99/990 = 14.27; 9990 − 0.5·14.27² = 9888.2
    {"mostValues", {9990, 9990, 990, 10}, "1.00", 45, "141.4", "14.3", true, "9888", nullptr},
};

TEST(ProblemSolve, MatchesHandWorkedFigures) {
    for (const auto& worked : workedCases) {
        SCOPED_TRACE(worked.name);
        const ProblemAnswer answer = solve(worked.problem);
        EXPECT_EQ(formatFixed(answer.tanAlpha, 2), worked.tanAlpha);
        EXPECT_EQ(wholeDegrees(answer.alphaDegrees), worked.alpha);
        EXPECT_EQ(formatFixed(answer.bombFallTime, 1), worked.bombFallTime);
        EXPECT_EQ(formatFixed(answer.shellTime, 1), worked.shellTime);
        // They meet when the shell needs less time than the bomb's fall: 20.47 s against 24.24 s
        // at 250 m/s, but 28.43 s at 180 m/s is too late.
        EXPECT_EQ(answer.meetsInAir, worked.meetsInAir);
        // A null pointer marks a figure that does not apply to the case, and comparing a string
        // with null is undefined, so both optional figures are tested first.
        if (worked.meetHeight) {
            EXPECT_EQ(formatFixed(answer.meetHeight, 0), worked.meetHeight);
        }
        if (worked.leastShellSpeed) {
            EXPECT_EQ(formatFixed(answer.leastShellSpeed, 1), worked.leastShellSpeed);
        }
    }
}

// The table checks this angle only as 34 whole degrees; two decimals would show a smaller error.
TEST(ProblemSolve, LessonAngleIsThirtyFourQuarterDegrees) {
    // arctan(2880/4230) = 34.25°
    EXPECT_EQ(formatFixed(solve(lessonProblem).alphaDegrees, 2), "34.25");
}

// Values are in stored units, so gravity 9, 10 and 251 mean 0.9, 1.0 and 25.1. Both ends are
// allowed.
TEST(ProblemFields, RangesHoldTheirEndsOnly) {
    struct Case {
        ProblemField field;
        int value;
        bool allowed;
    };
    const Case cases[] = {
        {ProblemField::height, 99, false},    {ProblemField::height, 100, true},
        {ProblemField::height, 9990, true},   {ProblemField::distance, 9991, false},
        {ProblemField::shellSpeed, 9, false}, {ProblemField::shellSpeed, 990, true},
        {ProblemField::gravity, 9, false},    {ProblemField::gravity, 10, true},
        {ProblemField::gravity, 251, false},
    };
    for (const auto& c : cases) EXPECT_EQ(fieldAllows(c.field, c.value), c.allowed) << c.value;
}

// Setting two fields must leave the default height 2880 and distance 4230 alone.
TEST(ProblemFields, ValuesReadAndWriteThroughTheirField) {
    Problem problem;
    setFieldValue(problem, ProblemField::gravity, 162);
    setFieldValue(problem, ProblemField::shellSpeed, 250);
    EXPECT_EQ(problem, (Problem{2880, 4230, 250, 162}));
    EXPECT_EQ(formatFieldValue(ProblemField::gravity, fieldValue(problem, ProblemField::gravity)), "16.2");
    // Rounding -0.04 to one decimal gives a negative zero, which must print without its minus
    // sign.
    EXPECT_EQ(formatFixed(-0.04, 1), "0.0");
}

}  // namespace
}  // namespace mishen
