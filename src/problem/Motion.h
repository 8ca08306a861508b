// The problem's motion in metres and seconds: where the bomb and the shell
// are at time t after the bomb's release and the shot (both at the same
// instant), when each lands, when the shell reaches the bomb's vertical, and
// their closest approach. The solution, the short statement's paths, the
// problem's world and the answer sheet all take the motion from here.
#pragma once

#include "problem/Problem.h"

namespace mishen {

// From the gun's pivot to the airship, m: S = √(L²+h²).
double slantDistance(const Problem& problem);
// The angle of the line of sight from the gun to the airship, degrees: α = arctan(h/L).
double sightAngle(const Problem& problem);
// The bomb's fall to the gun's level, s: t1 = √(2h/g).
double fallTime(const Problem& problem);
// Aimed along the line of sight, the shell reaches the bomb's vertical (and
// passes nearest the bomb) at t2 = S/V0: seen from the bomb it flies straight
// along the barrel at V0, both falling alike.
double sightShellTime(const Problem& problem);

// A point of the problem's world: metres from the gun's pivot, which stands
// at the level the bomb falls to; y up.
struct WorldPoint {
    double x = 0;
    double y = 0;
};

// Where and when shell and bomb are nearest as if there were no ground.
struct ClosestApproach {
    double time = 0;  // s after the shot
    double gap = 0;   // their distance then, m
    // The shell then lies on the upper side of the bomb (the barrel aimed
    // above the line of sight).
    bool shellAbove = false;
};

// One shot: the barrel's angle and the problem it is fired in.
struct Shot {
    Problem problem;
    double alphaDegrees = 30;

    WorldPoint release() const { return {double(problem.distance), double(problem.height)}; }
    // The shell along the barrel as if there were no gravity.
    WorldPoint straightAt(double t) const;
    WorldPoint shellAt(double t) const;
    WorldPoint bombAt(double t) const;
    // From the shell to the bomb, m.
    double gapAt(double t) const;
    // When each reaches the gun's level again (the shell at once for a barrel
    // at or below the horizon).
    double bombLandTime() const;
    double shellLandTime() const;
    // When the shell reaches the bomb's vertical line (+infinity for a
    // barrel straight up).
    double verticalTime() const;
    // Both fall alike, so seen from the bomb the shell moves in a straight
    // line along the barrel at V0: its nearest point to the bomb.
    ClosestApproach closestApproach() const;
};

}  // namespace mishen
