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

// The overlap of the 7x7 shell image with the bomb's images (x bomb x-5..+5,
// y bomb y-9..+15), as bounds on the shell's top-left corner.
bool hitTest(const Projectile& bomb, const Projectile& shell) {
    return bomb.x - 11 <= shell.x && shell.x <= bomb.x + 5 && bomb.y - 11 <= shell.y &&
           shell.y <= bomb.y + 14;
}

std::int16_t nearestInt16(float value) {
    constexpr float lowest = std::numeric_limits<std::int16_t>::min();
    constexpr float highest = std::numeric_limits<std::int16_t>::max();
    if (!(value >= lowest)) return std::numeric_limits<std::int16_t>::min();  // NaN too
    if (value >= highest) return std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(roundHalfEven(value));
}

}  // namespace mishen
