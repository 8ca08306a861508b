// The page's address read into what the page takes from it.
#include "platform/web/PageAddress.h"

#include <algorithm>
#include <cstddef>

#include "display/Printable.h"
#include "problem/FieldReader.h"
#include "texts/Texts.h"

namespace mishen {
namespace {

// The value 0 to 15, or -1 for any other character, which decoded() uses as its test.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "%HH" as its byte, '+' as a space; a '%' not followed by two hex digits
// stays as it is.
std::string decoded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 &&
                   hexDigit(text[i + 2]) >= 0) {
            // For "%2C" this is 2 * 16 + 12 = 44, a comma. The two digits are then skipped, so a
            // decoded '%' is never decoded again: "%2541" gives "%41".
            out += char(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

// The text is split first and each part decoded afterwards, so "%26" and "%3D" put '&' and '='
// into a name or value without ending it. Order and repeats are kept for the caller to judge.
std::vector<std::pair<std::string, std::string>> queryFields(std::string_view query) {
    if (!query.empty() && query[0] == '?') query.remove_prefix(1);
    std::vector<std::pair<std::string, std::string>> fields;
    while (!query.empty()) {
        const std::size_t end = query.find('&');
        const std::string_view field = query.substr(0, end);
        query = end == std::string_view::npos ? std::string_view() : query.substr(end + 1);
        if (field.empty()) continue;
        // Only the first '=' divides: "a=b=c" gives the name "a" and the value "b=c".
        const std::size_t equals = field.find('=');
        fields.emplace_back(decoded(field.substr(0, equals)), equals == std::string_view::npos
                                                                  ? std::string()
                                                                  : decoded(field.substr(equals + 1)));
    }
    return fields;
}

std::string_view parameterName(ProblemField field) { return fieldInfo(field).key; }

// The fields are read in order and all of them to the end, even after a refusal, so that a later
// scale or lang still counts. The problem is settled only after the loop, when it is known whether
// a variant and values came together.
PageAddress readPageAddress(std::string_view query) {
    PageAddress address;
    const auto fields = queryFields(query);
    // Starts as the lesson's data and is overwritten field by field, so values left out keep the
    // lesson's.
    Problem problem = lessonProblem;
    bool valuesGiven = false, variantGiven = false;
    std::vector<std::string> seen;
    std::vector<ProblemField> given;
    std::string refusal, refusedName;  // the first, as the page names it
    // Later refusals are ignored, so the message and the name it goes with always belong to the
    // same, earliest fault.
    const auto refuse = [&](std::string why, std::string_view name) {
        if (!refusal.empty()) return;
        refusal = std::move(why);
        refusedName = printableText(name);
    };
    for (const auto& [name, value] : fields) {
        const std::string shownName = printableText(name);
        // Names are compared decoded, so "h" and "%68" are the same parameter. Unknown names are
        // remembered too.
        const bool again = std::find(seen.begin(), seen.end(), name) != seen.end();
        seen.push_back(name);
        if (again) {
            refuse(plainText(Message::addressTwice, {{"name", shownName}}), name);
            // Of two scales neither is taken: "scale=integer&scale=fill" goes back to the default.
            if (name == "scale") address.wholeFactorsOnly = false;
            continue;
        }
        if (name == "scale") {
            if (value == "integer" || value == "fill")
                address.wholeFactorsOnly = value == "integer";
            else
                refuse(plainText(Message::addressScale, {{"value", printableText(value)}}), name);
            continue;
        }
        if (name == "lang") {
            address.language = value;
            continue;
        }
        if (name == "variant") {
            // Set before the number is read, so a refused variant still counts as the address
            // naming a problem.
            variantGiven = true;
            address.givesProblem = true;
            const ValueReading number = readNumber(value, variantRule);
            if (number.accepted())
                address.choice = variantChoice(number.value);
            else
                refuse(variantRefusal(printableText(value), number.fault, Wording::lesson), name);
            continue;
        }
        const ProblemFieldInfo* info = nullptr;
        for (const ProblemFieldInfo& candidate : problemFields)
            if (candidate.key == name) info = &candidate;
        if (!info) {
            refuse(plainText(Message::addressUnknown, {{"name", shownName}}), name);
            continue;
        }
        valuesGiven = true;
        address.givesProblem = true;
        const ValueReading reading = readField(info->field, value);
        if (!reading.accepted()) {
            refuse(fieldRefusal(info->field, info->key, printableText(value), reading.fault, Wording::lesson),
                   name);
            continue;
        }
        // Only accepted values reach the problem and `given`; a refused one has already continued
        // the loop.
        setFieldValue(problem, info->field, reading.value);
        given.push_back(info->field);
    }
    // Does nothing if an earlier field was refused, since the first refusal stands.
    if (variantGiven && valuesGiven)
        refuse(std::string(plainText(Message::addressVariantAndValues)), "variant");
    if (!refusal.empty()) {
        // An accepted variant may already have set the choice, as in "variant=5&foo=1"; it is put
        // back to the default. The scale and language stay as read.
        address.choice = {};
        address.refusal = std::move(refusal);
        address.refusedName = std::move(refusedName);
        return address;
    }
    if (valuesGiven) {
        address.choice = {problem, 0};
        // Every value named was accepted by now, so what isn't in `given` was left out:
        // "h=2000&v0=250" lists the fields of L and g, in the order of problemFields.
        for (const ProblemFieldInfo& info : problemFields)
            if (std::find(given.begin(), given.end(), info.field) == given.end())
                address.fromLesson.push_back(info.field);
    }
    return address;
}

}  // namespace mishen
