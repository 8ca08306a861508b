// Reading the problem's options: "key=value" fields split at commas, each
// value read by the problem's one reader (problem/FieldReader), and a refusal
// in the current language's words for the command line.
#include "problem/ProblemOptions.h"

#include <array>

#include "problem/FieldReader.h"
#include "texts/Texts.h"

namespace mishen {
namespace {

// The match is exact, case included: "L" is a key and "l" is not. Null means an unknown key.
const ProblemFieldInfo* fieldNamed(std::string_view key) {
    for (const auto& info : problemFields)
        if (info.key == key) return &info;
    return nullptr;
}

// What the option's values are; the ellipsis is put in here, as the console
// has no glyph for it.
std::string expectedFields() { return plainText(Message::lineFieldsExpected, {{"dots", "…"}}); }

bool allDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

std::string parseProblem(std::string_view text, Problem& problem) {
    Problem read = lessonProblem;
    std::array<bool, problemFields.size()> seen{};
    std::string_view previous;                       // the field before, as written
    const ProblemFieldInfo* previousInfo = nullptr;  // and which it is
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        const std::size_t equals = item.find('=');
        // "g=9,8": the comma that separates the fields cut a decimal in two.
        if (equals == std::string_view::npos && allDigits(item) && !previous.empty() &&
            previous.find('.') == std::string_view::npos) {
            const std::string whole(previous);
            // A value that takes no decimals is refused for what it is.
            if (previousInfo->decimals == 0)
                return fieldRefusal(previousInfo->field, previousInfo->key,
                                    whole.substr(whole.find('=') + 1) + "," + std::string(item),
                                    ValueFault::notWhole, Wording::commandLine);
            return plainText(Message::lineDecimalPoint, {{"text", whole + "," + std::string(item)},
                                                         {"corrected", whole + "." + std::string(item)}});
        }
        const ProblemFieldInfo* info =
            equals == std::string_view::npos ? nullptr : fieldNamed(item.substr(0, equals));
        if (!info)
            return plainText(Message::lineFieldUnknown,
                             {{"text", std::string(item)}, {"expected", expectedFields()}});
        const auto index = std::size_t(info->field);
        if (seen[index]) return plainText(Message::lineTwice, {{"option", std::string(info->key)}});
        seen[index] = true;
        const std::string_view written = item.substr(equals + 1);
        const ValueReading value = readField(info->field, written);
        if (!value.accepted())
            return fieldRefusal(info->field, info->key, written, value.fault, Wording::commandLine);
        setFieldValue(read, info->field, value.value);
        previous = item;
        previousInfo = info;
    }
    for (const auto& info : problemFields)
        if (!seen[std::size_t(info.field)] && info.field != ProblemField::gravity)
            return plainText(Message::lineMissing, {{"argument", std::string(info.key)}}) + ": " +
                   expectedFields();
    problem = read;
    return "";
}

std::string parseVariant(std::string_view text, int& number) {
    const ValueReading value = readNumber(text, variantRule);
    if (!value.accepted()) return variantRefusal(text, value.fault, Wording::commandLine);
    number = value.value;
    return "";
}

std::string parseVariantRange(std::string_view text, int& first, int& last) {
    const std::size_t dash = text.find('-');
    int from = 0, to = 0;
    const std::string_view a = text.substr(0, dash);
    const std::string_view b = dash == std::string_view::npos ? a : text.substr(dash + 1);
    if (!parseVariant(a, from).empty() || !parseVariant(b, to).empty() || from > to)
        return plainText(Message::lineAnswersRange, {{"text", std::string(text)},
                                                     {"least", std::to_string(variantRule.least)},
                                                     {"most", std::to_string(variantRule.most)}});
    first = from;
    last = to;
    return "";
}

}  // namespace mishen
