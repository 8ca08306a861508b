// The pupil's answers on «ПРОВЕРЬ СЕБЯ» as a learning system keeps them
// between visits (SCORM's cmi.suspend_data, at most 4096 characters), and
// the sheet made again from them. Plain C++, built natively too, for its
// tests.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "problem/Problem.h"
#include "screens/SelfCheck.h"

namespace mishen {

// "mishen=1&problem=2880,4230,180,98&alpha=45,5&t1=24,2&t2=&meets=1&last=&marked=1":
// the problem the answers are for (h, L, V0, g in tenths), each answer as
// typed, the verdict (1, 0 or empty) and whether Enter had marked them.
std::string keptAnswers(const Problem& problem, const SelfCheckSheet& sheet);

// The sheet the kept answers give for `problem`: none when the text is not
// such a record or keeps another problem's answers (the pupil then starts
// afresh). An answer that the sheet could not hold as typed (more than seven
// characters, anything but digits and a comma) is left empty.
std::optional<SelfCheckSheet> sheetFromKept(std::string_view kept, const Problem& problem);

}  // namespace mishen
