/*
 * Launches the notification manager again and again at chosen hours and checks which reminders are
 * then pending. Settings survive a launch and are read as it starts, so a test changes them before
 * calling launch. The counters kept there decide which message comes next.
 */
#include "device/simulation.h"
#include "engine/localization/localization.h"
#include "engine/storage/settings.h"
#include "services/notifications/contextual_notification.h"
#include "services/notifications/notification_manager.h"
#include "support/game_test.h"

namespace quellor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Switches notifications on before the first launch, since the flags take their values from the
// settings.
class RemindersTest : public GameTest {
protected:
    RemindersTest() { settings().setInt(FeatureFlags::AB_NOTIFICATIONS, 1); }

    /// Starts the manager afresh, so many hours after the test's first launch.
    void launch(int hours) {
        relaunch();
        // The hours count from a fixed start and do not add up: launch(20) followed by launch(41)
        // is an absence of 21 hours.
        device::advanceClock(std::chrono::hours(hours));
        spawn("components: [FeatureFlags]");
        spawn("components: [NotificationScheduler, NotificationManager: {manager: .}]");
        step(2);
    }
    /// Each one's text, and its hours from now.
    static std::vector<std::pair<std::string, int>> scheduled() {
        std::vector<std::pair<std::string, int>> found;
        for (const device::Notification& one : device::notifications().scheduled())
            found.emplace_back(one.body, (one.deliveryTime - device::clock().localNow()) / std::chrono::hours(1));
        return found;
    }
};

TEST_F(RemindersTest, EachLaunchReplacesTheReminderWithTheNextUntilTheyRunOut) {
    launch(0);
    EXPECT_THAT(scheduled(), ElementsAre(Pair("Come get your gift 🎁", 24)));
    EXPECT_THAT(device::calls("publisher.designEvent"), ElementsAre("publisher.designEvent Notification Send"));
    settings().setInt(FeatureFlags::AB_NOTIFICATIONS_DAYS, 3);
    launch(1);
    EXPECT_THAT(scheduled(), ElementsAre(Pair("Let's move 😘", 72)));
    settings().setInt(NotificationManager::CONFIG_NUMBER_OF_ISSUED_NOTIFS, 11);
    // The one hour gap does not matter here. The stored count alone says that no message is left.
    launch(2);
    EXPECT_THAT(scheduled(), IsEmpty());
}

TEST_F(RemindersTest, WithTheDelaySwitchOnlyALongAbsenceCounts) {
    settings().setInt(FeatureFlags::AB_REQUIRE_DELAY_FOR_NOTIFS, 1);
    // Twenty hours away repeats the first message, and the 21 hours after that bring the second.
    for (const auto& [hour, message] : {std::pair(0, 0), {20, 0}, {41, 1}}) {
        launch(hour);
        EXPECT_THAT(scheduled(), ElementsAre(Pair(NotificationManager::notificationMessages.at(message), 24))) << hour;
    }
}

TEST_F(RemindersTest, AnotherLanguageOrFourSeasonalAttemptsStopThem) {
    launch(0);
    localization().selectLocale("es");
    launch(1);
    EXPECT_THAT(scheduled(), IsEmpty());
    // The language turns the whole feature off, and the reminder from the first launch is gone
    // too.
    EXPECT_FALSE(flags().notifications);

    localization().selectLocale("en");
    settings().setInt("qxIosAttemptCount", 4);
    launch(2);
    // After four attempts the manager does not even stay in place.
    EXPECT_FALSE(NotificationManager::Instance);
}

TEST_F(RemindersTest, ContextualOnesFollowEachOtherAndTurnNamesIntoEmoji) {
    settings().setInt(FeatureFlags::AB_CONTEXTUAL_NOTIFS, 1);
    settings().setInt(FeatureFlags::AB_DOUBLE_NOTIFICATION, 1);
    launch(0);
    // In the contextual mode a launch schedules nothing by itself.
    EXPECT_THAT(scheduled(), IsEmpty());
    const auto withEmoji = [&](const char* text) {
        const auto reminder = spawn<ContextualNotification>("components: [ContextualNotification]");
        reminder->text = text;
        return reminder->getTextWithEmojis();
    };
    // The errors have to be announced before the text is converted. A name runs to the next space
    // or #, so "dog!" includes its mark, and the # at the end has an empty name.
    expectError("Object [ContextualNotification]: ERROR! Smiley not found! dog! Notification: Walk #dog! now #");
    expectError("Object [ContextualNotification]: ERROR! Smiley not found!  Notification");
    NotificationManager::Instance->issueContextualNotification(withEmoji("#sleep#bed Up for #pizza"),
                                                               withEmoji("Walk #dog! now #"));
    // Unknown names are dropped while the spaces around them stay, hence the two spaces after
    // Walk. The second reminder follows a day after the first.
    EXPECT_THAT(scheduled(), ElementsAre(Pair("😴🛏 Up for 🍕", 24), Pair("Walk  now ", 48)));
}

}  // namespace
}  // namespace quellor
