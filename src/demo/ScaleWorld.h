// The demonstration at the problem's own scale: bomb and shell in metres and
// seconds under the problem's V0 and g, where each is at lesson time t (from
// the motion formulas, so the same at any pace), the scene's scale, how a
// shot ends and the result line that says so.
#pragma once

#include <string>
#include <vector>

#include "demo/Gun.h"
#include "problem/Motion.h"
#include "problem/Problem.h"
#include "texts/Texts.h"

namespace mishen {

// Where the world lies on the screen: the gun's pivot where the lesson's
// scene has it, and a whole number of metres to a pixel.
struct SceneScale {
    static constexpr double pivotX = gunPivotX;
    static constexpr double pivotY = gunPivotY;
    double metresPerPixel = 1;

    double screenX(double x) const { return pivotX + x / metresPerPixel; }
    double screenY(double y) const { return pivotY - y / metresPerPixel; }
};

// The least whole metres per pixel at which the airship, L to the right of the
// gun and h above it, fits the scene with its image whole and clear of the
// key lines.
SceneScale sceneScaleFor(const Problem& problem);

// The airship's image around its bomb: the bomb hangs below the gondola, its
// centre this far below the image's top and right of its left edge, pixels.
inline constexpr double airshipBombDown = 61;
inline constexpr double airshipBombRight = 44;

// A proximity fuse's radius: the shell bursts when it passes this near the bomb, m.
inline constexpr double proximityRadius = 30;

// The lesson time a shot's flights are followed for at most: the longest fall
// the problem's ranges allow (h = 9990 m at g = 1.0) takes 141.4 s, so every
// bomb lands and every shot's end is known within it; only a shell still
// climbing or falling far off the picture is left there.
inline constexpr double longestFlight = 150;

enum class ShotEnd { hit, passedAbove, passedBelow, bombLandedFirst, shellLandedFirst };

// How a shot ends, decided at the moment of firing from the motion alone and
// shown as lesson time reaches it.
struct ShotResult {
    ShotEnd end = ShotEnd::bombLandedFirst;
    ClosestApproach closest;   // as if there were no ground
    double meetHeight = 0;     // hit: the bomb's height at the closest approach, m
    double bombLandTime = 0;   // when the bomb reaches the ground
    double shellLandTime = 0;  // when the shell does
    double shellLandX = 0;     // and how far from the gun, m

    // When the bomb's and the shell's flights stop (at the burst for a hit,
    // else on the ground or after the longest flight), and the later of the two.
    double bombEndTime() const { return end == ShotEnd::hit ? closest.time : bombLandTime; }
    double shellEndTime() const;
    double endTime() const;
};

// A hit when the closest approach comes while both are in the air and they
// are then within the fuse's radius; a pass when it comes in the air farther
// off; otherwise whichever lands first ends the shot. Aimed straight at the
// airship this is the solution's own check: a hit exactly when t2 < t1.
ShotResult shotResult(const Shot& shot);

// The result line's message and its numbers.
struct ResultWording {
    Message message;
    std::vector<Slot> slots;
};
ResultWording resultWording(const ShotResult& result);

// The result line in the problem's units (UTF-8), e.g.
// "ПОПАДАНИЕ: t=20.5 с, высота 827 м".
std::string resultLine(const ShotResult& result);

}  // namespace mishen
