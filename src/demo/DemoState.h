// The demonstration's state, living for the whole program, and the physical
// model of bomb and shell: motion formulas, hit box, craters, loss rule.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace mishen {

inline constexpr int craterRows = 23;  // rows 0..craterLimit

struct DemoState {
    float gunScale = 0;
    float gunX = 0;
    float gunY = 0;
    float aimAngle = 0;
    float barrelAngle = 0;
    float shellSpeed = 0;
    float stepsPerSecond = 0;
    float craterLimit = 0;
    std::array<std::array<float, 3>, craterRows> craterTable{};
    float craterCount = 0;
    float demoShots = 0;
    float fireLocked = 0;
    float shellInFlight = 0;
    float bombHit = 0;
    float redrawTimer = 0;
    float justRedrawn = 0;
    float pauseTicks = 0;
    float airshipSpeed = 0;
    float bombStep = 0;
    float bombStartX = 0;
    float bombX = 0;
    float bombY = 0;
    float bombPrevY = 0;
    float bombLanded = 0;
    float bombLastStep = 0;
    float shellStep = 0;
    float shellAngle = 0;
    float shellX = 0;
    float shellY = 0;
    float shellPrevX = 0;
    float shellPrevY = 0;
    float shellLanded = 0;
    float shellLastStep = 0;
    std::int16_t barrelExitStep = 0;
};

// What the program start sets up before anything else runs: the crater limit
// and the empty crater table; every other field is 0.
inline void initDemoState(DemoState& state) {
    state = DemoState{};
    state.craterLimit = 22;
}

// Stores a crater made by a landing bomb (size 16) or shell (size 8) and starts
// the redraw timer.
inline void recordCrater(DemoState& state, float x, float size) {
    auto row = static_cast<std::size_t>(state.craterCount);
    if (row >= state.craterTable.size()) return;  // the run is lost before this can happen
    state.craterTable[row][0] = x;
    state.craterTable[row][1] = size;
    state.craterCount += 1;
    state.redrawTimer = 1;
}

// A run is lost once 22 craters have been recorded.
inline bool isLost(const DemoState& state) { return state.craterCount > state.craterLimit - 1; }

}  // namespace mishen
