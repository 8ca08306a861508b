// For the targets that read or type the problem's values: the rules a
// written value is read by and a field is typed by, as the reader states
// them, written out on their own so that the reader and the screens can be
// checked against them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "problem/FieldReader.h"
#include "problem/Problem.h"

namespace mishen::fuzz {

MISHEN_FUZZ_UNSTEERED inline bool isDigit(char c) { return c >= '0' && c <= '9'; }
MISHEN_FUZZ_UNSTEERED inline bool isSeparator(char c) { return c == '.' || c == ','; }

// A field's rule as its row in the table of fields gives it.
MISHEN_FUZZ_UNSTEERED inline NumberRule tableRule(ProblemField field) {
    const ProblemFieldInfo& info = fieldInfo(field);
    return {info.least, info.most, info.decimals};
}

// The first reason that applies: nothing written; a byte that is neither a
// digit nor a separator, more than one separator, or one without a digit on
// each side; a separator in a whole number; more decimals than the rule
// takes; a value (leading zeros and all) outside the range. The value is
// given only when there is no fault.
MISHEN_FUZZ_UNSTEERED inline ValueReading modelReading(std::string_view text, NumberRule rule) {
    if (text.empty()) return {0, ValueFault::empty};
    std::size_t separators = 0, at = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isSeparator(text[i])) {
            ++separators;
            at = i;
        } else if (!isDigit(text[i])) {
            return {0, ValueFault::notANumber};
        }
    }
    if (separators > 1 || (separators == 1 && (at == 0 || at + 1 == text.size())))
        return {0, ValueFault::notANumber};
    if (separators == 1 && rule.decimals == 0) return {0, ValueFault::notWhole};
    const std::size_t decimals = separators == 1 ? text.size() - at - 1 : 0;
    if (decimals > std::size_t(rule.decimals)) return {0, ValueFault::tooManyDecimals};
    std::string digits = separators == 1 ? std::string(text.substr(0, at)) + std::string(text.substr(at + 1))
                                         : std::string(text);
    digits.append(std::size_t(rule.decimals) - decimals, '0');
    digits.erase(0, digits.find_first_not_of('0'));
    if (digits.size() > 9) return {0, ValueFault::outOfRange};
    long long value = 0;
    for (const char c : digits) value = value * 10 + (c - '0');
    if (value < rule.least || value > rule.most) return {0, ValueFault::outOfRange};
    return {int(value), ValueFault::none};
}

// How many digits the rule's largest value has before the separator.
MISHEN_FUZZ_UNSTEERED inline std::size_t wholeDigits(NumberRule rule) {
    int whole = rule.most;
    for (int i = 0; i < rule.decimals; ++i) whole /= 10;
    return std::to_string(whole).size();
}

// Whether a digit or a separator may follow `text` in a field: a separator
// only in a number with decimals, once, after a digit; a digit only up to as
// many as the largest value has before the separator, and after it as many
// decimals as the rule takes.
MISHEN_FUZZ_UNSTEERED inline bool modelTypable(std::string_view text, char typed, NumberRule rule) {
    const std::size_t separator = text.find_first_of(".,");
    if (isSeparator(typed)) return rule.decimals > 0 && separator == std::string_view::npos && !text.empty();
    if (separator != std::string_view::npos) return text.size() - separator - 1 < std::size_t(rule.decimals);
    return text.size() < wholeDigits(rule);
}

}  // namespace mishen::fuzz
