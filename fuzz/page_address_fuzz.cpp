// Fuzz target for the page's address: any query. Its fields are one more
// than its '&'s at most; written out again with every byte percent-encoded
// they read back the same; the options are those of the last "scale" field
// with a known value.
//
// Input: the query, as the page's location.search holds it.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FuzzSupport.h"
#include "platform/web/PageAddress.h"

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
    bool wholeFactorsOnly = false;
    for (const auto& [name, value] : fields) {
        if (again.size() > 1) again += '&';
        again += encoded(name) + "=" + encoded(value);
        if (name == "scale" && (value == "integer" || value == "fill")) wholeFactorsOnly = value == "integer";
    }
    if (queryFields(again) != fields) fuzz::failure(target, "fields", "do not read back once encoded");
    if (pageOptions(query).wholeFactorsOnly != wholeFactorsOnly)
        fuzz::failure(target, "options", "not those of the last known scale field");
    return 0;
}
