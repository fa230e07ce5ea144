/*
 * Decides at launch whether a returning player is greeted and sent to a seasonal level, then looks
 * after the reminder. The hours of absence are measured first, since both halves depend on them.
 * The greeting and the level come at once, while a routine settles the last reminder about ten
 * seconds later and may schedule the next. What has been shown, played, scheduled and counted
 * lives in the settings, so it carries over from one launch to the next.
 */
#include "screens/meta/seasons/seasonal_reward_model.h"

#include "device/notifications.h"
#include "device/publisher.h"
#include "game/catalogue/level_definition.h"
#include "game/flow/game_manager.h"
#include "game/switches/feature_flags.h"
#include "game/util/persistence_utils.h"
#include "game/util/time_utils.h"
#include "screens/meta/packs/challenges_level_pack_manager.h"
#include "screens/meta/seasons/seasonal_components.h"

namespace quellor {
namespace {

constexpr auto CHANNEL_ID = "quellor_notif";
constexpr auto PACK_NAME = "Chri";
constexpr int LONGEST_ABSENCE_WITHOUT_GREETING = 5;
constexpr int LAST_LEVEL_INDEX_WITHOUT_SEASONAL_LEVEL = 18;
constexpr int ABSENCE_THAT_COUNTS_AS_ISSUED = 20;
constexpr int HOURS_PER_MESSAGE = 24;
constexpr float EVALUATION_DELAY_SECONDS = 10;

void saveNow(const std::string& key, int value) {
    settings().setInt(key, value);
    settings().flush();
}

void track(const std::string& event) {
    logInfo("Sending Kelvane.TrackDesignEvent(Notification, {})", event);
    device::publisher().designEvent("Notification", event);
}

Routine doWaitOneFrame() {
    co_await nextFrame();
}

}  // namespace

DATA_ASSET(SeasonalRewardModel, DataAsset,
           FIELDS(modalPrefab, season, welcomeBackPersistenceKey, seasonalLevelDefinition, notificationMessages));

bool SeasonalRewardModel::interceptInitialization() {
    if (!flags().welcomeBack) return false;
    // Measuring also overwrites the stored hour, so a second call within the same hour would give
    // 0. The result is kept in a field for the routine that runs later.
    hoursSinceLastLaunch = getAndUpdateHoursSinceLastLaunch();
    // The order matters, because the last call shows the modal and uses up the greeting. Outside
    // the season, or after 5 hours or less, it is not reached; 6 hours are enough.
    const bool intercepted = SeasonalUtils::isWithinSeason(season) &&
                             hoursSinceLastLaunch > LONGEST_ABSENCE_WITHOUT_GREETING && tryShowWelcomeBackModal();
    GameManager::Instance->start(doEvaluateSeasonalNotification());
    return intercepted;
}

int SeasonalRewardModel::getAndUpdateHoursSinceLastLaunch() {
    const int now = static_cast<int>(TimeUtils::getEpochHours());
    // On the first launch the current hour is the default, so the absence is 0 and no greeting
    // follows.
    const int last = settings().getInt(CONFIG_LAST_OPEN_MILLIS, now);
    settings().setInt(CONFIG_LAST_OPEN_MILLIS, now);
    return now - last;
}

bool SeasonalRewardModel::tryShowWelcomeBackModal() {
    if (wasWelcomeBackShown()) return false;
    // Recorded before the modal exists, so quitting while it is open does not bring it back at the
    // next launch.
    handleWelcomeBackShown();
    instantiate(modalPrefab);
    // False here does not mean that no modal was shown: it stays up over the usual first level. At
    // level index 18 that is the outcome, and from 19 on the seasonal level loads.
    if (wasLevelPlayed() || GameManager::Instance->levelIndex <= LAST_LEVEL_INDEX_WITHOUT_SEASONAL_LEVEL) return false;
    loadSeasonalLevel();
    return true;
}

void SeasonalRewardModel::loadSeasonalLevel() {
    // The level counts as played once it starts to load, finished or not. Unlike the key of the
    // greeting, this one is a constant, so all models share it.
    saveNow(CONFIG_SEASONAL_LEVEL_PLAYED, 1);
    const Ref<LevelDefinition> entry =
        instantiate(seasonalLevelDefinition, Vec3(), Quat(), ChallengesLevelPackManager::Instance->transform());
    // Passing the entry plays the seasonal level. Restarting goes through here again, while
    // completion passes no entry.
    const auto play = [entry] { GameManager::Instance->transitionToNextLevel(true, true, entry); };
    const auto stamp = [entry, play](const Ref<Level>& level) {
        level->isSpecialLevel = true;
        level->specialLevelPackName = PACK_NAME;
        // The level borrows the current index of the main line instead of having one of its own.
        level->levelIndex = entry->levelIndex = GameManager::Instance->levelIndex;
        level->willInterceptRestart = {entry, play};
        level->willInterceptCompletion = {entry, [] { GameManager::Instance->transitionToNextLevel(true, true); }};
    };
    // Must be in place before the transition starts, or the level would load without its stamp.
    entry->levelCustomizationFunc = {entry, stamp};
    play();
}

bool SeasonalRewardModel::wasLevelPlayed() const {
    return PersistenceUtils::getBool(CONFIG_SEASONAL_LEVEL_PLAYED, false);
}

bool SeasonalRewardModel::wasWelcomeBackShown() const {
    return PersistenceUtils::getBool(welcomeBackPersistenceKey, false);
}

void SeasonalRewardModel::handleWelcomeBackShown() {
    saveNow(welcomeBackPersistenceKey, 1);
}

Routine SeasonalRewardModel::doEvaluateSeasonalNotification() {
    co_await nextFrame();
    co_await seconds(EVALUATION_DELAY_SECONDS);
    // The old reminder is settled first: its outcome decides which message comes next, and
    // scheduling overwrites its stored id.
    clearNotification(hoursSinceLastLaunch);
    if (!flags().notifications && localization().selectedLocale().code == "en") issueNotification(hoursSinceLastLaunch);
}

void SeasonalRewardModel::issueNotification(int) {
    if (!PersistenceUtils::getBool(CONFIG_NOTIFICATION_INITIALIZED, false)) {
        PersistenceUtils::setBool(CONFIG_NOTIFICATION_INITIALIZED, true);
        device::notifications().registerChannel({CHANNEL_ID, "Quellor Channel", "Quellor notifications"});
    }
    // The count doubles as the index of the next message. With five messages, nothing more is
    // scheduled once it reaches 5.
    const int issued = getIssuedNotificationCount();
    if (issued < notificationMessages.count()) issueNotification(notificationMessages[issued]);
}

void SeasonalRewardModel::issueNotification(const std::string& message) {
    // Each message waits a day longer than the one before: 24 hours with none issued, 72 with two.
    scheduledDelayBeforeNotification = HOURS_PER_MESSAGE * (getIssuedNotificationCount() + 1);
    // Counted in minutes, so 24 becomes 1440 minutes, or just 24 while the delay is emulated.
    const std::chrono::minutes delay(scheduledDelayBeforeNotification * (flags().emulateDelaySinceLaunch ? 1 : 60));
    const int id = device::notifications().schedule({.title = "Quellor",
                                                     .body = message,
                                                     .badge = 1,
                                                     .deliveryTime = device::clock().localNow() + delay,
                                                     .channelId = CHANNEL_ID});
    settings().setInt(CONFIG_NOTIFICATION_ID, id);
    saveNow(CONFIG_ATTEMP_COUNT, getAttemptCount() + 1);
    device::publisher().designEvent("Notification", "Send");
}

int SeasonalRewardModel::clearNotification(int hoursAway) {
    // The cancelling comes first so that it runs whatever the absence. Returning after 21 hours
    // cancels a reminder due at 24, yet still counts it, so the second message follows with a
    // delay of 48 hours.
    if (cancelPendingNotification() || hoursAway >= ABSENCE_THAT_COUNTS_AS_ISSUED) {
        saveNow(CONFIG_ISSUED_NOTIFICATION_COUNT, getIssuedNotificationCount() + 1);
        if (!flags().notifications) track("Impression");
    }
    return getIssuedNotificationCount();
}

bool SeasonalRewardModel::cancelPendingNotification() {
    const int id = getCurrentNotificationId();
    if (id < 0) return false;
    // The id -1 stands for no pending reminder, so a repeated call stops at the check above and
    // cannot count the same one twice.
    saveNow(CONFIG_NOTIFICATION_ID, -1);
    // Asked before the cancel, so that the answer tells how the reminder stood when the player
    // came back.
    const bool delivered = device::notifications().status(id) == device::NotificationStatus::Delivered;
    if (delivered) track("Click");
    device::notifications().cancel(id);
    return delivered;
}

Routine SeasonalRewardModel::doClearNotification(int hoursAway) {
    co_await nextFrame();
    clearNotification(hoursAway);
}

int SeasonalRewardModel::getIssuedNotificationCount() const {
    return settings().getInt(CONFIG_ISSUED_NOTIFICATION_COUNT, 0);
}

int SeasonalRewardModel::getCurrentNotificationId() const {
    return settings().getInt(CONFIG_NOTIFICATION_ID, -1);
}

int SeasonalRewardModel::getAttemptCount() {
    return settings().getInt(CONFIG_ATTEMP_COUNT, 0);
}

// Ignores the delay and merely lets a frame pass.
void SeasonalRewardModel::requestAuthorization(float) {
    GameManager::Instance->start(doWaitOneFrame());
}

}  // namespace quellor
