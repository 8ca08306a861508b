// The one reader of the problem's values, for the command line, the data
// screen and the page's address and form: what a written value is, why one is
// refused (in the command line's words or in the lesson's, in the current
// language), and what the data screen lets be typed into a field. Whole numbers are read digit by digit, so
// that no locale, sign, exponent or overflow can slip a value past its range.
#pragma once

#include <string>
#include <string_view>

#include "problem/Problem.h"

namespace mishen {

// Why a written value is not taken, the first reason that applies.
enum class ValueFault {
    none,
    empty,
    notANumber,       // anything but digits and one decimal separator after a digit and before one
    notWhole,         // a decimal separator in a value that takes whole numbers
    tooManyDecimals,  // more digits after the separator than the value takes ("9.85")
    outOfRange,       // a number, but not one the value allows
};

// What a value may be: its range, in the stored unit (g in tenths), and how
// many digits may follow the decimal separator (a point or a comma).
struct NumberRule {
    int least;
    int most;
    int decimals;
};

NumberRule ruleOf(ProblemField field);
inline constexpr NumberRule variantRule{1, 999, 0};

struct ValueReading {
    int value = 0;  // in the stored unit; meaningful when there is no fault
    ValueFault fault = ValueFault::none;

    bool accepted() const { return fault == ValueFault::none; }
};

// Leading zeros are allowed ("0100" is 100); any other byte, a sign, a space
// or an exponent is a refusal.
ValueReading readNumber(std::string_view text, NumberRule rule);
ValueReading readField(ProblemField field, std::string_view text);

// Whose words a refusal is in, both from the current language's catalogue:
// the command line's (the English it has always spoken in Russian and in
// English, its numbers with a point) or the lesson's, on the screens and the
// page (its numbers in the language's notation).
enum class Wording { commandLine, lesson };

// One sentence, without a full stop, naming the value as `name`=`written` and
// the reason: "h=2000.5: h must be a whole number, 100 to 9990 m",
// "g=9.85: нужен один знак после запятой, от 1.0 до 25.0 м/с^2". `written` is put in as
// it is: a caller that shows it makes it printable.
std::string fieldRefusal(ProblemField field, std::string_view name, std::string_view written,
                         ValueFault fault, Wording wording);
// The same for a variant's number: "variant=7.0: нужно целое число от 1 до 999".
std::string variantRefusal(std::string_view written, ValueFault fault, Wording wording);

// "" when `typed` (a digit, '.' or ',') may follow `text` in the field on the
// data screen, else a short note naming the field as `name`, in Russian: a
// second separator, a separator before any digit or in a whole number, or a
// digit past the field's length (the digits of its largest value, before and
// after the separator).
std::string typingRefusal(ProblemField field, std::string_view name, std::string_view text, char typed);
// The same for a value of any rule (the pupil's answers).
std::string typingRefusal(NumberRule rule, std::string_view name, std::string_view text, char typed);

}  // namespace mishen
