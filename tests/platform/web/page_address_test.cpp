// The page's address: its fields as a browser decodes them, and the options
// they give.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/web/PageAddress.h"

namespace mishen::test {
namespace {

// Runs two tables of raw queries, one through queryFields, compared as an ordered list of pairs,
// and one through pageOptions, compared by wholeFactorsOnly alone. The second table leans on the
// decoding that the first one fixes, as its last row spells the value with an escape. A failed row
// prints its query and the loop goes on to the next.
TEST(PageAddress, FieldsAreSplitAndDecodedAsAFormsAre) {
    using Fields = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        std::string_view query;
        Fields fields;
    };
    // Splitting comes before decoding, so %26=%3D is one field, & with the value =. Only the first
    // equals sign splits a field, and a percent sign without two hex digits after it stays as
    // typed.
    const std::vector<Case> cases = {
        {"", {}},
        {"?", {}},
        {"?scale=integer", {{"scale", "integer"}}},
        {"scale=integer", {{"scale", "integer"}}},
        {"?a=1&&b&c=", {{"a", "1"}, {"b", ""}, {"c", ""}}},
        {"?x=a=b", {{"x", "a=b"}}},
        {"?%73cale=%69nteger", {{"scale", "integer"}}},
        {"?t=two+words%20here", {{"t", "two words here"}}},
        {"?p=100%&q=%4", {{"p", "100%"}, {"q", "%4"}}},
        {"?p=%zz%4G", {{"p", "%zz%4G"}}},
        {"?n=%00", {{"n", std::string(1, '\0')}}},
        {"?%26=%3D", {{"&", "="}}},
    };
    for (const Case& c : cases) EXPECT_EQ(queryFields(c.query), c.fields) << c.query;
}

TEST(PageAddress, ScaleIntegerAsksForWholeFactorsAndTheLastKnownValueCounts) {
    struct Case {
        std::string_view query;
        bool wholeFactorsOnly;
    };
    // An unknown value leaves the earlier choice standing: integer then sideways stays true,
    // integer then fill turns false.
    const std::vector<Case> cases = {
        {"", false},
        {"?scale=integer", true},
        {"?lang=ru&scale=integer&x", true},
        {"?scale=fill", false},
        {"?scale=integer&scale=fill", false},
        {"?scale=fill&scale=integer", true},
        {"?scale=integer&scale=sideways", true},
        {"?scale=Integer", false},
        {"?scale=integer2", false},
        {"?xscale=integer", false},
        {"?scale", false},
        {"?scale=%69nteger", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pageOptions(c.query).wholeFactorsOnly, c.wholeFactorsOnly) << c.query;
}

}  // namespace
}  // namespace mishen::test
