// The answer sheet for the page «Варианты и ответы» (web/answers.html): the
// variants FIRST-LAST given as the one argument, or with `--learners LIST`
// the learners of a class list (one id a line) each with the variant their id
// gives, printed as CSV, computed by the same core as the lesson so that the
// page's cards and key match it.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "problem/AnswerSheet.h"
#include "problem/ProblemOptions.h"

int main(int argc, char** argv) {
    if (argc > 2 && std::string_view(argv[1]) == "--learners") {
        const std::vector<std::string> ids = mishen::learnerIds(argv[2]);
        if (ids.empty()) {
            std::fputs("the list names no learner\n", stderr);
            return 2;
        }
        std::fputs(mishen::learnerCsv(ids).c_str(), stdout);
        return 0;
    }
    int first = 1, last = 30;
    if (argc > 1) {
        if (const std::string error = mishen::parseVariantRange(argv[1], first, last); !error.empty()) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
    }
    std::fputs(mishen::answerCsv(first, last).c_str(), stdout);
    return 0;
}
