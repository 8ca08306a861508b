// The command line's options for the problem: --problem h=…,L=…,v0=…[,g=…],
// --variant N, --answers FIRST-LAST and --csv. Each value is checked against
// its range; a refused one is named with the range in one line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "problem/Variant.h"

namespace mishen {

struct ProblemOptions {
    ProblemChoice choice;
    bool answers = false;  // print the answer sheet instead of running the lesson
    int answersFirst = firstVariant;
    int answersLast = firstVariant;
    bool csv = false;
    bool problemGiven = false;  // --problem or --variant seen
};

// A value as typed for the field: digits, and for g one decimal after a point
// or a comma ("9.8" is 98 tenths); none for anything else.
std::optional<int> readFieldValue(ProblemField field, std::string_view text);

// "h=2000,L=3000,v0=250[,g=9.8]" into `problem`: "" when every value is
// known and in its range, else one sentence naming the first that is not.
std::string parseProblem(std::string_view text, Problem& problem);
// "7" into `number`; "" or a sentence naming the value and the range.
std::string parseVariant(std::string_view text, int& number);
// "1-30" (or "7") into `first` and `last`; "" or a sentence naming the range.
std::string parseVariantRange(std::string_view text, int& first, int& last);

// When argv[i] is one of the problem's options, reads it and its value (after
// "=" or as the next argument) into `options` and returns how many arguments
// it took; returns 0 for any other argument. A refused value sets `error` to
// one line naming the option, the value and its range.
int parseProblemOption(int argc, const char* const* argv, int i, ProblemOptions& options, std::string& error);
// Once every argument is read: "" or what does not go together.
std::string problemOptionsError(const ProblemOptions& options);

}  // namespace mishen
