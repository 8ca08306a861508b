// The random source: a Mersenne twister seeded by a float's bits.
#include "system/Chance.h"

#include <cstdint>
#include <cstring>

namespace mishen {

void Chance::seed(float seed) {
    // The float's bits, so that every distinct time of day starts its own sequence.
    std::uint32_t bits = 0;
    static_assert(sizeof bits == sizeof seed);
    std::memcpy(&bits, &seed, sizeof bits);
    std::seed_seq sequence{bits};
    random_.seed(sequence);
}

float Chance::unit() {
    // 24 random bits fill a float's mantissa exactly: the result is below 1.
    return float(random_() >> 8) * (1.0f / 16777216.0f);
}

}  // namespace mishen
