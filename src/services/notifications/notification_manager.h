#pragma once

#include "device/notifications.h"
#include "game/prelude.h"

namespace quellor {

/// Schedules the reminders that bring a player back. When they are off it destroys its object, so test `Instance`.
class NotificationManager : public Component {
public:
    static inline Ref<NotificationManager> Instance;
    /// Holds whole hours, whatever its name says.
    static constexpr auto CONFIG_LAST_OPEN_MILLIS = "qxAppLastOpenedNotifMgr";
    static constexpr auto CONFIG_NUMBER_OF_ISSUED_NOTIFS = "qxAppNumberOfIssuedNotifsMgrCount";
    static const std::array<const char*, 11> notificationMessages;

    Ref<device::NotificationScheduler> manager;
    std::string notificationChannelId = "game_channel0";
    std::string notificationChannelName = "Default Game Channel";
    std::string notificationChannelDescription = "Generic notification";
    int hoursSinceLastLaunch = 0;
    int numberOfIssuedNotifs = 0;    ///< Counted launches, and so the index of the next message.
    std::string issuedNotification;  ///< The text that was scheduled last.
    bool initialized = false;

    /// Replaces the scheduled reminder. The second text, which may be empty, follows a day after the first.
    void issueContextualNotification(const std::string& notificationText, const std::string& secondaryNotificationText);
    void cancelAllNotifications();
    /// Whether the player stayed away long enough for a reminder that many days ahead.
    bool didDeliverNotification(int days) const { return days < 1 || hoursSinceLastLaunch > 24 * days - 4; }
    void handleNotificationExpired() { scheduleReminder(); }

    int getAndUpdateHoursSinceLastLaunch();
    int getNumberOfIssuedNotifcations() const;
    void incrementNumberOfIssuedNotifications();

    // No permission is needed on the phones that the game runs on.
    void requestAuthorization(float delay);
    static bool isAuthorizationGranted() { return true; }
    static bool wasAuthorizationRejected() { return false; }
    static void setAuthorizationGranted(bool) {}

protected:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void OnPause(bool paused) override;

private:
    static constexpr auto _notificationEvent = "Notification";
    static constexpr auto _clickEvent = "Click";
    static constexpr auto _sendEvent = "Send";
    static constexpr auto _impressionEvent = "Impression";

    void initialize();
    void countLaunch();
    void registerChannel();
    void reportOpeningNotification();
    void scheduleReminder();
    void issue(const std::string& text, int days);
    void schedule(const std::string& text, std::chrono::seconds delay);
};

}  // namespace quellor
