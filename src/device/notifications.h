#pragma once

#include "device/clock.h"
#include "engine/engine.h"

namespace device {

struct NotificationChannel {
    enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
    bool showsBadge = true;
    bool bypassesDoNotDisturb = false;
    bool lights = false;
    bool vibration = false;
};

struct Notification {
    std::string title;
    std::string body;
    int badge = 0;
    LocalTime deliveryTime;
    std::string channelId;
    int id = 0;  ///< Given by `schedule`.
};

/// A canceled or dismissed notification is unknown.
enum class NotificationStatus { Unknown, Scheduled, Delivered };

/// The system's local notifications. Channels, ids and schedules outlast the run.
class Notifications : public engine::Service {
public:
    /// One fell due while the game was running.
    engine::Event<const Notification&> received;

    /// Replaces a channel of the same id.
    virtual void registerChannel(const NotificationChannel& channel) = 0;
    /// Answers its id, 1 or more. Throws when its channel was never registered.
    virtual int schedule(Notification notification) = 0;
    virtual NotificationStatus status(int id) const = 0;
    /// Those not yet delivered, oldest first.
    virtual engine::List<Notification> scheduled() const = 0;
    /// Whether scheduled or delivered.
    virtual void cancel(int id) = 0;
    virtual void cancelAllScheduled() = 0;
    virtual void dismissAllDelivered() = 0;
    /// The delivered one that the player tapped to open the game.
    virtual std::optional<Notification> openingNotification() const = 0;
};

Notifications& notifications();

/// Stands in a scene for the notification service, with a default channel. For the rest, use `notifications()`.
class NotificationScheduler : public engine::Component {
public:
    bool isInitialized() const { return defaultChannelId.has_value(); }
    /// Registers the channels; the first is the default. Throws when there is none.
    void initialize(const engine::List<NotificationChannel>& channels);
    /// One that names no channel goes to the default.
    int schedule(Notification notification);

private:
    std::optional<std::string> defaultChannelId;
};

}  // namespace device
