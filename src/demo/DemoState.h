// The demonstration's world and state: the fixed geometry of the scene, what
// the set-up gives the gun, and what every run starts afresh (the airship, the
// bomb and the shell in flight, the craters, where the run stands).
#pragma once

#include <array>
#include <cstddef>

namespace mishen {

// --- the world: the same for every run (pixels, y downward) ----------------------
inline constexpr float airshipY = 50;           // top edge of the airship image
inline constexpr float airshipLeftX = 10;       // left edge of the airship image at the left stop
inline constexpr float airshipRightX = 476;     // ... at the right stop: the problem's position
inline constexpr float bombReleaseOffset = 44;  // from the airship image's left edge to the bomb's release
inline constexpr float bombStartY = 94;         // height of the bomb's release point
inline constexpr int automaticShots = 3;        // the demonstration phase fires these by itself
inline constexpr int craterLimit = 22;          // the run is lost once this many craters are made
inline constexpr std::size_t craterRows = craterLimit + 1;  // one more can follow on the losing pass

// What the demonstration's set-up gives: the gun, its aim and the time base.
struct DemoState {
    float gunScale = 0;  // scale of the gun figure, in quarters
    float gunX = 0;      // the gun's pivot, about which the barrel turns
    float gunY = 0;
    float aimAngle = 0;        // ALFA: degrees above the horizontal, -7 to 90
    int barrelAngle = 0;       // whole degrees the barrel is drawn at now
    float shellSpeed = 0;      // muzzle speed, pixels per model second
    float stepsPerSecond = 0;  // passes of the flight loop in one model second
};

// The demonstration phase (the three automatic shots, the user only watches)
// and the shooting phase (the user aims and fires).
enum class RunPhase { demonstration, shooting };

// A crater on the ground line, as the full redraw draws it again.
struct Crater {
    float x = 0;     // centre
    float size = 0;  // 16 for a bomb's, 8 for a shell's
};

// A bomb or a shell: the throw it left with, where it is on its flight and
// whether its image is on the screen.
struct Projectile {
    // The throw, fixed when it leaves: from (startX, startY) at the speed
    // (pixels per model second; 0 for the bomb, a fall from rest) along the
    // angle (degrees above the horizontal).
    float startX = 0;
    float startY = 0;
    float speed = 0;
    float angle = 0;
    // Where it is now: the bomb's reference point (4 pixels above its trail
    // dot), the top-left corner of the 7x7 shell image (its centre 3 further).
    float x = 0;
    float y = 0;
    float prevX = 0;  // where the image was last drawn
    float prevY = 0;
    int step = 0;           // passes of this flight; 0 on the pass it leaves
    int lastStep = 0;       // the last step gone through: where its trail ends
    bool inFlight = false;  // the bomb is falling, the shell flying
    bool landed = false;    // reached the ground on this step
    bool shown = false;     // its image from the last step is on the screen
};

// What every run starts afresh.
struct RunState {
    RunPhase runPhase = RunPhase::demonstration;
    // The airship: x = airshipTravel * airshipSpeed + airshipLeftX, held at the stops.
    float airshipX = airshipLeftX;  // left edge of the airship image
    int airshipTravel = 0;          // travel counter: +1 for each pass moving right, -1 moving left
    int airshipDirection = 1;       // +1 to the right, -1 to the left
    float airshipSpeed = 0;         // pixels per pass: 10 / stepsPerSecond
    int pauseTicks = 0;             // passes the airship has held still at a stop
    // The shots.
    int demoShots = 0;       // automatic shots fired in this run
    bool fireLocked = true;  // Enter fires nothing until the user's firing is unlocked
    Projectile bomb;         // the bomb falling from the airship
    Projectile shell;        // the shell from the gun
    int barrelExitStep = 0;  // the shell's first step outside the barrel, where it is first drawn
    bool bombHit = false;    // the shell has reached the bomb: both flights end on the next pass
    // The craters and the timed full redraw that wipes their rays.
    std::array<Crater, craterRows> craterTable{};  // in the order they were made
    int craterCount = 0;                           // rows of craterTable in use
    int redrawTimer = 0;       // 0 idle; 1 on a crater or an air burst, then one more each pass
    bool justRedrawn = false;  // the scene was cleared and redrawn at the top of this pass
};

}  // namespace mishen
