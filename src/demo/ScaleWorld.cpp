// The problem's world: the scale the scene gets, and how a shot ends, decided
// from the motion alone.
#include "demo/ScaleWorld.h"
#include "texts/Texts.h"

#include <algorithm>
#include <cmath>

namespace mishen {
namespace {

// The airship's image must stay within the scene and below the key lines.
constexpr double rightmostBombX = 595;  // the image's right edge at column 639
// Follows from airshipBombDown: 93 - 61 = 32. In the same way the column limit follows from
// airshipBombRight, 595 + 44 = 639, so a new airship image needs both limits worked out again.
constexpr double highestBombY = 93;     // the image's top at row 32, below the key lines

}  // namespace

// Each ratio is the metres one pixel must cover for the bomb to stay inside its limit in that
// direction, and the larger one serves both axes so that angles keep their shape.
SceneScale sceneScaleFor(const Problem& problem) {
    const double across = problem.distance / (rightmostBombX - SceneScale::pivotX);
    const double up = problem.height / (SceneScale::pivotY - highestBombY);
    // Rounding up, never to nearest, keeps the airship inside: ratios of 3.2 and 4.1 give 5. The
    // floor of 1 keeps a very near target from being magnified, and a zero distance and height
    // from giving a scale of 0, by which screenX and screenY would divide.
    return {std::max(1.0, std::ceil(std::max(across, up)))};
}

// Only the shell needs the cap, since a steep, fast one can still be flying after longestFlight.
double ShotResult::shellEndTime() const {
    return end == ShotEnd::hit ? closest.time : std::min(shellLandTime, longestFlight);
}

double ShotResult::endTime() const { return std::max(bombEndTime(), shellEndTime()); }

// The motion is solved as if there were no ground, so the closest approach counts only if it comes
// before both landings.
ShotResult shotResult(const Shot& shot) {
    ShotResult result;
    result.closest = shot.closestApproach();
    result.bombLandTime = shot.bombLandTime();
    result.shellLandTime = shot.shellLandTime();
    result.shellLandX = shot.shellAt(result.shellLandTime).x;
    const double t = result.closest.time;
    // Strict comparisons: an approach at the very moment of a landing counts as a landing.
    if (t < result.bombLandTime && t < result.shellLandTime) {
        // A gap of exactly 30 m is still a hit. meetHeight is set only here and stays 0 for the
        // other ends.
        if (result.closest.gap <= proximityRadius) {
            result.end = ShotEnd::hit;
            result.meetHeight = shot.bombAt(t).y;
        } else {
            result.end = result.closest.shellAbove ? ShotEnd::passedAbove : ShotEnd::passedBelow;
        }
    } else {
        // A tie goes to the bomb.
        result.end = result.bombLandTime <= result.shellLandTime ? ShotEnd::bombLandedFirst
                                                                 : ShotEnd::shellLandedFirst;
    }
    return result;
}

ResultWording resultWording(const ShotResult& result) {
    switch (result.end) {
        case ShotEnd::hit:
            return {Message::scaleHit,
                    {{"t", localNumber(formatFixed(result.closest.time, 1))},
                     {"height", formatFixed(result.meetHeight, 0)}}};
        case ShotEnd::passedAbove:
        case ShotEnd::passedBelow:
            return {
                result.end == ShotEnd::passedAbove ? Message::scalePassedAbove : Message::scalePassedBelow,
                {{"gap", formatFixed(result.closest.gap, 0)},
                 {"t", localNumber(formatFixed(result.closest.time, 1))}}};
        case ShotEnd::bombLandedFirst:
            return {Message::scaleBombFirst, {{"t", localNumber(formatFixed(result.bombLandTime, 1))}}};
        // Leaves the switch for the return below it, so the function returns a wording on every
        // path.
        case ShotEnd::shellLandedFirst: break;
    }
    return {
        Message::scaleShellFirst,
        {{"t", localNumber(formatFixed(result.shellLandTime, 1))}, {"x", formatFixed(result.shellLandX, 0)}}};
}

std::string resultLine(const ShotResult& result) {
    const ResultWording wording = resultWording(result);
    return filled(plainText(wording.message), wording.slots);
}

}  // namespace mishen
