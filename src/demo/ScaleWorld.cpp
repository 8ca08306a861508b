// The problem's world: the motion formulas in metres and seconds, the scale
// the scene gets, and how a shot ends, decided from the formulas alone.
#include "demo/ScaleWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace mishen {
namespace {

// The airship's image must stay within the scene and below the key lines.
constexpr double rightmostBombX = 595;  // the image's right edge at column 639
constexpr double highestBombY = 93;     // the image's top at row 32, below the key lines

constexpr double infinity = std::numeric_limits<double>::infinity();

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// The times, open at both ends, while |a + b t| < w; empty when low >= high.
struct TimeSpan {
    double low = -infinity;
    double high = infinity;
};

TimeSpan within(double a, double b, double w) {
    if (b == 0) return std::abs(a) < w ? TimeSpan{} : TimeSpan{0, 0};
    const double t1 = (-w - a) / b;
    const double t2 = (w - a) / b;
    return {std::min(t1, t2), std::max(t1, t2)};
}

}  // namespace

SceneScale sceneScaleFor(const Problem& problem) {
    const double across = problem.distance / (rightmostBombX - SceneScale::pivotX);
    const double up = problem.height / (SceneScale::pivotY - highestBombY);
    return {std::max(1.0, std::ceil(std::max(across, up)))};
}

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

double Shot::bombLandTime() const { return std::sqrt(2.0 * problem.height / problem.gravity()); }

double Shot::shellLandTime() const {
    return std::max(0.0, 2.0 * problem.shellSpeed * std::sin(radians(alphaDegrees)) / problem.gravity());
}

ShotResult shotResult(const Shot& shot, const SceneScale& scale) {
    // Both fall alike, so from the bomb the shell moves in a straight line at
    // V0 along the barrel: r(t) = (V0 cos a t - L, V0 sin a t - h).
    const double a = radians(shot.alphaDegrees);
    const double v = shot.problem.shellSpeed;
    const double across = v * std::cos(a);
    const double up = v * std::sin(a);
    const double distance = shot.problem.distance;
    const double height = shot.problem.height;
    const double inAir = std::min(shot.bombLandTime(), shot.shellLandTime());

    ShotResult result;
    const TimeSpan x = within(-distance, across, (shellHalfSize + bombHalfWidth) * scale.metresPerPixel);
    const TimeSpan y = within(-height, up, (shellHalfSize + bombHalfHeight) * scale.metresPerPixel);
    const double overlapFrom = std::max({x.low, y.low, 0.0});
    const double overlapTo = std::min({x.high, y.high, inAir});
    if (overlapFrom < overlapTo) {
        const double closest = (distance * std::cos(a) + height * std::sin(a)) / v;
        result.end = ShotEnd::hit;
        result.meetTime = std::clamp(closest, overlapFrom, overlapTo);
        result.meetHeight = shot.bombAt(result.meetTime).y;
        return result;
    }
    const double atVertical = across > 0 ? distance / across : infinity;
    if (atVertical <= inAir) {
        result.passHeight = shot.shellAt(atVertical).y - shot.bombAt(atVertical).y;
        result.end = result.passHeight > 0 ? ShotEnd::passedAbove : ShotEnd::passedBelow;
    }
    result.bombLandTime = shot.bombLandTime();
    result.shellLandTime = shot.shellLandTime();
    result.shellLandX = across * result.shellLandTime;
    return result;
}

std::string resultLine(const ShotResult& result) {
    switch (result.end) {
        case ShotEnd::hit:
            return "ПОПАДАНИЕ: t=" + formatFixed(result.meetTime, 1) + " с, высота " +
                   formatFixed(result.meetHeight, 0) + " м";
        case ShotEnd::passedAbove:
        case ShotEnd::passedBelow:
            return "ПРОМАХ: снаряд прошёл на " + formatFixed(std::abs(result.passHeight), 0) + " м " +
                   (result.end == ShotEnd::passedAbove ? "выше" : "ниже") + " бомбы";
        case ShotEnd::landed: break;
    }
    return "ПРОМАХ: бомба упала через " + formatFixed(result.bombLandTime, 1) + " с, снаряд упал через " +
           formatFixed(result.shellLandTime, 1) + " с в " + formatFixed(result.shellLandX, 0) + " м от пушки";
}

}  // namespace mishen
