// The options the page takes from its address: the query part of it
// ("?scale=integer"), read as a browser reads a form's fields. Plain C++,
// built natively too, for its tests and fuzzing.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mishen {

struct PageOptions {
    bool wholeFactorsOnly = false;  // ?scale=integer: the picture enlarged by whole numbers only
};

// The name=value fields of a query (with or without its leading '?'),
// separated by '&', with "%HH" and '+' decoded; a field without '=' has an
// empty value, an empty field is skipped.
std::vector<std::pair<std::string, std::string>> queryFields(std::string_view query);

// The options: for each name the page knows, the last field of that name
// with a value it knows counts; other fields are left to the page.
PageOptions pageOptions(std::string_view query);

}  // namespace mishen
