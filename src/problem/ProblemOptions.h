// What the command line's options for the problem set (--problem h=…,L=…,v0=…[,g=…],
// --variant N, --answers FIRST-LAST, --learners FILE, --learner ID and --csv; the line is read in
// shell/CommandLine): each value is read by the problem's one reader
// (problem/FieldReader), and a refused one is named with the reason in one
// sentence, in the command line's words in the current language.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "problem/Variant.h"

namespace mishen {

struct ProblemOptions {
    ProblemChoice choice;
    bool answers = false;  // print the answer sheet instead of running the lesson
    int answersFirst = firstVariant;
    int answersLast = firstVariant;
    // The answer sheet of learners by their ids instead of a run of variants:
    // the ids listed in the file (one a line), then those given one by one.
    std::string learnersFile;
    std::vector<std::string> learners;
    int learnersFilesGiven = 0;  // how many --learners
    bool csv = false;
    int choicesGiven = 0;  // how many of --problem and --variant the line has
    int answersGiven = 0;  // how many --answers: a second would silently win over the first

    bool learnerSheet() const { return learnersFilesGiven > 0 || !learners.empty(); }
};

// "h=2000,L=3000,v0=250[,g=9.8]" into `problem`: "" when every value is
// known and allowed, else one sentence naming the first that is not (a
// decimal comma, which would split the fields, included).
std::string parseProblem(std::string_view text, Problem& problem);
// "7" into `number`; "" or a sentence naming the value and the range.
std::string parseVariant(std::string_view text, int& number);
// "1-30" (or "7") into `first` and `last`; "" or a sentence naming the range.
std::string parseVariantRange(std::string_view text, int& first, int& last);

}  // namespace mishen
