// Reading a value, the words of its refusals, and the data screen's typing rules.
#include "problem/FieldReader.h"
#include "texts/Texts.h"

#include <cstddef>

namespace mishen {
namespace {

// Far above any range, so that a long run of digits stays out of range
// instead of overflowing.
constexpr int saturated = 100'000'000;

// Plain comparisons take every char value, where std::isdigit is undefined for a negative one,
// such as a byte of a UTF-8 letter may be.
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isSeparator(char c) { return c == '.' || c == ','; }

// The value counts units of its last decimal: 98 with one decimal is "9.8". Zeros are put in front
// until one digit stands before the point: 5 with two decimals becomes "005", then "0.05". The
// value must not be negative, or the zeros would land before its minus sign.
std::string written(int value, int decimals) {
    if (decimals == 0) return std::to_string(value);
    std::string text = std::to_string(value);
    if (text.size() <= std::size_t(decimals)) text.insert(0, std::size_t(decimals) + 1 - text.size(), '0');
    text.insert(text.size() - std::size_t(decimals), ".");
    return text;
}

// The command line writes a range with a point, as its values are typed; the
// lesson in its language's notation, as its range column does.
std::string rangeWords(NumberRule rule, Wording wording) {
    const std::string least = written(rule.least, rule.decimals), most = written(rule.most, rule.decimals);
    return wording == Wording::lesson
               ? plainText(Message::valueRange, {{"least", localNumber(least)}, {"most", localNumber(most)}})
               : plainText(Message::lineRange, {{"least", least}, {"most", most}});
}

// The number of digits of the largest value before the separator.
int wholeDigits(NumberRule rule) {
    // The rule's largest value is in units of the last decimal, so it is scaled down first: 200
    // with one decimal is 20, which has 2 digits. A largest value below one still allows one
    // digit, the zero before the separator.
    int digits = 1;
    int scale = 1;
    for (int i = 0; i < rule.decimals; ++i) scale *= 10;
    for (int whole = rule.most / scale; whole >= 10; whole /= 10) ++digits;
    return digits;
}

// A wording's sentence for each refusal.
struct RefusalWords {
    // Both tables below are filled by position, so the order of these members is the order of
    // their messages.
    Message emptyWhole;
    Message emptyNumber;
    Message notWhole;  // also a whole number's value that is not a number at all
    Message notNumber;
    Message decimals;
    Message outOfRange;
};

constexpr RefusalWords lessonWords{Message::refusalEmptyWhole, Message::refusalEmptyNumber,
                                   Message::refusalNotWhole,   Message::refusalNotNumber,
                                   Message::refusalDecimals,   Message::refusalRange};
constexpr RefusalWords commandLineWords{Message::lineEmptyWhole, Message::lineEmptyNumber,
                                        Message::lineNotWhole,   Message::lineNotNumber,
                                        Message::lineDecimals,   Message::lineOutOfRange};

std::string refusal(std::string_view name, std::string_view text, ValueFault fault, NumberRule rule,
                    std::string_view unit, Wording wording) {
    const RefusalWords& words = wording == Wording::lesson ? lessonWords : commandLineWords;
    // The unit is joined to the range here, so that a value without one leaves no trailing space.
    const std::string range = rangeWords(rule, wording) + (unit.empty() ? "" : " " + std::string(unit));
    const bool whole = rule.decimals == 0;
    // Every sentence is offered the same three values, whichever of them it uses.
    const auto said = [&](Message message) {
        return plainText(message,
                         {{"name", std::string(name)}, {"text", std::string(text)}, {"range", range}});
    };
    switch (fault) {
        case ValueFault::none: return "";
        case ValueFault::empty: return said(whole ? words.emptyWhole : words.emptyNumber);
        case ValueFault::notANumber:
        // In a whole-number field "abc" and "1.5" get the same sentence. With decimals allowed,
        // readNumber gives only notANumber of these two.
        case ValueFault::notWhole: return said(whole ? words.notWhole : words.notNumber);
        case ValueFault::tooManyDecimals: return said(words.decimals);
        case ValueFault::outOfRange: return said(words.outOfRange);
    }
    // Reached only by a value without a case above; running off the end without a string would be
    // undefined.
    return "";
}

}  // namespace

NumberRule ruleOf(ProblemField field) {
    const ProblemFieldInfo& info = fieldInfo(field);
    return {info.least, info.most, info.decimals};
}

// Gathers the digits into one integer as if the separator were not there, then scales it to the
// rule's decimals. With one decimal "9.8" gives 98, and "9" gives 9 and then 90. Limits are
// compared in those units, so no floating point enters.
ValueReading readNumber(std::string_view text, NumberRule rule) {
    if (text.empty()) return {0, ValueFault::empty};
    int value = 0, before = 0, after = 0, separators = 0;
    for (char c : text) {
        if (isSeparator(c)) {
            // Only counted here; "1.2.3" is refused after the loop.
            ++separators;
        } else if (!isDigit(c)) {
            // A space or a minus sign ends the reading too: the text is not trimmed, and signs are
            // not taken.
            return {0, ValueFault::notANumber};
        } else {
            (separators == 0 ? before : after) += 1;
            // Checked before multiplying: the largest value still multiplied is 99,999,999, which
            // gives at most 999,999,999 and fits a 32-bit int. From 100,000,000 on the value
            // stands still.
            value = value >= saturated ? saturated : value * 10 + (c - '0');
        }
    }
    // Refuses ".5", "5." and a lone separator. It comes before the whole-number test, so in a
    // whole field "5." is not a number, while "5.0" is a number that is not whole.
    if (separators > 1 || before == 0 || (separators == 1 && after == 0)) return {0, ValueFault::notANumber};
    if (separators == 1 && rule.decimals == 0) return {0, ValueFault::notWhole};
    // Counts the digits typed, not their worth: "9.80" is refused where one decimal is allowed.
    if (after > rule.decimals) return {0, ValueFault::tooManyDecimals};
    for (int i = after; i < rule.decimals; ++i) value = value >= saturated ? saturated : value * 10;
    // Both limits are allowed values. Unlike the other faults, this one returns the value read,
    // which may be the saturated one.
    if (value < rule.least || value > rule.most) return {value, ValueFault::outOfRange};
    return {value, ValueFault::none};
}

ValueReading readField(ProblemField field, std::string_view text) { return readNumber(text, ruleOf(field)); }

// The wording picks the unit as well as the sentence, since a field keeps one unit for the lesson
// and another for the command line.
std::string fieldRefusal(ProblemField field, std::string_view name, std::string_view written,
                         ValueFault fault, Wording wording) {
    const ProblemFieldInfo& info = fieldInfo(field);
    return refusal(name, written, fault, ruleOf(field),
                   plainText(wording == Wording::lesson ? info.unit : info.lineUnit), wording);
}

// Out of range has a sentence of its own in each wording. The lesson's other faults go through
// refusal, while the command line answers all the rest with one sentence that names both limits.
std::string variantRefusal(std::string_view written, ValueFault fault, Wording wording) {
    const std::string text(written);
    if (wording == Wording::lesson && fault == ValueFault::outOfRange)
        return plainText(Message::refusalVariant,
                         {{"text", text}, {"range", rangeWords(variantRule, wording)}});
    if (wording == Wording::lesson) return refusal("variant", written, fault, variantRule, "", wording);
    if (fault == ValueFault::outOfRange)
        return plainText(Message::lineVariantRange,
                         {{"text", text}, {"range", rangeWords(variantRule, wording)}});
    return plainText(Message::lineVariantNotWhole, {{"text", text},
                                                    {"least", std::to_string(variantRule.least)},
                                                    {"most", std::to_string(variantRule.most)}});
}

std::string typingRefusal(ProblemField field, std::string_view name, std::string_view text, char typed) {
    return typingRefusal(ruleOf(field), name, text, typed);
}

// Judges the character as if added at the end of the text; an empty result lets it in. Only the
// form is checked, so with a largest value of 20 "99" can be typed, and readNumber finds it out of
// range later.
std::string typingRefusal(NumberRule rule, std::string_view name, std::string_view text, char typed) {
    const std::size_t separator = text.find_first_of(".,");
    const bool hasSeparator = separator != std::string_view::npos;
    const auto note = [name](Message message, int count = 0) {
        return plainText(message, {{"name", std::string(name)}, {"count", std::to_string(count)}});
    };
    if (isSeparator(typed)) {
        // Asked first, so that a whole-number field never tells the learner to type digits before
        // a separator it would not take.
        if (rule.decimals == 0) return note(Message::typingWhole);
        if (hasSeparator) return note(Message::typingOneSeparator);
        if (text.empty()) return note(Message::typingDigitsFirst);
        return "";
    }
    if (!isDigit(typed)) return note(Message::typingDigitsOnly);
    if (hasSeparator) {
        // The digits already after the separator: in "9.8" it stands at 1, so 3 - 1 - 1 = 1, and a
        // field of one decimal takes no more.
        if (int(text.size() - separator - 1) >= rule.decimals)
            return rule.decimals == 1 ? note(Message::typingOneDecimal)
                                      : note(Message::typingDecimals, rule.decimals);
        return "";
    }
    // No separator has been typed yet, so the length of the text is its count of whole digits,
    // leading zeros included. With a largest value of 20.0, "12" is full for digits but still
    // takes a separator.
    const int most = wholeDigits(rule);
    if (int(text.size()) >= most)
        return note(rule.decimals > 0 ? Message::typingDigitsBeforeSeparator : Message::typingWholeDigits,
                    most);
    return "";
}

}  // namespace mishen
