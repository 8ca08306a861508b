// Numbered variants of the problem for a class, and the problem a lesson runs
// with together with where it came from (the lesson's own data, a variant, or
// data a teacher entered).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "problem/Problem.h"

namespace mishen {

inline constexpr int firstVariant = 1;
inline constexpr int lastVariant = 999;

// Variant `number` (firstVariant to lastVariant): the same problem for the
// same number on every platform and in every version. h and L are whole tens
// of metres, V0 whole fives of m/s, g = 9.8 m/s^2; neighbouring variants
// differ in each of h, L and V0, and about a third do not meet in the air.
// How they are made is written out in the README (section for teachers).
Problem variantProblem(int number);

// The problem a lesson runs with: `variant` is its number, or 0 when the
// problem is the lesson's own or was entered.
struct ProblemChoice {
    Problem problem = lessonProblem;
    int variant = 0;

    bool isLessonOwn() const { return variant == 0 && problem == lessonProblem; }
    bool operator==(const ProblemChoice&) const = default;
};

ProblemChoice variantChoice(int number);

// The 32-bit FNV-1a hash of the bytes: from 2166136261, each byte XORed in
// and the result multiplied by 16777619, modulo 2^32.
std::uint32_t fnv1a32(std::string_view bytes);

// The variant of the learner with this id (a learning system's learner id, a
// line of a teacher's class list, as UTF-8 bytes, nothing trimmed or folded):
// fnv1a32(id) mod 999, plus 1. The same id gives the same variant on every
// platform and in every version; the README's section for teachers says it.
int learnerVariant(std::string_view id);

// How the choice is named after the program's name in a title (UTF-8):
// "вариант 7", "своя задача", or "" for the lesson's own data.
std::string choiceName(const ProblemChoice& choice);
// How it is named in a file name: "v7", "own", or "" for the lesson's own data.
std::string choiceTag(const ProblemChoice& choice);

}  // namespace mishen
