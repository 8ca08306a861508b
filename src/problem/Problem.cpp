// The problem's arithmetic and how its values are written.
#include "problem/Problem.h"

#include <cmath>
#include <cstdio>

#include "problem/Motion.h"

namespace mishen {

// Reads and writes a problem's fields, formats their values and works out the answer. Values stay
// in stored units, with g in tenths, until formatFieldValue() divides for display. Limits and
// decimals come from problemFields, while solve() combines the angle and times from Motion.
const ProblemFieldInfo& fieldInfo(ProblemField field) {
    for (const auto& info : problemFields) {
        if (info.field == field) return info;
    }
    return problemFields[0];  // every field is in the table
}

int fieldValue(const Problem& problem, ProblemField field) {
    switch (field) {
        case ProblemField::height: return problem.height;
        case ProblemField::distance: return problem.distance;
        case ProblemField::shellSpeed: return problem.shellSpeed;
        case ProblemField::gravity: return problem.gravityTenths;
    }
    return 0;
}

// Stores the value without a range check; parseProblem() calls this only after readField() has
// accepted it.
void setFieldValue(Problem& problem, ProblemField field, int value) {
    switch (field) {
        case ProblemField::height: problem.height = value; break;
        case ProblemField::distance: problem.distance = value; break;
        case ProblemField::shellSpeed: problem.shellSpeed = value; break;
        case ProblemField::gravity: problem.gravityTenths = value; break;
    }
}

std::string formatFieldValue(ProblemField field, int value) {
    const int decimals = fieldInfo(field).decimals;
    if (decimals == 0) return std::to_string(value);
    // Dividing by ten suits one decimal only: a stored 98 gives "9.8".
    return formatFixed(value / 10.0, decimals);
}

bool fieldAllows(ProblemField field, int value) {
    const auto& info = fieldInfo(field);
    return value >= info.least && value <= info.most;
}

// Distance, speed and gravity must be nonzero. variantProblem() calls this before choosing V0, so
// leastShellSpeed must not depend on shellSpeed.
ProblemAnswer solve(const Problem& problem) {
    ProblemAnswer answer{};
    answer.tanAlpha = double(problem.height) / problem.distance;
    answer.alphaDegrees = sightAngle(problem);
    answer.bombFallTime = fallTime(problem);
    answer.shellTime = sightShellTime(problem);
    answer.meetsInAir = answer.shellTime <= answer.bombFallTime;
    // Comes out negative when the shell arrives after the bomb has passed the gun's level.
    answer.meetHeight = Shot{problem, answer.alphaDegrees}.bombAt(answer.shellTime).y;
    answer.leastShellSpeed = slantDistance(problem) / answer.bombFallTime;
    return answer;
}

std::string formatFixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string written = text;
    // Drops the sign only when no nonzero digit remains: -0.04 to one decimal prints "-0.0" and
    // becomes "0.0", while "-0.5" keeps it.
    if (written.size() > 1 && written[0] == '-' && written.find_first_not_of("-0.") == std::string::npos) {
        written.erase(0, 1);
    }
    return written;
}

int wholeDegrees(double degrees) { return static_cast<int>(std::lround(degrees)); }

}  // namespace mishen
