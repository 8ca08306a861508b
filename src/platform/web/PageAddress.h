// What the page takes from its address: the query part of it
// ("?scale=integer&h=2000&v0=250"), read once, with one rule, by the
// problem's own reader. Plain C++, built natively too, for its tests and
// fuzzing.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "problem/Problem.h"
#include "problem/Variant.h"

namespace mishen {

struct PageAddress {
    bool wholeFactorsOnly = false;  // ?scale=integer: the picture enlarged by whole numbers only
    ProblemChoice choice;           // the lesson's own unless the address gives a problem
    // The address names a problem (variant, h, L, v0 or g), taken or refused:
    // then it, not a learner's id, decides the problem.
    bool givesProblem = false;
    // The values the address left out and the lesson's own data gave, when it
    // gives some of them.
    std::vector<ProblemField> fromLesson;
    // Why the address's problem was not taken, in Russian (UTF-8, printable),
    // "" when it was or there was none.
    std::string refusal;
    std::string refusedName;  // the parameter it names, as the address writes it ("" for none)
    // ?lang=: the lesson's language as the address writes it ("" when none),
    // chosen by chooseLanguage; it has no bearing on the problem.
    std::string language;
};

// The name=value fields of a query (with or without its leading '?'),
// separated by '&', with "%HH" and '+' decoded; a field without '=' has an
// empty value, an empty field is skipped.
std::vector<std::pair<std::string, std::string>> queryFields(std::string_view query);

// The page's parameters are scale (integer or fill), lang, variant (1 to 999), and
// h, L, v0 and g, each read as the data screen reads it; those left out take
// the lesson's own data. A parameter given twice or one the page does not
// know, a value refused (a separator or any other byte after a number
// included) or variant together with the values refuses the address's
// problem, and the refusal names the first: the lesson keeps its own data.
// A right scale counts even so.
PageAddress readPageAddress(std::string_view query);

// The page's names for the problem's values, as the address writes them.
std::string_view parameterName(ProblemField field);

}  // namespace mishen
