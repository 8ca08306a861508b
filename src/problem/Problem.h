// The problem the lesson sets: the airship's height, the gun's distance, the
// shell's speed and gravity, and what follows from them (the aiming angle,
// the times of fall and flight, whether the shell meets the bomb in the air).
// The screens, the demonstration and the answer sheet all read it from here.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "texts/Messages.h"

namespace mishen {

// The data of one problem, each in the unit and step a pupil writes it in.
struct Problem {
    int height = 2880;       // h: the airship's height above the gun, m
    int distance = 4230;     // L: the horizontal distance from the gun to the airship, m
    int shellSpeed = 180;    // V0: the shell's speed at the muzzle, m/s
    int gravityTenths = 98;  // g in tenths of m/s^2 (whole, so that 9.8 stays 9.8)

    double gravity() const { return gravityTenths / 10.0; }
    bool operator==(const Problem&) const = default;
};

// The lesson's own data: the problem as the statement gives it.
inline constexpr Problem lessonProblem{};

// The four values of a problem, in the order the data screen lists them.
enum class ProblemField { height, distance, shellSpeed, gravity };

// How one value is written and which values are allowed. Limits are in the
// stored unit (g in tenths); `decimals` is how many digits follow the point.
struct ProblemFieldInfo {
    ProblemField field;
    std::string_view key;  // as written in "h=2000,L=3000,v0=250,g=9.8"
    Message unit;          // as the screens print it
    Message lineUnit;      // as the command line writes it
    int least;
    int most;
    int decimals;
};

inline constexpr std::array<ProblemFieldInfo, 4> problemFields{{
    {ProblemField::height, "h", Message::unitMetre, Message::lineUnitMetre, 100, 9990, 0},
    {ProblemField::distance, "L", Message::unitMetre, Message::lineUnitMetre, 100, 9990, 0},
    {ProblemField::shellSpeed, "v0", Message::unitMetrePerSecond, Message::lineUnitMetrePerSecond, 10, 990,
     0},
    {ProblemField::gravity, "g", Message::unitAcceleration, Message::lineUnitAcceleration, 10, 250, 1},
}};

const ProblemFieldInfo& fieldInfo(ProblemField field);
int fieldValue(const Problem& problem, ProblemField field);
void setFieldValue(Problem& problem, ProblemField field, int value);
// A stored value as it is written: "2880", "9.8".
std::string formatFieldValue(ProblemField field, int value);
// Whether the field's range holds the stored value (problem/FieldReader reads
// and refuses written ones).
bool fieldAllows(ProblemField field, int value);

// What follows from a problem, unrounded.
struct ProblemAnswer {
    double tanAlpha;         // tg α = h/L
    double alphaDegrees;     // α = arctan(h/L): the barrel aims straight at the airship
    double bombFallTime;     // t1 = √(2h/g): the bomb's fall to the ground, s
    double shellTime;        // t2 = √(L²+h²)/V0 = L/(V0 cos α): the shell to the bomb's vertical, s
    bool meetsInAir;         // t2 <= t1: the shell reaches the bomb before it lands
    double meetHeight;       // h - g·t2²/2: where they meet, m (meaningful when meetsInAir)
    double leastShellSpeed;  // √(L²+h²)/t1: the least V0 for a meeting in the air, m/s
};

ProblemAnswer solve(const Problem& problem);

// A number as the screens print it: rounded to `decimals` digits after the
// point ("0.68", "24.2", "827"), never "-0".
std::string formatFixed(double value, int decimals);
// α in whole degrees, as the solution's result line prints it.
int wholeDegrees(double degrees);

}  // namespace mishen
