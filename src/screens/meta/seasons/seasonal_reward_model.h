#pragma once

#include "game/prelude.h"
#include "screens/meta/seasons/seasonal_utils.h"

namespace quellor {

class LevelDefinition;
class SeasonalRewardModal;

/// One season's welcome-back offer, with its special level, and the one reminder that brings the player back for it.
/// Its hours are minutes while the switch `emulateDelaySinceLaunch` is on.
class SeasonalRewardModel : public DataAsset {
public:
    static constexpr auto CONFIG_LAST_OPEN_MILLIS = "qxAppLastOpenedMillis";  ///< In hours, despite its name.
    static constexpr auto CONFIG_NOTIFICATION_ID = "qxNotificationId";
    static constexpr auto CONFIG_NOTIFICATION_INITIALIZED = "qxNotificationsInited";
    static constexpr auto CONFIG_ISSUED_NOTIFICATION_COUNT = "qxIssuedNotificationCount";
    static constexpr auto CONFIG_ATTEMP_COUNT = "qxIosAttemptCount";
    static constexpr auto CONFIG_SEASONAL_LEVEL_PLAYED = "qxSeasonalLevelPlayed";

    Ref<SeasonalRewardModal> modalPrefab;
    SeasonalUtils::Season season = SeasonalUtils::Season::Halloween;
    std::string welcomeBackPersistenceKey;  ///< The greeting shows once for each key.
    Ref<LevelDefinition> seasonalLevelDefinition;
    List<std::string> notificationMessages{"I can't move 😞 Let's move together 😘",
                                           "Feeling bored? 👀 Come play and quellor around 🕺", "Make me move 🥰",
                                           "Let's move 👀 Come play and stretch those limbs 🦵", "Quellor ❤️"};
    int hoursSinceLastLaunch = 0;
    int scheduledDelayBeforeNotification = 0;  ///< In hours.

    /// Asked before the first level loads. True when it has begun to load the seasonal level instead.
    bool interceptInitialization();
    int getAndUpdateHoursSinceLastLaunch();
    /// True when it goes on to load the seasonal level.
    bool tryShowWelcomeBackModal();
    void loadSeasonalLevel();
    bool wasLevelPlayed() const;
    bool wasWelcomeBackShown() const;
    void handleWelcomeBackShown();

    Routine doEvaluateSeasonalNotification();
    /// Schedules the next message, while one is left.
    void issueNotification(int hoursAway);
    void issueNotification(const std::string& message);
    /// Cancels the pending one, and answers how many count as issued: those delivered, or outlasted by an absence.
    int clearNotification(int hoursAway);
    Routine doClearNotification(int hoursAway);
    int getIssuedNotificationCount() const;
    int getCurrentNotificationId() const;
    static int getAttemptCount();

    // This platform asks for no permission.
    void requestAuthorization(float delay);
    static bool isAuthorizationGranted() { return true; }
    static void setAuthorizationGranted(bool) {}

private:
    /// Answers whether it had been delivered.
    bool cancelPendingNotification();
};

}  // namespace quellor
