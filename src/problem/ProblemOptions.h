// What the command line's options for the problem set (--problem h=…,L=…,v0=…[,g=…],
// --variant N, --answers FIRST-LAST and --csv; the line is read in
// shell/CommandLine), and the readers of their values, which the data screen
// and the page use too: each value is checked against its range, and a refused
// one is named with the range in one sentence.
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
    int choicesGiven = 0;  // how many of --problem and --variant the line has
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

}  // namespace mishen
