// The page's address: its fields as a browser decodes them, the layout and
// the problem they give, and every way an address is refused.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/web/PageAddress.h"

namespace mishen::test {
namespace {

// Runs two tables of raw queries, one through queryFields, compared as an ordered list of pairs,
// and one through pageOptions, compared by wholeFactorsOnly alone. The second table leans on the
// decoding that the first one fixes, as its last row spells the value with an escape. A failed row
// prints its query and the loop goes on to the next.
TEST(PageAddress, FieldsAreSplitAndDecodedAsAFormsAre) {
    using Fields = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        std::string_view query;
        Fields fields;
    };
    // Splitting comes before decoding, so %26=%3D is one field, & with the value =. Only the first
    // equals sign splits a field, and a percent sign without two hex digits after it stays as
    // typed.
    const std::vector<Case> cases = {
        {"", {}},
        {"?", {}},
        {"?scale=integer", {{"scale", "integer"}}},
        {"scale=integer", {{"scale", "integer"}}},
        {"?a=1&&b&c=", {{"a", "1"}, {"b", ""}, {"c", ""}}},
        {"?x=a=b", {{"x", "a=b"}}},
        {"?%73cale=%69nteger", {{"scale", "integer"}}},
        {"?t=two+words%20here", {{"t", "two words here"}}},
        {"?p=100%&q=%4", {{"p", "100%"}, {"q", "%4"}}},
        {"?p=%zz%4G", {{"p", "%zz%4G"}}},
        {"?n=%00", {{"n", std::string(1, '\0')}}},
        {"?%26=%3D", {{"&", "="}}},
    };
    for (const Case& c : cases) EXPECT_EQ(queryFields(c.query), c.fields) << c.query;
}

TEST(PageAddress, ScaleIntegerAsksForWholeFactors) {
    struct Case {
        std::string_view query;
        bool wholeFactorsOnly;
    };
    const std::vector<Case> cases = {
        {"", false},
        {"?scale=integer", true},
        {"?scale=fill", false},
        {"?scale=%69nteger", true},
        {"?scale=integer&h=50&L=3000&v0=250", true},  // a refused problem leaves the layout
        {"?scale=integer&scale=integer", false},      // given twice: neither counts
        {"?scale=Integer", false},
        {"?scale=integer2", false},
        {"?xscale=integer", false},
        {"?scale", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readPageAddress(c.query).wholeFactorsOnly, c.wholeFactorsOnly) << c.query;
}

// The problem the address gives, with the values it leaves out taken from the
// lesson's own data.
TEST(PageAddress, TheProblemTakesTheLessonsDataForWhatIsLeftOut) {
    using enum ProblemField;
    struct Case {
        std::string_view query;
        ProblemChoice choice;
        std::vector<ProblemField> fromLesson;
    };
    const std::vector<Case> cases = {
        {"", {}, {}},
        {"?scale=integer", {}, {}},
        {"?variant=7", variantChoice(7), {}},
        {"?h=2000&L=3000&v0=250&g=1.6", {{2000, 3000, 250, 16}, 0}, {}},
        {"?h=2000&L=3000&v0=250", {{2000, 3000, 250, 98}, 0}, {gravity}},
        {"?v0=250", {{2880, 4230, 250, 98}, 0}, {height, distance, gravity}},
        {"?g=1,6&h=2000", {{2000, 4230, 180, 16}, 0}, {distance, shellSpeed}},
        {"?g=9%2C8", {{2880, 4230, 180, 98}, 0}, {height, distance, shellSpeed}},
    };
    for (const Case& c : cases) {
        const PageAddress address = readPageAddress(c.query);
        EXPECT_EQ(address.refusal, "") << c.query;
        EXPECT_EQ(address.choice, c.choice) << c.query;
        EXPECT_EQ(address.fromLesson, c.fromLesson) << c.query;
    }
}

// One rule for every parameter: the first fault is named in Russian, and the
// lesson keeps its own data.
TEST(PageAddress, AFaultAnywhereRefusesTheProblemAndIsNamed) {
    struct Case {
        std::string_view query;
        std::string_view refusal;
        std::string_view name;
    };
    const std::vector<Case> cases = {
        {"?h=100&h=200&L=3000&v0=250", "параметр h задан дважды", "h"},
        {"?variant=7&variant=7", "параметр variant задан дважды", "variant"},
        {"?language=ru&variant=7",
         "параметр language странице не известен (известны h, L, v0, g, variant, scale и lang)", "language"},
        {"?lang=kk&lang=kk", "параметр lang задан дважды", "lang"},
        {"?h=2000&L=3000&v0=250,g=1", "v0=250,g=1: нужно целое число от 10 до 990 м/с", "v0"},
        {"?variant=7&h=2000", "variant задаётся без h, L, v0 и g: вариант сам даёт свои данные", "variant"},
        {"?variant=7.0", "variant=7.0: нужно целое число от 1 до 999", "variant"},
        {"?variant=7abc", "variant=7abc: нужно целое число от 1 до 999", "variant"},
        {"?variant=7%00abc", "variant=7\\x00abc: нужно целое число от 1 до 999", "variant"},
        {"?variant=1000", "variant=1000: есть варианты от 1 до 999", "variant"},
        {"?variant=", "variant: пусто; нужно целое число от 1 до 999", "variant"},
        {"?h=50&L=3000&v0=250", "h=50: допустимо от 100 до 9990 м", "h"},
        {"?h=2000.0", "h=2000.0: нужно целое число от 100 до 9990 м", "h"},
        {"?h=1e3", "h=1e3: нужно целое число от 100 до 9990 м", "h"},
        {"?g=9.80", "g=9.80: нужен один знак после запятой, от 1.0 до 25.0 м/с^2", "g"},
        {"?g=98e-1", "g=98e-1: нужно число от 1.0 до 25.0 м/с^2", "g"},
        {"?v0=2.5e2", "v0=2.5e2: нужно целое число от 10 до 990 м/с", "v0"},
        {"?h", "h: пусто; нужно целое число от 100 до 9990 м", "h"},
        {"?scale=sideways&variant=7", "scale=sideways: бывает scale=integer или scale=fill", "scale"},
        {"?h=%1b%5b2J", "h=\\x1b[2J: нужно целое число от 100 до 9990 м", "h"},
    };
    for (const Case& c : cases) {
        const PageAddress address = readPageAddress(c.query);
        EXPECT_EQ(address.refusal, c.refusal) << c.query;
        EXPECT_EQ(address.refusedName, c.name) << c.query;
        EXPECT_EQ(address.choice, ProblemChoice{}) << c.query;
    }
}

// The language is taken as the address writes it, whatever it is (the
// language's choice falls back on Russian), and has no bearing on the problem.
TEST(PageAddress, LangIsTakenAsWrittenBesideTheProblem) {
    struct Case {
        std::string_view query;
        std::string_view language;
        ProblemChoice choice;
    };
    const std::vector<Case> cases = {
        {"", "", {}},
        {"?lang=kk", "kk", {}},
        {"?variant=7&lang=uk", "uk", variantChoice(7)},
        {"?lang=de&scale=integer", "de", {}},
        {"?lang=%62e", "be", {}},
        {"?lang=", "", {}},
    };
    for (const Case& c : cases) {
        const PageAddress address = readPageAddress(c.query);
        EXPECT_EQ(address.refusal, "") << c.query;
        EXPECT_EQ(address.language, c.language) << c.query;
        EXPECT_EQ(address.choice, c.choice) << c.query;
    }
}

// Whether the address decides the problem rather than a learner's id: the
// lesson's own values given, or a refused problem, decide it too.
TEST(PageAddress, NamesAProblemWithAnyOfItsParameters) {
    struct Case {
        std::string_view query;
        bool givesProblem;
    };
    const std::vector<Case> cases = {
        {"", false},
        {"?scale=integer", false},
        {"?scale=sideways", false},
        {"?lang=ru", false},
        {"?variant=7", true},
        {"?h=2880&L=4230&v0=180&g=9.8", true},  // the lesson's own, given
        {"?g=9.8", true},
        {"?variant=1000", true},
        {"?h=50", true},
        {"?scale=integer&v0=250", true},
    };
    for (const Case& c : cases) EXPECT_EQ(readPageAddress(c.query).givesProblem, c.givesProblem) << c.query;
}

}  // namespace
}  // namespace mishen::test
