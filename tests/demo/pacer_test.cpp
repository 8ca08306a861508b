// The fixed pace of the flight loop: 60 passes a second on the clock, keys
// taken in while waiting, and no rush after a late pass.
#include <gtest/gtest.h>

#include "demo/DemoRig.h"
#include "display/Keyboard.h"

namespace mishen::test {
namespace {

constexpr double tick = 1.0 / 60;

TEST(Pacer, PassesFollowTheTicksOfSixtyASecond) {
    Rig rig;
    Pacer pacer(rig.keyboard);
    pacer.waitForTick();  // the first tick is due at once
    EXPECT_DOUBLE_EQ(rig.platform.now(), 0.0);
    for (int n = 1; n <= 60; ++n) pacer.waitForTick();
    EXPECT_NEAR(rig.platform.now(), 1.0, 1e-9);
}

TEST(Pacer, ASlightlyLatePassKeepsTheScheduleAVeryLateOneStartsItAfresh) {
    Rig rig;
    Pacer pacer(rig.keyboard);
    pacer.waitForTick();
    pacer.waitForTick();
    const double onTime = rig.platform.now();
    // Drawing took half a tick: the next tick comes on schedule, half a tick later.
    rig.platform.wait(tick / 2);
    pacer.waitForTick();
    EXPECT_NEAR(rig.platform.now(), onTime + tick, 1e-9);
    // A one-second wait: the pass goes at once, and the next ones a tick apart
    // again instead of racing through the missed ticks.
    rig.platform.wait(1.0);
    const double late = rig.platform.now();
    pacer.waitForTick();
    EXPECT_DOUBLE_EQ(rig.platform.now(), late);
    pacer.waitForTick();
    EXPECT_NEAR(rig.platform.now(), late + tick, 1e-9);
    pacer.waitForTick();
    EXPECT_NEAR(rig.platform.now(), late + 2 * tick, 1e-9);
}

TEST(Pacer, KeysArrivingDuringTheWaitStayQueuedForThePoll) {
    Rig rig;
    Pacer pacer(rig.keyboard);
    pacer.waitForTick();
    rig.platform.after(tick / 3).type(keys::up);
    pacer.waitForTick();
    EXPECT_NEAR(rig.platform.now(), tick, 1e-9);  // the key did not cut the wait short
    EXPECT_EQ(rig.keyboard.pollKey(), keys::up);
}

TEST(Pacer, AWholeRunGoesAtTheFixedPace) {
    DemoRunRig rig;
    for (int n = 0; n < 600; ++n) ASSERT_TRUE(rig.step());
    // 600 passes, no automatic shot yet: ten seconds.
    EXPECT_NEAR(rig.platform.now(), 599 * tick, 1e-6);
}

}  // namespace
}  // namespace mishen::test
