// The problem's one reader: what a written value is, the lesson's Russian
// words for each refusal (the screens' and the page's), and what the data
// screen lets be typed into a field.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "problem/FieldReader.h"
#include "texts/Texts.h"

namespace mishen::test {
namespace {

using enum ProblemField;

TEST(FieldReader, ValuesAreReadWithOneDecimalForGravityOnly) {
    struct Case {
        ProblemField field;
        std::string_view text;
        int value;
    };
    const Case cases[] = {
        {height, "2000", 2000}, {height, "0100", 100}, {height, "9990", 9990}, {shellSpeed, "10", 10},
        {gravity, "9.8", 98},   {gravity, "9,8", 98},  {gravity, "25", 250},   {gravity, "1.0", 10},
    };
    for (const Case& c : cases) {
        const ValueReading reading = readField(c.field, c.text);
        EXPECT_TRUE(reading.accepted()) << c.text;
        EXPECT_EQ(reading.value, c.value) << c.text;
    }
}

// Each refusal, read and then said as the screens and the page say it.
TEST(FieldReader, EachRefusalNamesItsRealReason) {
    struct Case {
        ProblemField field;
        std::string_view text;
        ValueFault fault;
        std::string_view said;
    };
    const Case cases[] = {
        {height, "", ValueFault::empty, "h: пусто; нужно целое число от 100 до 9990 м"},
        {gravity, "", ValueFault::empty, "g: пусто; нужно число от 1.0 до 25.0 м/с^2"},
        {height, "50", ValueFault::outOfRange, "h=50: допустимо от 100 до 9990 м"},
        {height, "99999999999", ValueFault::outOfRange, "h=99999999999: допустимо от 100 до 9990 м"},
        {gravity, "25.1", ValueFault::outOfRange, "g=25.1: допустимо от 1.0 до 25.0 м/с^2"},
        {gravity, "0.9", ValueFault::outOfRange, "g=0.9: допустимо от 1.0 до 25.0 м/с^2"},
        // In range, yet refused for what they are, never for the range.
        {height, "2000.5", ValueFault::notWhole, "h=2000.5: нужно целое число от 100 до 9990 м"},
        {height, "2000,0", ValueFault::notWhole, "h=2000,0: нужно целое число от 100 до 9990 м"},
        {gravity, "9.85", ValueFault::tooManyDecimals,
         "g=9.85: нужен один знак после запятой, от 1.0 до 25.0 м/с^2"},
        {gravity, "1.625", ValueFault::tooManyDecimals,
         "g=1.625: нужен один знак после запятой, от 1.0 до 25.0 м/с^2"},
        {gravity, "9.8.1", ValueFault::notANumber, "g=9.8.1: нужно число от 1.0 до 25.0 м/с^2"},
        {gravity, "9,8,", ValueFault::notANumber, "g=9,8,: нужно число от 1.0 до 25.0 м/с^2"},
        {gravity, ".5", ValueFault::notANumber, "g=.5: нужно число от 1.0 до 25.0 м/с^2"},
        {gravity, "5.", ValueFault::notANumber, "g=5.: нужно число от 1.0 до 25.0 м/с^2"},
        {gravity, "98e-1", ValueFault::notANumber, "g=98e-1: нужно число от 1.0 до 25.0 м/с^2"},
        {height, "1e3", ValueFault::notANumber, "h=1e3: нужно целое число от 100 до 9990 м"},
        {height, "+500", ValueFault::notANumber, "h=+500: нужно целое число от 100 до 9990 м"},
        {height, " 500", ValueFault::notANumber, "h= 500: нужно целое число от 100 до 9990 м"},
        {shellSpeed, "250,g=1", ValueFault::notANumber, "v0=250,g=1: нужно целое число от 10 до 990 м/с"},
        {shellSpeed, std::string_view("7\0abc", 5), ValueFault::notANumber, ""},
    };
    for (const Case& c : cases) {
        const ValueReading reading = readField(c.field, c.text);
        EXPECT_EQ(reading.fault, c.fault) << c.text;
        if (c.said.empty()) continue;
        EXPECT_EQ(fieldRefusal(c.field, fieldInfo(c.field).key, c.text, reading.fault, Wording::lesson),
                  c.said);
    }
}

// The lesson's refusals write the range in the language's notation, as the
// data screen's range column does: a decimal comma in Ukrainian. The command
// line's keep the point its values are typed with.
TEST(FieldReader, TheLessonsRangeIsWrittenInTheLanguagesNotation) {
    setLanguage(*findLanguage("uk"));
    const std::string said = fieldRefusal(gravity, "g", "0,9", ValueFault::outOfRange, Wording::lesson);
    const std::string commandLine =
        fieldRefusal(gravity, "g", "0.9", ValueFault::outOfRange, Wording::commandLine);
    setLanguage(0);
    EXPECT_EQ(said, "g=0,9: допустимо від 1,0 до 25,0 м/с^2");
    EXPECT_EQ(commandLine, "g=0.9: g має бути від 1.0 до 25.0 м/с^2");
}

TEST(FieldReader, AVariantIsAWholeNumberFromOneTo999) {
    EXPECT_EQ(readNumber("7", variantRule).value, 7);
    EXPECT_EQ(variantRefusal("7.0", readNumber("7.0", variantRule).fault, Wording::lesson),
              "variant=7.0: нужно целое число от 1 до 999");
    EXPECT_EQ(variantRefusal("1000", readNumber("1000", variantRule).fault, Wording::lesson),
              "variant=1000: есть варианты от 1 до 999");
    EXPECT_EQ(variantRefusal("", readNumber("", variantRule).fault, Wording::lesson),
              "variant: пусто; нужно целое число от 1 до 999");
}

// The data screen refuses as it is typed what no value of the field could hold.
TEST(FieldReader, TypingRefusesWhatTheFieldCannotHold) {
    struct Case {
        ProblemField field;
        std::string_view text;
        char typed;
        std::string_view note;
    };
    const Case cases[] = {
        {height, "999", '9', ""},
        {height, "9990", '0', "h: не больше 4 цифр"},
        {shellSpeed, "990", '1', "Vo: не больше 3 цифр"},
        {height, "20", '.', "h: целое число, без запятой"},
        {gravity, "9", ',', ""},
        {gravity, "9.8", '.', "g: в числе одна запятая"},
        {gravity, "9,", ',', "g: в числе одна запятая"},
        {gravity, "", '.', "g: сначала цифры, потом запятая"},
        {gravity, "1.6", '2', "g: один знак после запятой"},
        {gravity, "1.", '6', ""},
        {gravity, "25", '0', "g: не больше 2 цифр до запятой"},
        {gravity, "", '0', ""},
    };
    for (const Case& c : cases) {
        const std::string_view name = c.field == shellSpeed ? "Vo" : fieldInfo(c.field).key;
        EXPECT_EQ(typingRefusal(c.field, name, c.text, c.typed), c.note) << c.text << c.typed;
    }
}

}  // namespace
}  // namespace mishen::test
