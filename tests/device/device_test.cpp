/*
 * Drives the simulated device through configure, which takes YAML settings, and reads back what
 * the services report: remote values, recorded calls, the clock and notifications. Tests that need
 * a second run go through relaunchAt, which restarts, reopens the same save folder and sets the
 * time, so that what the first run stored is found again.
 */
#include "device/device.h"

#include "device/simulation.h"
#include "engine/storage/settings.h"
#include "support/scene_test.h"

namespace device {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class DeviceTest : public SceneTest {
protected:
    void relaunchAt(const std::string& time) {
        restart();
        settings().open(scratchFolder() / "save");
        configure("{clock: {utc: " + time + "}, notifications: {openedByTap: true}}");
    }

    static int scheduleIn(std::chrono::hours delay, std::string body) {
        return notifications().schedule(
            {.body = body, .deliveryTime = clock().localNow() + delay, .channelId = "news"});
    }
};

TEST_F(DeviceTest, ConfiguringChangesOnlyWhatItNames) {
    EXPECT_EQ(publisher().configValue("Outline", -1), -1);
    configure("{publisher: {values: {Outline: 2}}, analytics: {values: {OutlineGA: '03'}}}");
    EXPECT_EQ(publisher().configValue("Outline", -1), 2);
    EXPECT_EQ(analytics().remoteText("OutlineGA"), "03");
    EXPECT_TRUE(publisher().isAdvertisingTrackingEnabled());

    configure("{publisher: {ready: false}, platform: Ios}");
    // Outline was set to 2 above, but a publisher that is not ready gives the fallback. Analytics,
    // which this call does not name, stays ready.
    EXPECT_EQ(publisher().configValue("Outline", -1), -1);
    EXPECT_EQ(haptics().sdkLevel(), -1);
    EXPECT_TRUE(analytics().isRemoteConfigReady());
}

TEST_F(DeviceTest, FaultySettingsChangeNothing) {
    for (const char* fault : {"ads: {rewarded: Maybe}", "colour: red", "clock: {utc: 2025-02-30}", "sdkLevel: new"}) {
        EXPECT_THAT([&] { configure(formatText("reachability: NotReachable\n{}", fault)); },
                    testing::ThrowsMessage<Error>(HasSubstr(":2")));
        EXPECT_TRUE(phone().isOnline());
    }
}

TEST_F(DeviceTest, CallsAreRecordedInOrderUnlessMadeToFail) {
    analytics().errorEvent(Severity::Warning, "Level Skipped 3");
    social().appEvent("LevelExcessFail", {{"Index", 3}, {"Fails", 5}});
    configure("failing: [analytics.]");
    EXPECT_THROW(analytics().designEvent("PackStart"), Error);
    publisher().levelStarted(4);
    // Fails comes before Index because parameters are listed by name, and the PackStart call that
    // threw is not recorded.
    EXPECT_THAT(calls(), ElementsAre("analytics.errorEvent Warning Level Skipped 3",
                                     "social.appEvent LevelExcessFail Fails=5 Index=3", "publisher.levelStarted 4"));
    EXPECT_THAT(calls("pub"), ElementsAre("publisher.levelStarted 4"));
}

TEST_F(DeviceTest, TheClockStandsWhereItIsPutInItsZone) {
    useSystemClock();
    configure("clock: {utc: 2025-10-31 23:59:00, zoneMinutes: -90}");
    // 23:59 plus a minute is midnight of 1 November in UTC; 90 minutes less is 22:30 on 31 October
    // in local time.
    advanceClock(1min);
    const std::chrono::year_month_day day = 2025y / 11 / 1;
    EXPECT_TRUE(clock().utcNow() == std::chrono::sys_days(day));
    EXPECT_TRUE(clock().localNow() == std::chrono::local_days(day) - 90min);
}

TEST_F(DeviceTest, NotificationsOutlastTheRunAndFallDue) {
    relaunchAt("2025-03-01");
    EXPECT_THROW(scheduleIn(1h, "No channel"), Error);
    notifications().registerChannel({.id = "news"});
    // These fall due on 2 and 4 March, so that the relaunch on 3 March lies between them. The
    // bodies hold what YAML could misread, such as null, a colon and a hash, and must come back
    // unchanged.
    const int early = scheduleIn(24h, "null");
    const int late = scheduleIn(72h, "❤️ Make 'em move: #1\n");

    relaunchAt("2025-03-03");
    std::vector<std::string> received;
    notifications().received.addUnowned([&](const Notification& due) { received.push_back(due.body); });
    EXPECT_EQ(notifications().status(early), NotificationStatus::Delivered);
    EXPECT_EQ(notifications().status(late), NotificationStatus::Scheduled);
    EXPECT_EQ(notifications().openingNotification().value().body, "null");
    notifications().dismissAllDelivered();
    EXPECT_FALSE(notifications().openingNotification());

    const int canceled = scheduleIn(1h, "Canceled");
    // Numbers go on from the earlier run, so a new one does not clash with a stored one.
    EXPECT_GT(canceled, late);
    notifications().cancel(canceled);
    // Brings the time to 4 March, when the late one falls due; the canceled one would have been
    // due before it.
    advanceClock(24h);
    step(3);
    EXPECT_THAT(received, ElementsAre("❤️ Make 'em move: #1\n"));
}

}  // namespace
}  // namespace device
