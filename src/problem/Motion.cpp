// The problem's motion formulas: free fall and the throw at V0 under the
// problem's g.
#include "problem/Motion.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace mishen {
namespace {

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

}  // namespace

double slantDistance(const Problem& problem) {
    const double h = problem.height;
    const double distance = problem.distance;
    return std::sqrt(distance * distance + h * h);
}

double sightAngle(const Problem& problem) {
    return std::atan2(double(problem.height), double(problem.distance)) * 180.0 / std::numbers::pi;
}

double fallTime(const Problem& problem) { return std::sqrt(2.0 * problem.height / problem.gravity()); }

double sightShellTime(const Problem& problem) { return slantDistance(problem) / problem.shellSpeed; }

WorldPoint Shot::straightAt(double t) const {
    const double a = radians(alphaDegrees);
    const double v = problem.shellSpeed;
    return {v * std::cos(a) * t, v * std::sin(a) * t};
}

WorldPoint Shot::shellAt(double t) const {
    WorldPoint p = straightAt(t);
    p.y -= problem.gravity() * t * t / 2.0;
    return p;
}

WorldPoint Shot::bombAt(double t) const {
    return {double(problem.distance), problem.height - problem.gravity() * t * t / 2.0};
}

double Shot::gapAt(double t) const {
    const WorldPoint s = shellAt(t);
    const WorldPoint b = bombAt(t);
    return std::hypot(b.x - s.x, b.y - s.y);
}

double Shot::bombLandTime() const { return fallTime(problem); }

double Shot::shellLandTime() const {
    return std::max(0.0, 2.0 * problem.shellSpeed * std::sin(radians(alphaDegrees)) / problem.gravity());
}

double Shot::verticalTime() const {
    const double across = problem.shellSpeed * std::cos(radians(alphaDegrees));
    return across > 0 ? problem.distance / across : std::numeric_limits<double>::infinity();
}

ClosestApproach Shot::closestApproach() const {
    // From the bomb: r(t) = (V0 cos a t - L, V0 sin a t - h), nearest at
    // t = (L cos a + h sin a) / V0, where |r| = |L sin a - h cos a|.
    const double a = radians(alphaDegrees);
    const double distance = problem.distance;
    const double height = problem.height;
    const double side = distance * std::sin(a) - height * std::cos(a);
    ClosestApproach closest;
    closest.time = std::max(0.0, (distance * std::cos(a) + height * std::sin(a)) / problem.shellSpeed);
    closest.gap = std::abs(side);
    closest.shellAbove = side > 0;
    return closest;
}

}  // namespace mishen
