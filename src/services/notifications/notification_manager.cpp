/*
 * Schedules reminders that bring the player back, and reports when they are sent, received and
 * tapped. At start it either sets itself up or destroys its object. Set-up measures the time since
 * the last launch, counts the launch, registers the channel and schedules a stock message picked
 * by that count. With contextual reminders on, the stock message is left out and
 * issueContextualNotification supplies the text instead. Both ways first cancel what was scheduled
 * before.
 */
#include "services/notifications/notification_manager.h"

#include "device/publisher.h"
#include "engine/storage/settings.h"
#include "game/flow/game_manager.h"
#include "game/switches/feature_flags.h"
#include "game/util/time_utils.h"
#include "screens/meta/seasons/seasonal_reward_model.h"
#include "services/localization/localization_manager.h"

namespace quellor {
namespace {

/// Once the seasonal reminders have tried this often, the player is left in peace.
constexpr int MAX_SEASONAL_ATTEMPTS = 4;
constexpr int HOURS_FOR_A_COUNTED_LAUNCH = 20;

int daysAhead() {
    // At least a day, even if the flag is 0 or negative.
    return std::max(1, flags().notificationDays);
}

/// Cancels what is scheduled, and answers whether the player's language allows anything in its place.
bool clearForNewReminder() {
    // Cancels before looking at the language, so that a player who has left English also loses the
    // reminders already scheduled.
    device::notifications().cancelAllScheduled();
    if (LocalizationManager::isEnglishSelected()) return true;
    // Makes later calls return early at their own check of this flag.
    flags().notifications = false;
    return false;
}

Routine doRequestAuthorization() {
    co_await nextFrame();
}

}  // namespace

COMPONENT(NotificationManager, Component,
          FIELDS(manager, notificationChannelId, notificationChannelName, notificationChannelDescription),
          ACTIONS(cancelAllNotifications));

// Picked by the launch count, so inserting a message in the middle shifts what existing players
// get next.
const std::array<const char*, 11> NotificationManager::notificationMessages = {
    "Come get your gift 🎁",
    "Let's move 😘",
    "Feeling bored? 👀 Come play and quellor around 🕺",
    "Make me move 🥰",
    "Let's move 👀 Come play and stretch those limbs 🦵",
    "Your love story awaits ❤️",
    "Come quellor ❤️",
    "Make them kiss 😘",
    "Continue the love story ❤️",
    "👀 Your favorite couple can't wait to move️ 🕺🦵",
    "❤️ Make 'em move 🥰"};

void NotificationManager::OnStart() {
    if (flags().notifications && SeasonalRewardModel::getAttemptCount() < MAX_SEASONAL_ATTEMPTS) {
        initialize();
    } else {
        destroy(object());
    }
}

void NotificationManager::OnPause(bool paused) {
    if (paused) return;
    // Does nothing once the manager is initialized, so repeated resumes are harmless.
    registerChannel();
    reportOpeningNotification();
}

// The order matters: the count depends on the measured hours, and the reminder depends on both the
// count and the channel.
void NotificationManager::initialize() {
    initialized = true;
    hoursSinceLastLaunch = getAndUpdateHoursSinceLastLaunch();
    countLaunch();
    registerChannel();
    reportOpeningNotification();
    scheduleReminder();
}

// Stores whole hours, whatever the key says. A first launch finds no stamp and yields 0. Each
// launch renews the stamp, so two gaps of 15 hours are not added up to 30.
int NotificationManager::getAndUpdateHoursSinceLastLaunch() {
    const auto now = static_cast<int>(TimeUtils::getEpochHours());
    const int lastLaunch = settings().getInt(CONFIG_LAST_OPEN_MILLIS, now);
    settings().setInt(CONFIG_LAST_OPEN_MILLIS, now);
    return now - lastLaunch;
}

int NotificationManager::getNumberOfIssuedNotifcations() const {
    return settings().getInt(CONFIG_NUMBER_OF_ISSUED_NOTIFS);
}

void NotificationManager::incrementNumberOfIssuedNotifications() {
    // Builds on the field, not on the stored number, so countLaunch must have read it first. The
    // field itself stays unchanged.
    settings().setInt(CONFIG_NUMBER_OF_ISSUED_NOTIFS, numberOfIssuedNotifs + 1);
}

// Without the delay rule every launch counts, and the field keeps the number from before it: 0, 1,
// 2. With the rule, only a launch after more than 20 hours counts. The field is then read again,
// so the first launch uses message 0, a quick relaunch uses 0 again, and the next counted one uses
// 1.
void NotificationManager::countLaunch() {
    numberOfIssuedNotifs = getNumberOfIssuedNotifcations();
    if (!flags().requireDelayForNotifs) {
        incrementNumberOfIssuedNotifications();
    } else if (hoursSinceLastLaunch > HOURS_FOR_A_COUNTED_LAUNCH || flags().emulateDelaySinceLaunch) {
        incrementNumberOfIssuedNotifications();
        numberOfIssuedNotifs = getNumberOfIssuedNotifcations();
    }
}

void NotificationManager::registerChannel() {
    // Also keeps the listener below from being added twice, which would double the impressions.
    if (manager->isInitialized()) return;
    manager->initialize({{notificationChannelId, notificationChannelName, notificationChannelDescription}});
    device::notifications().received.add(this, [](const device::Notification&) {
        device::publisher().designEvent(_notificationEvent, _impressionEvent);
    });
}

void NotificationManager::reportOpeningNotification() {
    // Read before the delivered notifications are dismissed, so the clearing can't affect the
    // answer.
    const bool openedByTap = device::notifications().openingNotification().has_value();
    device::notifications().dismissAllDelivered();
    if (openedByTap) device::publisher().designEvent(_notificationEvent, _clickEvent);
}

void NotificationManager::scheduleReminder() {
    // Clearing comes last in the condition, so with contextual reminders on, earlier ones stay
    // until a new text replaces them.
    if (!FeatureFlags::Instance || flags().contextualNotifs || !clearForNewReminder()) return;
    // By now the old reminder is cancelled, so after the last message the player gets none.
    if (numberOfIssuedNotifs >= std::ssize(notificationMessages)) return;
    // For testing, a day shrinks to a minute: 3 days become 3 minutes.
    const std::chrono::seconds day = std::chrono::minutes(flags().emulateDelaySinceLaunch ? 1 : 24 * 60);
    schedule(notificationMessages.at(numberOfIssuedNotifs), daysAhead() * day);
}

void NotificationManager::issueContextualNotification(const std::string& notificationText,
                                                      const std::string& secondaryNotificationText) {
    // An empty text returns before the clearing and leaves the present schedule alone.
    if (!flags().notifications || notificationText.empty() || !initialized || !clearForNewReminder()) return;
    issue(notificationText, daysAhead());
    if (!secondaryNotificationText.empty() && flags().doubleNotification)
        issue(secondaryNotificationText, daysAhead() + 1);
}

void NotificationManager::issue(const std::string& text, int days) {
    // Adds a quick copy, after 15 seconds for 3 days, besides the real one.
    if (flags().emulateDelaySinceLaunch) schedule(text, std::chrono::seconds(5 * days));
    schedule(text, std::chrono::days(days));
}

void NotificationManager::schedule(const std::string& text, std::chrono::seconds delay) {
    // Holds the latest text only, so a secondary reminder replaces the first here.
    issuedNotification = text;
    device::Notification notification;
    notification.title = "Quellor";
    notification.body = text;
    notification.badge = 1;
    notification.deliveryTime = device::clock().localNow() + delay;
    manager->schedule(notification);
    // Counts the scheduling, not the delivery, so reminders cancelled later are included.
    device::publisher().designEvent(_notificationEvent, _sendEvent);
}

void NotificationManager::cancelAllNotifications() {
    if (flags().notifications && initialized) device::notifications().cancelAllScheduled();
}

void NotificationManager::requestAuthorization(float) {
    GameManager::Instance->start(doRequestAuthorization());
}

}  // namespace quellor
