/*
 * Sets the clock to 23:30 in UTC, already 00:30 on 2 January locally, so that the two ways of
 * telling the day disagree.
 */
#include "game/util/time_utils.h"

#include "device/simulation.h"
#include "game/switches/feature_flags.h"
#include "support/scene_test.h"

namespace quellor {
namespace {

using TimeUtilsTest = SceneTest;

TEST_F(TimeUtilsTest, EpochsCountInLocalTimeAndDaysBeginInUtc) {
    device::configure("clock: {utc: 2020-01-01 23:30:00, zoneMinutes: 60}");
    EXPECT_TRUE(TimeUtils::isBeforeDay(2020, 1, 2));
    EXPECT_FALSE(TimeUtils::isBeforeDay(2020, 1, 1));
    EXPECT_EQ(TimeUtils::getEpochSeconds(), 24.5 * 3600);

    // The 19 years from 2001 hold 4 leap days, 6939 days in all; 24.5 hours more make 166560.5
    // hours, or 9993630 minutes.
    constexpr double HOURS = (19 * 365 + 4) * 24 + 24.5;
    EXPECT_EQ(TimeUtils::getEpochHours(), HOURS);
    spawn<FeatureFlags>("components: [{FeatureFlags: {}}]")->emulateDelaySinceLaunch = true;
    EXPECT_EQ(TimeUtils::getEpochHours(), HOURS * 60);
    EXPECT_EQ(timesLogged("Elapsed minutes: 9993630"), 1);
}

}  // namespace
}  // namespace quellor
