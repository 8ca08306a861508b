// The problem's world over many problems and angles, run fast on the headless
// platform: every one of the numbered variants at 0, 30 and 45 degrees, at the
// answer's angle and straight up, and the lesson's data under the weakest and
// the strongest gravity at every ten degrees. No run stops, every shot ends
// with its result line, and no shot hits where the solution says the bomb
// lands first (t2 > t1); aimed at the answer's angle it hits exactly where
// the solution says they meet.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "demo/DemoRig.h"
#include "demo/ScaleRun.h"
#include "demo/ScaleWorld.h"
#include "display/Cp866.h"
#include "problem/Variant.h"
#include "support/FastPlatform.h"
#include "system/Keys.h"

namespace mishen::test {
namespace {

// A frame every two seconds of lesson time: the shell spends far longer than
// that beyond any edge it leaves by.
constexpr double speedUp = 120;

std::string typed(int tenths) {
    return std::to_string(tenths / 10) + (tenths % 10 ? "." + std::to_string(tenths % 10) : "");
}

// Each angle typed, set and fired, after the one before has ended; the
// result row as it stands once the shot's flights are over.
std::vector<std::string> resultRows(const Problem& problem, const std::vector<int>& tenths) {
    auto platform = std::make_unique<FastPlatform>(speedUp);
    Display display;
    display.setGraphicsMode();
    LessonContext context(*platform);
    std::vector<std::string> rows;
    for (const int angle : tenths) {
        for (const char c : typed(angle)) platform->type(std::string(1, c));
        platform->type(keys::enter).type(keys::enter);
        platform->after((longestFlight + 2) / speedUp).then([&] {
            rows.push_back(utf8FromCp866(display.printedText(textRows)));
        });
    }
    platform->type(keys::escape);
    EXPECT_TRUE(platform->drive(context, display, ScaleRun(display, context, problem).run()));
    return rows;
}

// Checks one problem's shots; the answer's angle, when given, is the index
// of the shot aimed at it.
void expectVerdicts(const Problem& problem, const std::vector<int>& tenths, int answerShot,
                    const std::string& name) {
    const ProblemAnswer answer = solve(problem);
    const std::vector<std::string> rows = resultRows(problem, tenths);
    ASSERT_EQ(rows.size(), tenths.size()) << name;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool hit = rows[i].find("ПОПАДАНИЕ:") != std::string::npos;
        const bool miss = rows[i].find("ПРОМАХ:") != std::string::npos;
        const std::string shot = name + " at " + typed(tenths[i]) + ": " + rows[i];
        EXPECT_TRUE(hit || miss) << shot;
        if (!answer.meetsInAir) {
            EXPECT_FALSE(hit) << shot << " (t2 " << answer.shellTime << " > t1 " << answer.bombFallTime
                              << ")";
        }
        if (int(i) == answerShot) {
            EXPECT_EQ(hit, answer.meetsInAir) << shot;
        }
    }
}

TEST(ProblemWorldSweep, EveryVariantAtFiveAnglesEndsWithItsResult) {
    for (int n = firstVariant; n <= lastVariant; ++n) {
        const Problem problem = variantProblem(n);
        const int answerTenths = int(std::lround(solve(problem).alphaDegrees * 10));
        expectVerdicts(problem, {0, 300, 450, answerTenths, 900}, 3, "variant " + std::to_string(n));
    }
}

TEST(ProblemWorldSweep, WeakAndStrongGravityAtEveryTenDegreesEndWithTheirResults) {
    std::vector<int> everyTen;
    for (int tenths = 0; tenths <= 900; tenths += 100) everyTen.push_back(tenths);
    for (const int gravityTenths : {10, 16, 250}) {
        Problem problem = lessonProblem;
        problem.gravityTenths = gravityTenths;
        expectVerdicts(problem, everyTen, -1,
                       "g = " + formatFieldValue(ProblemField::gravity, gravityTenths));
    }
}

}  // namespace
}  // namespace mishen::test
