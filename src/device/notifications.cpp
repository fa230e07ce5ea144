/*
 * Passes a scene's notifications on to the notification service, filling in a default channel for
 * those that name none.
 */
#include "device/notifications.h"

namespace device {

COMPONENT(NotificationScheduler, engine::Component);

void NotificationScheduler::initialize(const engine::List<NotificationChannel>& channels) {
    for (const NotificationChannel& channel : channels) notifications().registerChannel(channel);
    // Set last, so a registration that throws leaves the default channel as it was.
    defaultChannelId = channels.front().id;
}

int NotificationScheduler::schedule(Notification notification) {
    if (!isInitialized()) engine::throwError("The notification scheduler has not been initialized");
    if (notification.channelId.empty()) notification.channelId = *defaultChannelId;
    return notifications().schedule(std::move(notification));
}

}  // namespace device
