// Reading the values of the problem's options: whole numbers digit by digit,
// so that no locale, sign or overflow can slip a value past its range.
#include "problem/ProblemOptions.h"

#include <array>
#include <optional>

namespace mishen {
namespace {

// Digits with at most `decimals` of them after one point (or comma), as a whole number
// of the last digit's unit ("9.8" with one decimal is 98); none for anything else.
std::optional<int> readNumber(std::string_view text, int decimals) {
    int value = 0, digits = 0, after = -1;
    for (char c : text) {
        if ((c == '.' || c == ',') && after < 0 && decimals > 0 && digits > 0) {
            after = 0;
            continue;
        }
        if (c < '0' || c > '9' || digits >= 6) return std::nullopt;
        value = value * 10 + (c - '0');
        ++digits;
        if (after >= 0 && ++after > decimals) return std::nullopt;
    }
    if (digits == 0 || after == 0) return std::nullopt;
    for (int i = after < 0 ? 0 : after; i < decimals; ++i) value *= 10;
    return value;
}

const ProblemFieldInfo* fieldNamed(std::string_view key) {
    for (const auto& info : problemFields)
        if (info.key == key) return &info;
    return nullptr;
}

}  // namespace

std::optional<int> readFieldValue(ProblemField field, std::string_view text) {
    return readNumber(text, fieldInfo(field).decimals);
}

std::string parseProblem(std::string_view text, Problem& problem) {
    Problem read = lessonProblem;
    std::array<bool, problemFields.size()> seen{};
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        const std::size_t equals = item.find('=');
        const ProblemFieldInfo* info =
            equals == std::string_view::npos ? nullptr : fieldNamed(item.substr(0, equals));
        if (!info) return "'" + std::string(item) + "': expected h=…, L=…, v0=… and g=… (g may be left out)";
        const auto index = std::size_t(info->field);
        if (seen[index]) return std::string(info->key) + " is given twice";
        seen[index] = true;
        const std::string_view written = item.substr(equals + 1);
        const std::optional<int> value = readFieldValue(info->field, written);
        if (!value)
            return std::string(info->key) + "=" + std::string(written) + ": " + fieldRangeRule(info->field);
        if (std::string error = fieldRangeError(info->field, *value); !error.empty()) return error;
        setFieldValue(read, info->field, *value);
    }
    for (const auto& info : problemFields)
        if (!seen[std::size_t(info.field)] && info.field != ProblemField::gravity)
            return std::string(info.key) + " is missing: expected h=…, L=…, v0=… and g=… (g may be left out)";
    problem = read;
    return "";
}

std::string parseVariant(std::string_view text, int& number) {
    const std::optional<int> value = readNumber(text, 0);
    if (!value) return "'" + std::string(text) + "': the variant must be a number from 1 to 999";
    if (std::string error = variantRangeError(*value); !error.empty()) return error;
    number = *value;
    return "";
}

std::string parseVariantRange(std::string_view text, int& first, int& last) {
    const std::size_t dash = text.find('-');
    int from = 0, to = 0;
    const std::string_view a = text.substr(0, dash);
    const std::string_view b = dash == std::string_view::npos ? a : text.substr(dash + 1);
    if (!parseVariant(a, from).empty() || !parseVariant(b, to).empty() || from > to)
        return "'" + std::string(text) +
               "': variants must be FIRST-LAST, from 1 to 999, the first not after the last";
    first = from;
    last = to;
    return "";
}

}  // namespace mishen
