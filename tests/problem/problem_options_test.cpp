// The command line's problem options, as the program reads them: what each
// accepts, and a table of what each refuses with the one line that names the
// value and its range. And a field's value read as typed, as the data screen
// reads it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "problem/ProblemOptions.h"
#include "shell/CommandLine.h"

namespace mishen {
namespace {

struct Parsed {
    ProblemOptions options;
    std::string error;
};

Parsed parse(const std::vector<std::string_view>& arguments) {
    const ParsedCommandLine line = parseCommandLine(Reader::program, arguments);
    return {line.options.problem, line.error};
}

TEST(ProblemOptions, ProblemGivesTheEnteredDataWithGravityOptional) {
    Parsed p = parse({"--problem", "h=2000,L=3000,v0=250"});
    EXPECT_EQ(p.error, "");
    EXPECT_EQ(p.options.choice, (ProblemChoice{{2000, 3000, 250, 98}, 0}));
    p = parse({"--problem=v0=250,g=1.6,L=3000,h=2000"});
    EXPECT_EQ(p.error, "");
    EXPECT_EQ(p.options.choice, (ProblemChoice{{2000, 3000, 250, 16}, 0}));
    p = parse({"--problem", "h=100,L=9990,v0=990,g=25"});
    EXPECT_EQ(p.options.choice.problem, (Problem{100, 9990, 990, 250}));
}

TEST(ProblemOptions, VariantAndAnswersTakeTheirNumbers) {
    Parsed p = parse({"--variant", "7"});
    EXPECT_EQ(p.error, "");
    EXPECT_EQ(p.options.choice.variant, 7);
    EXPECT_EQ(p.options.choice.problem, (Problem{3090, 4710, 255, 98}));
    p = parse({"--answers", "1-30", "--csv"});
    EXPECT_EQ(p.error, "");
    EXPECT_TRUE(p.options.answers);
    EXPECT_TRUE(p.options.csv);
    EXPECT_EQ(p.options.answersFirst, 1);
    EXPECT_EQ(p.options.answersLast, 30);
    p = parse({"--answers=999"});
    EXPECT_EQ(p.options.answersFirst, 999);
    EXPECT_EQ(p.options.answersLast, 999);
}

TEST(ProblemOptions, ARefusedValueIsNamedWithItsRange) {
    struct Case {
        std::vector<std::string_view> arguments;
        std::string_view error;
    };
    const Case cases[] = {
        {{"--problem", "h=50,L=3000,v0=250"}, "--problem: h=50: h must be 100 to 9990 м"},
        {{"--problem", "h=2000,L=10000,v0=250"}, "--problem: L=10000: L must be 100 to 9990 м"},
        {{"--problem", "h=2000,L=3000,v0=9"}, "--problem: v0=9: v0 must be 10 to 990 м/с"},
        {{"--problem", "h=2000,L=3000,v0=250,g=25.1"}, "--problem: g=25.1: g must be 1.0 to 25.0 м/с^2"},
        {{"--problem", "h=2000,L=3000,v0=250,g=9.81"}, "--problem: g=9.81: g must be 1.0 to 25.0 м/с^2"},
        {{"--problem", "h=-5,L=3000,v0=250"}, "--problem: h=-5: h must be 100 to 9990 м"},
        {{"--problem", "h=2e3,L=3000,v0=250"}, "--problem: h=2e3: h must be 100 to 9990 м"},
        {{"--problem", "h=99999999999,L=3000,v0=250"}, "--problem: h=99999999999: h must be 100 to 9990 м"},
        {{"--problem", "h=2000,v0=250"},
         "--problem: L is missing: expected h=…, L=…, v0=… and g=… (g may be left out)"},
        {{"--problem", "h=2000,h=2100,L=3000,v0=250"}, "--problem: h is given twice"},
        {{"--problem", "x=1,h=2000,L=3000,v0=250"},
         "--problem: 'x=1': expected h=…, L=…, v0=… and g=… (g may be left out)"},
        {{"--problem"}, "--problem: h is missing: expected h=…, L=…, v0=… and g=… (g may be left out)"},
        {{"--variant", "0"}, "--variant: variant 0: the variant must be 1 to 999"},
        {{"--variant=1000"}, "--variant: variant 1000: the variant must be 1 to 999"},
        {{"--variant", "seven"}, "--variant: 'seven': the variant must be a number from 1 to 999"},
        {{"--answers", "30-1"},
         "--answers: '30-1': variants must be FIRST-LAST, from 1 to 999, the first not after the last"},
        {{"--answers", "1-1000"},
         "--answers: '1-1000': variants must be FIRST-LAST, from 1 to 999, the first not after the last"},
    };
    for (const Case& c : cases) EXPECT_EQ(parse(c.arguments).error, c.error) << c.arguments[0];
}

TEST(ProblemOptions, AFieldIsReadAsTypedWithOneDecimalForGravityOnly) {
    struct Case {
        ProblemField field;
        std::string_view text;
        std::optional<int> value;
    };
    const Case cases[] = {
        {ProblemField::height, "2000", 2000},
        {ProblemField::height, "0100", 100},
        // Out of range is still a value: the range is checked apart, to be named.
        {ProblemField::height, "50", 50},
        {ProblemField::height, "999999", 999999},
        {ProblemField::gravity, "9.8", 98},
        {ProblemField::gravity, "9,8", 98},
        {ProblemField::gravity, "25", 250},
        {ProblemField::height, "9.8", std::nullopt},
        {ProblemField::gravity, "9.81", std::nullopt},
        {ProblemField::gravity, ".5", std::nullopt},
        {ProblemField::gravity, "5.", std::nullopt},
        {ProblemField::gravity, "9.8.", std::nullopt},
        {ProblemField::height, "", std::nullopt},
        {ProblemField::height, "+5", std::nullopt},
        {ProblemField::height, " 5", std::nullopt},
        {ProblemField::height, "1234567", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(readFieldValue(c.field, c.text), c.value) << c.text;
}

}  // namespace
}  // namespace mishen
