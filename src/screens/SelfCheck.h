// «ПРОВЕРЬ СЕБЯ»: the pupil types their answers to the problem the lesson
// runs (α, t1, t2, whether they meet in the air, then the meeting's height or
// the least V0) and Enter marks each right or wrong, «k из 5», without showing
// a right value. From there the pupil may ask for the solution or shoot at
// their own angle in the problem's world; the shell runs those and comes
// back to the same sheet.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "problem/SelfCheck.h"
#include "system/Task.h"

namespace mishen {

class Display;
class LessonContext;
struct Problem;

// What the pupil has given, kept while they go to the solution or the
// problem's world and back.
struct SelfCheckSheet {
    std::array<std::string, answerCount> texts;  // as typed; the verdict's is unused
    std::optional<bool> meets;                   // «Да» or «Нет», none until chosen
    std::size_t choice = 0;                      // a field, or the line «Показать решение»
    bool marked = false;                         // Enter has marked the answers as they are
};

enum class SelfCheckEnd { leave, showSolution, shoot };

// Until Esc, Enter on «Показать решение», or F3.
Task<SelfCheckEnd> checkYourself(Display& display, LessonContext& context, const Problem& problem,
                                 SelfCheckSheet& sheet);

// The sheet's answers as numbers; a field that is empty or not a number is none.
PupilAnswers sheetAnswers(const SelfCheckSheet& sheet);

}  // namespace mishen
