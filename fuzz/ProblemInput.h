// For the targets that run a lesson on any problem: a problem the data screen
// allows, read from the input's next four words.
#pragma once

#include <cstdint>

#include "FuzzSupport.h"
#include "problem/Problem.h"

namespace mishen::fuzz {

// The raw word as a value the field allows.
inline int withinRange(std::uint16_t raw, ProblemField field) {
    const ProblemFieldInfo& info = fieldInfo(field);
    return info.least + raw % (info.most - info.least + 1);
}

// h, L, V0 and g, each within its field's range.
inline Problem problemFrom(Reader& in) {
    Problem problem;
    problem.height = withinRange(in.word(), ProblemField::height);
    problem.distance = withinRange(in.word(), ProblemField::distance);
    problem.shellSpeed = withinRange(in.word(), ProblemField::shellSpeed);
    problem.gravityTenths = withinRange(in.word(), ProblemField::gravity);
    return problem;
}

}  // namespace mishen::fuzz
