/*
 * Keeps a tray of scheduled and delivered notifications in the settings, so that it outlasts the
 * run, and delivers each item once the local clock reaches its time. The tray is loaded and
 * brought up to date on construction; after that the Device phase looks for due items and raises
 * received for them through callBackLater. Each change to the tray is written back at once as YAML
 * under one settings key. Delivered items stay in the tray until they are canceled or dismissed,
 * which is how status and openingNotification can still find them.
 */
#include "device/desktop/profile.h"
#include "device/desktop/switchboard.h"
#include "device/notifications.h"
#include "engine/storage/settings.h"

namespace device {
namespace {

using namespace engine;

constexpr const char* TRAY_KEY = "deviceNotifications";

struct TrayItem {
    int id = 0;
    std::string channelId;
    std::string title;
    std::string body;
    int badge = 0;
    int64_t localMilliseconds = 0;
    bool delivered = false;

    LocalTime deliveryTime() const { return LocalTime(std::chrono::milliseconds(localMilliseconds)); }
    // The values follow the order of Notification's fields, so reordering that struct means
    // changing this line too.
    Notification notification() const { return {title, body, badge, deliveryTime(), channelId, id}; }
};

/// What the system would keep for the game between its runs.
struct Tray {
    // Saved with the items and never lowered by a removal, so the id of a canceled notification is
    // not given out again, even in a later run.
    int lastId = 0;
    List<std::string> channelIds;
    List<TrayItem> items;
};

// Reading may fail halfway, so the catch returns a new empty tray instead of the partly filled
// one. Ids then start again from 1.
Tray loadTray() {
    Tray tray;
    try {
        readValue(tray, parseYaml(settings().getString(TRAY_KEY), TRAY_KEY));
    } catch (const Error& error) {
        logError("The saved notifications are damaged, and were dropped: {}", error.what());
        return {};
    }
    return tray;
}

class DesktopNotifications : public Notifications {
public:
    /// What fell due between runs was delivered without the game hearing of it.
    DesktopNotifications() : tray(loadTray()) { deliverDue(); }

    void registerChannel(const NotificationChannel& channel) override {
        record("notifications.registerChannel", channel.id, channel.name);
        // Only the id is kept, and once: registering it again adds no second entry.
        if (!tray.channelIds.contains(channel.id)) tray.channelIds.push_back(channel.id);
        save();
    }

    int schedule(Notification notification) override {
        const auto& [title, body, badge, time, channelId, id] = notification;
        // The channel check and record can both throw, so they come before the tray is touched; a
        // refused call uses up no id.
        if (!tray.channelIds.contains(channelId)) throwError("There is no notification channel \"{}\"", channelId);
        record("notifications.schedule", channelId, body);
        // The id is raised before it is used: with lastId at 0 the first item gets 1, and the
        // return below answers the same number.
        tray.items.push_back({++tray.lastId, channelId, title, body, badge, time.time_since_epoch().count()});
        save();
        return tray.lastId;
    }

    NotificationStatus status(int id) const override {
        admit("notifications.status");
        const auto item = std::ranges::find(tray.items, id, &TrayItem::id);
        if (item == tray.items.end()) return NotificationStatus::Unknown;
        return item->delivered ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
    }

    List<Notification> scheduled() const override {
        List<Notification> found;
        for (const TrayItem& item : tray.items) {
            if (!item.delivered) found.push_back(item.notification());
        }
        return found;
    }

    void cancel(int id) override {
        record("notifications.cancel", id);
        removeWhere([id](const TrayItem& item) { return item.id == id; });
    }

    void cancelAllScheduled() override {
        record("notifications.cancelAllScheduled");
        removeWhere([](const TrayItem& item) { return !item.delivered; });
    }

    void dismissAllDelivered() override {
        record("notifications.dismissAllDelivered");
        removeWhere([](const TrayItem& item) { return item.delivered; });
    }

    std::optional<Notification> openingNotification() const override {
        admit("notifications.openingNotification");
        // Finds the first delivered item in the order of scheduling, which need not be the one
        // delivered last.
        const auto item = std::ranges::find(tray.items, true, &TrayItem::delivered);
        if (!profile().notifications.openedByTap || item == tray.items.end()) return {};
        return item->notification();
    }

    void OnPhase(Phase phase) override {
        if (phase != Phase::Device) return;
        // deliverDue has already marked and saved these items, so a listener of received that asks
        // for their status is told Delivered.
        for (const Notification& due : deliverDue()) callBackLater([this, due] { received(due); });
    }

private:
    std::vector<Notification> deliverDue() {
        std::vector<Notification> due;
        for (TrayItem& item : tray.items) {
            // An item due exactly now is delivered; only a strictly later time waits.
            if (item.delivered || item.deliveryTime() > clock().localNow()) continue;
            item.delivered = true;
            due.push_back(item.notification());
        }
        if (!due.empty()) save();
        return due;
    }

    void removeWhere(const std::function<bool(const TrayItem&)>& test) {
        // Nothing is written when no item matched, as when an unknown id is canceled.
        if (std::erase_if(tray.items, test) > 0) save();
    }

    void save() const { settings().setString(TRAY_KEY, emitYaml(writeValue(tray))); }

    Tray tray;
};

}  // namespace

RECORD(TrayItem, FIELDS(id, channelId, title, body, badge, localMilliseconds, delivered));
RECORD(Tray, FIELDS(lastId, channelIds, items));

Notifications& notifications() {
    return service<DesktopNotifications>();
}

}  // namespace device
