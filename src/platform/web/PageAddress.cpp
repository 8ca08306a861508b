// The page's address read into its options.
#include "platform/web/PageAddress.h"

#include <cstddef>

namespace mishen {
namespace {

// The digit's value from 0 to 15 in either case ('b' and 'B' are 11), or -1, which decoded uses as
// its test.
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
            // "%41" gives 4 * 16 + 1 = 65, 'A'. The output is not read again, so "%2541" becomes
            // "%41" and stops there.
            out += char(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

// Fields are split before they are decoded, so "%26" and "%3D" end up as plain '&' and '=' inside
// a name or value instead of separating.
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

PageOptions pageOptions(std::string_view query) {
    PageOptions options;
    for (const auto& [name, value] : queryFields(query)) {
        // An unknown value changes nothing: "scale=integer&scale=x" stays true, while
        // "scale=integer&scale=fill" ends false. The comparison is case-sensitive.
        if (name == "scale" && (value == "integer" || value == "fill"))
            options.wholeFactorsOnly = value == "integer";
    }
    return options;
}

}  // namespace mishen
