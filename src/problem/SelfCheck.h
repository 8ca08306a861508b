// A pupil's own answers to the problem and their marks: the aiming angle, the
// bomb's fall time t1, the shell's time t2 to the bomb's vertical, whether
// they meet in the air, and then the height of the meeting or the least V0.
// Each is right within half of the last digit the solution prints (0.5° for
// α against the exact angle), so that an answer worked out by hand and
// rounded as the solution rounds is never marked wrong.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "problem/Problem.h"

namespace mishen {

// The answers in the order the pupil gives them.
enum class AnswerField { alpha, fallTime, flightTime, meets, last };
inline constexpr std::size_t answerCount = 5;

// What the pupil gave; an empty field is none.
struct PupilAnswers {
    std::optional<double> alpha;       // degrees
    std::optional<double> fallTime;    // t1, s
    std::optional<double> flightTime;  // t2, s
    std::optional<bool> meets;         // «встреча в воздухе?»
    // The meeting's height in m when the pupil says they meet, else the least V0 in m/s.
    std::optional<double> last;
};

// How far an answer may be from the exact value and still be right.
inline constexpr double alphaTolerance = 0.5;   // degrees
inline constexpr double timeTolerance = 0.05;   // t1 and t2, printed to 0.1 s
inline constexpr double heightTolerance = 0.5;  // the meeting's height, printed in whole metres
inline constexpr double speedTolerance = 0.05;  // the least V0, printed to 0.1 m/s

struct AnswerMarks {
    std::array<bool, answerCount> right{};

    bool isRight(AnswerField field) const { return right[std::size_t(field)]; }
    int score() const;
};

// The last answer is right only with the right verdict: a height for a
// problem that meets, the least V0 for one that does not.
AnswerMarks markAnswers(const Problem& problem, const PupilAnswers& answers);

}  // namespace mishen
