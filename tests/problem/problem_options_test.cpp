// The command line's problem options, as the program reads them: what each
// accepts, and tables of what each refuses with the one line that names the
// value and the reason, in English and in the other languages.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "problem/ProblemOptions.h"
#include "shell/CommandLine.h"
#include "texts/Texts.h"

namespace mishen {
namespace {

// Runs --problem, --variant, --answers and --csv arguments through the program's own command-line
// parser and compares what comes back with the expected options or error. Each test goes through
// parse(), which keeps only the problem part of the parsed options and the error text; an empty
// error means the line was accepted. Accepted lines are checked by the numbers stored, refused
// ones by the whole text of the message. The wording follows a language set for the whole program,
// so the test that changes it goes back to language 0 after each parse, and the other tests rely
// on that.
struct Parsed {
    ProblemOptions options;
    std::string error;
};

Parsed parse(const std::vector<std::string_view>& arguments) {
    const ParsedCommandLine line = parseCommandLine(Reader::program, arguments);
    return {line.options.problem, line.error};
}

// Gravity is stored in tenths of m/s^2, the other three values in whole units. With g left out the
// choice holds 98, that is 9.8; g=1.6 is stored as 16. The 0 after the four values is the variant,
// which stays 0 when the data is entered by hand.
TEST(ProblemOptions, ProblemGivesTheEnteredDataWithGravityOptional) {
    Parsed p = parse({"--problem", "h=2000,L=3000,v0=250"});
    EXPECT_EQ(p.error, "");
    EXPECT_EQ(p.options.choice, (ProblemChoice{{2000, 3000, 250, 98}, 0}));
    // The value is joined to the option by = and has = signs of its own, so the option's name has
    // to end at the first one. The pairs also come in a different order from the fields of
    // Problem: each is placed by its key, not by its position.
    p = parse({"--problem=v0=250,g=1.6,L=3000,h=2000"});
    EXPECT_EQ(p.error, "");
    EXPECT_EQ(p.options.choice, (ProblemChoice{{2000, 3000, 250, 16}, 0}));
    // Each value stands on an end of its range, h at the least and the others at the greatest, so
    // the ends themselves must be accepted. g=25 is typed without a decimal and still becomes 250
    // tenths.
    p = parse({"--problem", "h=100,L=9990,v0=990,g=25"});
    EXPECT_EQ(p.options.choice.problem, (Problem{100, 9990, 990, 250}));
}

// A variant's number also settles the data: 7 is kept in choice.variant, and choice.problem is
// filled with that variant's four values. They are pinned here, so a change in how a number yields
// its data shows up if it alters variant 7.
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
    // A single number is a range of one, so 999 becomes both the first and the last; it is also
    // the greatest variant accepted.
    p = parse({"--answers=999"});
    EXPECT_EQ(p.options.answersFirst, 999);
    EXPECT_EQ(p.options.answersLast, 999);
}

// Every refusal names the value and the real reason, in English with the
// units in ASCII.
TEST(ProblemOptions, ARefusedValueIsNamedWithTheReason) {
    // The arguments are already split, so an option and its value are either two elements or one
    // joined by =. The error is the complete message, with the option's name in front.
    struct Case {
        std::vector<std::string_view> arguments;
        std::string_view error;
    };
    // How a value is written is judged before its size. g=9.80 equals 9.8 but is refused for its
    // two decimals, h=2000.0 for its point, and h=-5 as not a whole number, not as out of range.
    // h=99999999999, too big for a 32-bit int, must still come out as out of range and not wrap
    // round to some accepted number. With no value after --problem, the first one expected, h, is
    // reported missing.
    const Case cases[] = {
        {{"--problem", "h=50,L=3000,v0=250"}, "--problem: h=50: h must be 100 to 9990 m"},
        {{"--problem", "h=2000,L=10000,v0=250"}, "--problem: L=10000: L must be 100 to 9990 m"},
        {{"--problem", "h=2000,L=3000,v0=9"}, "--problem: v0=9: v0 must be 10 to 990 m/s"},
        {{"--problem", "h=2000,L=3000,v0=250,g=25.1"}, "--problem: g=25.1: g must be 1.0 to 25.0 m/s^2"},
        // In range, but with a decimal more than g takes.
        {{"--problem", "h=2000,L=3000,v0=250,g=9.85"},
         "--problem: g=9.85: g takes one decimal, 1.0 to 25.0 m/s^2"},
        {{"--problem", "h=2000,L=3000,v0=250,g=9.80"},
         "--problem: g=9.80: g takes one decimal, 1.0 to 25.0 m/s^2"},
        // In range, but not a whole number.
        {{"--problem", "h=2000.5,L=3000,v0=250"},
         "--problem: h=2000.5: h must be a whole number, 100 to 9990 m"},
        {{"--problem", "h=2000.0,L=3000,v0=250"},
         "--problem: h=2000.0: h must be a whole number, 100 to 9990 m"},
        {{"--problem", "h=-5,L=3000,v0=250"}, "--problem: h=-5: h must be a whole number, 100 to 9990 m"},
        {{"--problem", "h=1e3,L=3000,v0=250"}, "--problem: h=1e3: h must be a whole number, 100 to 9990 m"},
        {{"--problem", "h=2000,L=3000,v0=2.5e2"},
         "--problem: v0=2.5e2: v0 must be a whole number, 10 to 990 m/s"},
        {{"--problem", "h=2000,L=3000,v0=250,g=98e-1"},
         "--problem: g=98e-1: g must be a number, 1.0 to 25.0 m/s^2"},
        {{"--problem", "h=,L=3000,v0=250"}, "--problem: h=: empty; h must be a whole number, 100 to 9990 m"},
        {{"--problem", "h=99999999999,L=3000,v0=250"}, "--problem: h=99999999999: h must be 100 to 9990 m"},
        // Here a comma separates the values: a decimal comma is said to be one.
        {{"--problem", "h=2000,L=3000,v0=250,g=9,8"},
         "--problem: g=9,8: write the decimal with a point (g=9.8); a comma separates the values"},
        // A whole number cut by it is refused as not whole, never sent to write a point.
        {{"--problem", "h=2000,5,L=3000,v0=250"},
         "--problem: h=2000,5: h must be a whole number, 100 to 9990 m"},
        {{"--problem", "h=2000,v0=250"},
         "--problem: L is missing: expected h=…, L=…, v0=… and g=… (g may be left out)"},
        {{"--problem", "h=2000,h=2100,L=3000,v0=250"}, "--problem: h is given twice"},
        {{"--problem", "x=1,h=2000,L=3000,v0=250"},
         "--problem: 'x=1': expected h=…, L=…, v0=… and g=… (g may be left out)"},
        {{"--problem"}, "--problem: h is missing: expected h=…, L=…, v0=… and g=… (g may be left out)"},
        {{"--variant", "0"}, "--variant: variant 0: the variant must be 1 to 999"},
        {{"--variant=1000"}, "--variant: variant 1000: the variant must be 1 to 999"},
        {{"--variant", "seven"}, "--variant: 'seven': the variant must be a whole number from 1 to 999"},
        {{"--variant", "7.0"}, "--variant: '7.0': the variant must be a whole number from 1 to 999"},
        {{"--answers", "30-1"},
         "--answers: '30-1': variants must be FIRST-LAST, from 1 to 999, the first not after the last"},
        {{"--answers", "1-1000"},
         "--answers: '1-1000': variants must be FIRST-LAST, from 1 to 999, the first not after the last"},
        {{"--answers", "1-2", "--answers", "3-4"}, "--answers is given twice"},
    };
    // No language is set here: under language 0 the command line's errors are in English. Each
    // case has at least one argument, which back() needs, and the last one printed tells which
    // case failed.
    for (const Case& c : cases) EXPECT_EQ(parse(c.arguments).error, c.error) << c.arguments.back();
}

// The same refusals in the line's language: the option's and the values'
// names, the values as typed and the numbers with a point stay; the words and
// the units are the language's, the range in its notation (a dash in Kazakh).
// English's are the words the command line has always had.
TEST(ProblemOptions, ARefusedValueIsNamedInTheLinesLanguage) {
    // As the table above, with the tag that findLanguage looks up for the language of the message.
    struct Case {
        std::string_view language;
        std::vector<std::string_view> arguments;
        std::string_view error;
    };
    // Word order differs between languages, so whole messages are compared: Kazakh puts the range
    // before its closing verb, where Ukrainian puts it at the end. The point stays in the ranges
    // even in Ukrainian, because on this line a comma separates values and 1,0 could not be typed
    // back. An empty variant is quoted as '' and gets the whole-number refusal, while an empty h
    // or g is called empty.
    const Case cases[] = {
        {"uk",
         {"--problem", "h=,L=3000,v0=250"},
         "--problem: h=: порожньо; h має бути цілим числом від 100 до 9990 м"},
        {"uk",
         {"--problem", "h=2000,L=3000,v0=250,g="},
         "--problem: g=: порожньо; g має бути числом від 1.0 до 25.0 м/с^2"},
        {"uk",
         {"--problem", "h=1e3,L=3000,v0=250"},
         "--problem: h=1e3: h має бути цілим числом від 100 до 9990 м"},
        {"uk",
         {"--problem", "h=2000,L=3000,v0=250,g=9.8.1"},
         "--problem: g=9.8.1: g має бути числом від 1.0 до 25.0 м/с^2"},
        {"uk",
         {"--problem", "h=2000,L=3000.5,v0=250"},
         "--problem: L=3000.5: L має бути цілим числом від 100 до 9990 м"},
        {"uk",
         {"--problem", "h=2000,L=3000,v0=250,g=9.85"},
         "--problem: g=9.85: g має бути з одним знаком після крапки, від 1.0 до 25.0 м/с^2"},
        {"uk", {"--problem", "h=2000,L=3000,v0=9"}, "--problem: v0=9: v0 має бути від 10 до 990 м/с"},
        {"uk",
         {"--problem", "h=2000,L=3000,v0=250,g=0.9"},
         "--problem: g=0.9: g має бути від 1.0 до 25.0 м/с^2"},
        {"uk",
         {"--problem", "h=2000,L=3000,v0=250,g=9,8"},
         "--problem: g=9,8: десятковий дріб пишіть з крапкою (g=9.8); кома розділяє значення"},
        {"uk",
         {"--problem", "h=2000,v0=250"},
         "--problem: бракує L: очікуються h=…, L=…, v0=… і g=… (g можна не задавати)"},
        {"uk",
         {"--problem", "x=1,h=2000,L=3000,v0=250"},
         "--problem: 'x=1': очікуються h=…, L=…, v0=… і g=… (g можна не задавати)"},
        {"uk", {"--problem", "h=2000,h=2100,L=3000,v0=250"}, "--problem: h задано двічі"},
        {"uk", {"--variant", "0"}, "--variant: варіант 0: є варіанти від 1 до 999"},
        {"uk", {"--variant", "7.0"}, "--variant: '7.0': варіант має бути цілим числом від 1 до 999"},
        {"uk", {"--variant="}, "--variant: '': варіант має бути цілим числом від 1 до 999"},
        {"uk",
         {"--answers", "30-1"},
         "--answers: '30-1': варіанти задаються як FIRST-LAST, від 1 до 999, перший не більший за останній"},
        {"kk",
         {"--problem", "h=,L=3000,v0=250"},
         "--problem: h=: бос; h 100-9990 м аралығындағы бүтін сан болуы керек"},
        {"kk",
         {"--problem", "h=2000,L=3000,v0=250,g=98e-1"},
         "--problem: g=98e-1: g 1.0-25.0 м/с^2 аралығындағы сан болуы керек"},
        {"kk",
         {"--problem", "h=2000,5,L=3000,v0=250"},
         "--problem: h=2000,5: h 100-9990 м аралығындағы бүтін сан болуы керек"},
        {"kk",
         {"--problem", "h=2000,L=3000,v0=250,g=1.625"},
         "--problem: g=1.625: g нүктеден кейін бір таңбамен жазылады, 1.0-25.0 м/с^2"},
        {"kk",
         {"--problem", "h=99999999999,L=3000,v0=250"},
         "--problem: h=99999999999: h 100-9990 м аралығында болуы керек"},
        {"kk", {"--problem"}, "--problem: h жоқ: h=…, L=…, v0=… және g=… күтіледі (g берілмеуі мүмкін)"},
        {"kk", {"--variant=1000"}, "--variant: нұсқа 1000: 1-999 нұсқалары бар"},
        {"kk", {"--variant", "seven"}, "--variant: 'seven': нұсқа 1-999 аралығындағы бүтін сан болуы керек"},
        {"kk",
         {"--answers", "1-1000"},
         "--answers: '1-1000': нұсқалар FIRST-LAST түрінде, 1-999 аралығында, біріншісі соңғысынан аспай "
         "берілуі керек"},
        {"en",
         {"--problem", "h=2000,L=3000,v0=250,g=9.85"},
         "--problem: g=9.85: g takes one decimal, 1.0 to 25.0 m/s^2"},
        {"en", {"--variant", "0"}, "--variant: variant 0: the variant must be 1 to 999"},
        {"be",
         {"--problem", "h=2000,L=3000,v0=2.5e2"},
         "--problem: v0=2.5e2: v0 мусіць быць цэлым лікам ад 10 да 990 м/с"},
        {"be",
         {"--problem", "h=2000,L=3000,v0=250,g=25.1"},
         "--problem: g=25.1: g мусіць быць ад 1.0 да 25.0 м/с^2"},
        {"be", {"--variant", "0"}, "--variant: варыянт 0: ёсць варыянты ад 1 да 999"},
    };
    // The language has to be set before parsing, since the error is worded while the line is read.
    for (const Case& c : cases) {
        setLanguage(findLanguage(c.language).value());
        // The text is kept in a string of its own, so going back to language 0 before the
        // comparison leaves it unchanged, and a failed comparison cannot leave the next case or
        // test in another language.
        const std::string error = parse(c.arguments).error;
        setLanguage(0);
        EXPECT_EQ(error, c.error) << c.language << " " << c.arguments.back();
    }
}

// Numbers are read in base ten whatever they start with: v0=0250 is 250, not the octal 168. The
// zeros do not count towards the size either, so the seven digits of h=0002000 are 2000 and in
// range, and g=09.8 is 98 tenths.
TEST(ProblemOptions, LeadingZerosAreTheNumbersOwn) {
    const Parsed p = parse({"--problem", "h=0002000,L=3000,v0=0250,g=09.8"});
    EXPECT_EQ(p.error, "");
    EXPECT_EQ(p.options.choice.problem, (Problem{2000, 3000, 250, 98}));
}

}  // namespace
}  // namespace mishen
