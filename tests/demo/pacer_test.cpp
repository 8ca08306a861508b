// The fixed pace of the flight loop: 60 passes a second on the clock, keys
// taken in while waiting, and no rush after a late pass.
#include <gtest/gtest.h>

#include "demo/DemoRig.h"
#include "system/Keys.h"

namespace mishen::test {
namespace {

constexpr double tick = 1.0 / 60;

// Time passes on the platform between two passes, as drawing takes it.
void spend(ScreenRig& rig, double seconds) { rig.platform.wait(rig.platform.now() + seconds); }

TEST(Pacer, PassesFollowTheTicksOfSixtyASecond) {
    DemonstrationRig rig;
    Pacer pacer(rig.context);
    ASSERT_TRUE(rig.drive(pacer.waitForTick()));  // the first tick is due at once
    EXPECT_DOUBLE_EQ(rig.platform.lessonNow(), 0.0);
    for (int n = 1; n <= 60; ++n) ASSERT_TRUE(rig.drive(pacer.waitForTick()));
    EXPECT_NEAR(rig.platform.lessonNow(), 1.0, 1e-9);
}

TEST(Pacer, ASlightlyLatePassKeepsTheScheduleAVeryLateOneStartsItAfresh) {
    DemonstrationRig rig;
    Pacer pacer(rig.context);
    ASSERT_TRUE(rig.drive(pacer.waitForTick()));
    ASSERT_TRUE(rig.drive(pacer.waitForTick()));
    const double onTime = rig.platform.lessonNow();
    // Drawing took half a tick: the next tick comes on schedule, half a tick later.
    spend(rig, tick / 2);
    ASSERT_TRUE(rig.drive(pacer.waitForTick()));
    EXPECT_NEAR(rig.platform.lessonNow(), onTime + tick, 1e-9);
    // A one-second wait: the pass goes at once, and the next ones a tick apart
    // again instead of racing through the missed ticks.
    spend(rig, 1.0);
    const double late = rig.platform.lessonNow();
    ASSERT_TRUE(rig.drive(pacer.waitForTick()));
    EXPECT_DOUBLE_EQ(rig.platform.lessonNow(), late);
    ASSERT_TRUE(rig.drive(pacer.waitForTick()));
    EXPECT_NEAR(rig.platform.lessonNow(), late + tick, 1e-9);
    ASSERT_TRUE(rig.drive(pacer.waitForTick()));
    EXPECT_NEAR(rig.platform.lessonNow(), late + 2 * tick, 1e-9);
}

TEST(Pacer, KeysArrivingDuringTheWaitStayQueuedForThePoll) {
    DemonstrationRig rig;
    Pacer pacer(rig.context);
    ASSERT_TRUE(rig.drive(pacer.waitForTick()));
    rig.platform.after(tick / 3).type(keys::up);
    ASSERT_TRUE(rig.drive(pacer.waitForTick()));
    EXPECT_NEAR(rig.platform.lessonNow(), tick, 1e-9);  // the key did not cut the wait short
    EXPECT_EQ(rig.context.pollKey(), keys::up);
}

TEST(Pacer, AWholeRunGoesAtTheFixedPace) {
    DemoRunRig rig;
    for (int n = 0; n < 600; ++n) ASSERT_TRUE(rig.step());
    // 600 passes, no automatic shot yet: ten seconds.
    EXPECT_NEAR(rig.platform.lessonNow(), 599 * tick, 1e-6);
}

}  // namespace
}  // namespace mishen::test
