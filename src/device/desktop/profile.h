#pragma once

#include "device/clock.h"
#include "device/phone.h"
#include "device/publisher.h"
#include "engine/engine.h"

namespace device {

/// Remote values by key. Reading a map replaces them all.
template <class T>
struct RemoteValues {
    std::map<std::string, T> byKey;

    // Returns a copy, so the result stays good after the map is read anew. A missing key gives the
    // fallback and is not added.
    T get(const std::string& key, const T& fallback) const {
        const auto found = byKey.find(key);
        return found == byKey.end() ? fallback : found->second;
    }
    void read(const engine::Node& node, const engine::Reader&) {
        // Without this, keys from an earlier configuration would survive: reading {B: 2} over {A:
        // 1} leaves only B.
        byKey.clear();
        // Indexing creates the entry first and readValue fills it in place; a key that comes twice
        // ends up read from its last entry.
        for (const engine::Node& entry : node.asMap()) engine::readValue(byKey[entry.key], entry);
    }
    engine::Node write(const engine::Writer&) const {
        engine::Node node = engine::Node::map();
        for (const auto& [key, value] : byKey) node.add(key, engine::writeValue(value));
        return node;
    }
};

/// Written "2025-10-31 23:59:00", or as the date alone.
struct DateTime {
    UtcTime time;

    void read(const engine::Node& node, const engine::Reader&);
    engine::Node write(const engine::Writer&) const;
};

enum class AdOutcome { Plays, NoFill, LoadFails, ShowFails, ClosedEarly, RewardsLate, NeverCloses };

/// The device that the desktop stands in for. content/device.yaml gives every field its value and its meaning.
struct Profile {
    // Each part is optional on its own, so an unset zone can be told from a configured zone of 0
    // minutes.
    struct ClockAnswers {
        std::optional<DateTime> utc;
        std::optional<int> zoneMinutes;
    };
    struct PublisherAnswers {
        bool ready;
        RemoteValues<int> values;
        PrivacyPolicy privacyPolicy;
        bool advertisingTracking;
        bool analyticsTracking;
        bool trackingAuthorizationRequired;
    };
    struct AnalyticsAnswers {
        bool ready;
        RemoteValues<std::string> values;
        std::string abTestingId;
        std::string abTestingVariantId;
    };
    struct SocialAnswers {
        bool ready;
    };
    struct AttributionAnswers {
        std::string installId;
    };
    struct AdAnswers {
        AdOutcome interstitial;
        AdOutcome rewarded;
        float interstitialSeconds;
        float rewardedSeconds;
    };
    struct AudioAdAnswers {
        bool ready;
        bool available;
        float seconds;
        std::string testKey;
        std::string productionKey;
    };
    struct HapticsAnswers {
        bool supported;
    };
    struct NotificationAnswers {
        bool openedByTap;
    };

    // Numbers, flags and enums here have no initial values, so a Profile must be created with
    // braces or copied from another; otherwise they are indeterminate until read.
    Platform platform;
    int sdkLevel;
    Reachability reachability;
    std::string packageId;
    std::string debugAccessCode;
    ClockAnswers clock;
    PublisherAnswers publisher;
    AnalyticsAnswers analytics;
    SocialAnswers social;
    AttributionAnswers attribution;
    AdAnswers ads;
    AudioAdAnswers audioAds;
    HapticsAnswers haptics;
    NotificationAnswers notifications;
    // Beginnings of call names, compared by admit. "haptics.play" makes playPreset and
    // playTransient throw but not stopAll, while "haptics." covers all three.
    std::vector<std::string> failing;
};

// Gives the live profile, not a snapshot. configure assigns into the same object, so a reference
// that is held sees the new values, and pointers into its strings or maps may go stale.
Profile& profile();

}  // namespace device
