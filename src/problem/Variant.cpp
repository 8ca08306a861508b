// The variants' arithmetic: whole numbers wherever a value is chosen, so that
// a variant is the same wherever it is computed.
#include "problem/Variant.h"

#include "texts/Texts.h"

#include <cmath>
#include <cstdint>

namespace mishen {
namespace {

// Makes the whole number's parity the variant's: neighbouring variants then
// always differ in it, by the step up or down that keeps it in its range.
int withParityOf(int number, int value, int step) { return value % 2 == number % 2 ? value : value + step; }

// A well-spread whole number from the variant's: Knuth's multiplicative hash.
std::uint32_t spread(int number) { return (std::uint32_t(number) * 2654435761u) >> 16; }

}  // namespace

Problem variantProblem(int number) {
    Problem problem;
    problem.gravityTenths = 98;
    // h from 500 to 4010 m, L from 1000 to 5010 m, in tens.
    const int heightTens = withParityOf(number, 50 + (37 * number) % 351, 1);
    const int distanceTens = withParityOf(number, 100 + (53 * number) % 401, 1);
    problem.height = 10 * heightTens;
    problem.distance = 10 * distanceTens;

    // V0 a little above or below the least speed for a meeting in the air:
    // below it for one variant of each three (1-3, 4-6, ...), which one chosen
    // by the hash, so that any run of variants a class is given has its third.
    const double least = solve(problem).leastShellSpeed;
    const int block = (number - 1) / 3;
    const bool meets = (number - 1) % 3 != int(spread(block) % 3);
    int fives = 0;
    if (meets) {
        const int percent = 110 + 5 * (number % 7);  // 110 to 140 % of the least
        fives = withParityOf(number, int(std::ceil(least * percent / 500.0)), 1);
    } else {
        const int percent = 70 + 4 * (number % 5);  // 70 to 86 % of the least
        fives = withParityOf(number, int(std::floor(least * percent / 500.0)), -1);
    }
    problem.shellSpeed = 5 * fives;
    return problem;
}

ProblemChoice variantChoice(int number) { return {variantProblem(number), number}; }

std::uint32_t fnv1a32(std::string_view bytes) {
    std::uint32_t hash = 2166136261u;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

int learnerVariant(std::string_view id) {
    constexpr std::uint32_t variants = lastVariant - firstVariant + 1;
    return firstVariant + int(fnv1a32(id) % variants);
}

std::string choiceName(const ProblemChoice& choice) {
    if (choice.variant != 0)
        return plainText(Message::choiceVariant, {{"n", std::to_string(choice.variant)}});
    return choice.isLessonOwn() ? "" : std::string(plainText(Message::choiceOwn));
}

std::string choiceTag(const ProblemChoice& choice) {
    if (choice.variant != 0) return "v" + std::to_string(choice.variant);
    return choice.isLessonOwn() ? "" : "own";
}

}  // namespace mishen
