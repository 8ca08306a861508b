// Fuzz target for the page's address: any query. Its fields are one more
// than its '&'s at most; written out again with every byte percent-encoded
// they read back the same; the address is taken exactly when every field is
// known, given once and read by the problem's reader, and variant does not
// come with the values: then the problem is theirs, with the lesson's data for
// what is left out; else the refusal is one printable line naming the first
// field at fault (variant, when it is variant with the values), and the
// problem the lesson's own. scale=integer counts when it is the one scale
// field; lang is the first lang field's value.
//
// Input: the query, as the page's location.search holds it.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FuzzSupport.h"
#include "display/Printable.h"
#include "platform/web/PageAddress.h"
#include "problem/FieldReader.h"

namespace {

using namespace mishen;

constexpr const char* target = "page-address";

MISHEN_FUZZ_UNSTEERED std::string encoded(const std::string& text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const std::uint8_t b = std::uint8_t(c);
        out += '%';
        out += hex[b >> 4];
        out += hex[b & 0xF];
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view query(reinterpret_cast<const char*>(data), size);
    const auto fields = queryFields(query);

    std::size_t separators = 0;
    for (const char c : query) separators += c == '&';
    if (fields.size() > separators + 1) fuzz::failure(target, "fields", "more than the '&'s allow");

    std::string again = "?";
    std::vector<std::string> names;
    bool taken = true, variantGiven = false, valuesGiven = false;
    int scales = 0;
    bool integer = false;
    ProblemChoice expected;
    Problem problem = lessonProblem;
    std::vector<ProblemField> given;
    std::optional<std::string> refusedName;  // the first field at fault
    std::string language;                    // the first lang's value
    for (const auto& [name, value] : fields) {
        if (again.size() > 1) again += '&';
        again += encoded(name) + "=" + encoded(value);
        bool fine = std::find(names.begin(), names.end(), name) == names.end();
        names.push_back(name);
        if (name == "scale") {
            ++scales;
            integer = value == "integer";
            fine = fine && (value == "integer" || value == "fill");
        } else if (name == "lang") {
            if (fine) language = value;  // a second is refused and left
        } else if (name == "variant") {
            variantGiven = true;
            const ValueReading number = readNumber(value, variantRule);
            fine = fine && number.accepted();
            if (number.accepted()) expected = variantChoice(number.value);
        } else {
            bool known = false;
            for (const ProblemFieldInfo& info : problemFields) {
                if (info.key != name) continue;
                known = true;
                valuesGiven = true;
                const ValueReading reading = readField(info.field, value);
                fine = fine && reading.accepted();
                if (reading.accepted()) {
                    setFieldValue(problem, info.field, reading.value);
                    given.push_back(info.field);
                }
            }
            fine = fine && known;
        }
        if (!fine && !refusedName) refusedName = name;
        taken = taken && fine;
    }
    if (queryFields(again) != fields) fuzz::failure(target, "fields", "do not read back once encoded");
    if (taken && variantGiven && valuesGiven) refusedName = "variant";
    taken = taken && !(variantGiven && valuesGiven);

    const PageAddress address = readPageAddress(query);
    if (address.wholeFactorsOnly != (scales == 1 && integer))
        fuzz::failure(target, "scale", "not that of the one scale field");
    if (address.language != language) fuzz::failure(target, "lang", "not the first lang field's value");
    if (address.refusal.empty() != taken)
        fuzz::failure(target, "refusal", "given or missing against the rule");
    if (!fuzz::terminalSafe(address.refusal)) fuzz::failure(target, "refusal", "not one printable line");
    if (address.refusedName != printableText(refusedName.value_or("")))
        fuzz::failure(target, "refusal", "not naming the first field at fault");
    if (!taken) {
        if (!(address.choice == ProblemChoice{}))
            fuzz::failure(target, "choice", "a refused address's problem taken");
        return 0;
    }
    if (valuesGiven) expected = {problem, 0};
    if (!(address.choice == expected)) fuzz::failure(target, "choice", "not the address's problem");
    std::vector<ProblemField> fromLesson;
    if (valuesGiven)
        for (const ProblemFieldInfo& info : problemFields)
            if (std::find(given.begin(), given.end(), info.field) == given.end())
                fromLesson.push_back(info.field);
    if (address.fromLesson != fromLesson) fuzz::failure(target, "from the lesson", "not the values left out");
    return 0;
}
