// The physical model of the demonstration: where bomb and shell are after a
// number of steps, and whether the shell has reached the bomb.
#include <cmath>
#include <cstdint>
#include <limits>

#include "demo/Demonstration.h"
#include "display/Display.h"
#include "figures/Angles.h"

namespace mishen {
namespace {

constexpr float gravity = 9.81f;

// Time of a step in model seconds, held as a single.
float stepTime(float step, float stepsPerSecond) { return step / stepsPerSecond; }

}  // namespace

float projectileX(float x0, float speed, float angle, float step, float stepsPerSecond) {
    const float t = stepTime(step, stepsPerSecond);
    return x0 + std::cos(angle * trajectoryRadiansPerDegree) * speed * t;
}

float projectileY(float y0, float speed, float angle, float step, float stepsPerSecond) {
    const float t = stepTime(step, stepsPerSecond);
    return y0 - speed * std::sin(angle * trajectoryRadiansPerDegree) * t + t * t * gravity / 2.0f;
}

// The overlap of the 7x7 shell image with the bomb's images (x bombX-5..+5,
// y bombY-9..+15), as bounds on the shell's top-left corner.
bool hitTest(const DemoState& state) {
    return state.bombX - 11 <= state.shellX && state.shellX <= state.bombX + 5 &&
           state.bombY - 11 <= state.shellY && state.shellY <= state.bombY + 14;
}

std::int16_t nearestInt16(float value) {
    constexpr float lowest = std::numeric_limits<std::int16_t>::min();
    constexpr float highest = std::numeric_limits<std::int16_t>::max();
    if (!(value >= lowest)) return std::numeric_limits<std::int16_t>::min();  // NaN too
    if (value >= highest) return std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(roundHalfEven(value));
}

}  // namespace mishen
