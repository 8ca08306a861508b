// Variants for a class: each within the ranges and on its steps, neighbours
// unlike in every value, one of each three not meeting in the air, and a few
// worked out by hand from the rule docs/using.md gives so that they never change.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "problem/Problem.h"
#include "problem/Variant.h"
#include "texts/Texts.h"

namespace mishen {
namespace {

TEST(Variants, EveryVariantIsWithinTheRangesOnItsSteps) {
    for (int n = firstVariant; n <= lastVariant; ++n) {
        const Problem p = variantProblem(n);
        for (const auto& info : problemFields)
            ASSERT_TRUE(fieldAllows(info.field, fieldValue(p, info.field))) << "variant " << n;
        ASSERT_EQ(p.height % 10, 0) << "variant " << n;
        ASSERT_EQ(p.distance % 10, 0) << "variant " << n;
        ASSERT_EQ(p.shellSpeed % 5, 0) << "variant " << n;
        ASSERT_EQ(p.gravityTenths, 98) << "variant " << n;
    }
}

TEST(Variants, NeighboursDifferInEveryValue) {
    for (int n = firstVariant; n < lastVariant; ++n) {
        const Problem a = variantProblem(n), b = variantProblem(n + 1);
        ASSERT_NE(a.height, b.height) << "variants " << n << " and " << n + 1;
        ASSERT_NE(a.distance, b.distance) << "variants " << n << " and " << n + 1;
        ASSERT_NE(a.shellSpeed, b.shellSpeed) << "variants " << n << " and " << n + 1;
    }
}

TEST(Variants, OneOfEachThreeDoesNotMeetInTheAir) {
    for (int first = firstVariant; first <= lastVariant; first += 3) {
        int missing = 0;
        for (int n = first; n < first + 3; ++n) missing += !solve(variantProblem(n)).meetsInAir;
        ASSERT_EQ(missing, 1) << "variants " << first << " to " << first + 2;
    }
}

TEST(Variants, AreTheOnesTheRuleGives) {
    // h = 10·(50 + 37N mod 351), L = 10·(100 + 53N mod 401), each tens count
    // raised by one to N's parity. Of variants 3b+1..3b+3 the one at position
    // k mod 3, k = (2654435761·b mod 2³²) >> 16, does not meet in the air.
    // Variant 1: 870, 1530; least V0 = √(1530²+870²)/√(1740/9.8) =
    // 1760.1/13.32 = 132.1; b = 0, k = 0: position 0, no meeting; 74 % of
    // 132.1 = 97.7, 19 fives, odd like N: 95. Variant 2: 1240, 2060; least
    // 2404.4/15.91 = 151.1; meets; 120 % = 181.4, 37 fives up to 38 for even
    // N: 190. Variant 7: 3090, 4710; least 5633.1/25.11 = 224.3; b = 2,
    // k = 5308871522 − 2³² = 1013904226 >> 16 = 15470, 15470 mod 3 = 2, so
    // variant 9 does not meet and 7 does: 110 % is 246.8, 50 fives up to 51
    // for odd N: 255.
    struct Case {
        int number;
        Problem problem;
    };
    const Case cases[] = {
        {1, {870, 1530, 95, 98}},
        {2, {1240, 2060, 190, 98}},
        {7, {3090, 4710, 255, 98}},
    };
    for (const Case& c : cases) {
        const Problem p = variantProblem(c.number);
        EXPECT_EQ(p, c.problem) << "variant " << c.number << ": " << p.height << ", " << p.distance << ", "
                                << p.shellSpeed;
    }
}

TEST(ProblemChoiceNames, NameTheVariantOrEnteredDataButNotTheLessonsOwn) {
    EXPECT_EQ(choiceName(ProblemChoice{}), "");
    EXPECT_EQ(choiceTag(ProblemChoice{}), "");
    EXPECT_EQ(choiceName(variantChoice(7)), "вариант 7");
    EXPECT_EQ(choiceTag(variantChoice(7)), "v7");
    const ProblemChoice entered{{2000, 3000, 250, 98}, 0};
    EXPECT_EQ(choiceName(entered), "своя задача");
    EXPECT_EQ(choiceTag(entered), "own");
}

// In another language the title's words are that language's; the file name's tag is not.
TEST(ProblemChoiceNames, NameInTheCurrentLanguage) {
    setLanguage(*findLanguage("kk"));
    const std::string kazakh = choiceName(variantChoice(7));
    const std::string tag = choiceTag(variantChoice(7));
    setLanguage(*findLanguage("en"));
    const std::string english = choiceName(ProblemChoice{{2000, 3000, 250, 98}, 0});
    setLanguage(0);
    EXPECT_EQ(kazakh, "7-нұсқа");
    EXPECT_EQ(tag, "v7");
    EXPECT_EQ(english, "own problem");
}

// The learner's variant by its rule, worked out by hand: FNV-1a of "a" is
// (2166136261 ^ 0x61) * 16777619 mod 2^32 = 0xe40c292c, the FNV authors'
// own test value as are "" and "foobar"; 3826002220 mod 999 = 52, variant 53.
TEST(LearnerVariants, AreTheIdsFnv1aHashModulo999PlusOne) {
    struct Case {
        std::string_view id;
        std::uint32_t hash;
        int variant;
    };
    const Case cases[] = {
        {"", 0x811c9dc5u, 566},  // 2166136261 = 999 * 2168304 + 565
        {"a", 0xe40c292cu, 53},
        {"foobar", 0xbf9cf968u, 674},  // 3214735720 = 999 * 3217953 + 673
        {"2", 0x370cabd5u, 803},       // a learning system's number as text
        {"student-0042", 0x54528149u, 303},
        {"ivanova.masha", 0xe2ad1a61u, 100},
        // UTF-8 bytes as given: Cyrillic letters are two bytes each.
        {"\xd0\x98\xd0\xb2\xd0\xb0\xd0\xbd\xd0\xbe\xd0\xb2\xd0\xb0", 0xf4ff6104u, 712},  // «Иванова»
        // Nothing is trimmed: a line's carriage return changes the variant.
        {"a\r", 0x2024bef3u, 910},
        // The two ends: 27702270 = 999 * 27730, and 3416389190 = 999 * 3419808 + 998.
        {"pupil72", 0x01a6b3feu, 1},
        {"pupil1167", 0xcba1f646u, 999},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fnv1a32(c.id), c.hash) << c.id;
        EXPECT_EQ(learnerVariant(c.id), c.variant) << c.id;
    }
}

}  // namespace
}  // namespace mishen
