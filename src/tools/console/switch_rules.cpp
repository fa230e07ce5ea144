/*
 * Defines how each debug row moves its flags to the next state and how it words the state they are
 * in. A factory returns both as a pair of functions: step changes the FeatureFlags it is given,
 * and state turns them into text. Short cycles are built from countUp() and refine(), longer ones
 * have a step function of their own. The steps keep no record of their place in a cycle but read
 * it from the flag values, so the order of their tests matters.
 */
#include "tools/console/switch_rules.h"

#include "device/phone.h"
#include "game/flow/game_manager.h"
#include "services/haptics/haptic_storage.h"
#include "services/haptics/vibration_manager.h"

namespace quellor::switch_rules {
namespace {

std::string onOff(bool isOn) {
    return isOn ? "ON" : "OFF";
}

std::string when(bool holds, const std::string& text) {
    return holds ? text : "";
}

// A value at or above last goes back to first. With -1 and 2 the run is -1, 0, 1, 2 and then -1
// again.
void countUp(int& value, int first, int last) {
    value = value < last ? value + 1 : first;
}

/// Off, on, on with the refinement.
void refine(bool& main, bool& refinement) {
    if (!main) {
        main = true;
    } else {
        // Both flags take the same value: on without the refinement becomes on with it, and on
        // with it becomes off, with the refinement cleared as well.
        main = refinement = !refinement;
    }
}

/// When `from` is on, switches it off and `to` on.
bool handOver(bool& from, bool& to) {
    if (!std::exchange(from, false)) return false;
    // Assigns and returns true, so that a caller can stop at the first hand-over that took place.
    return to = true;
}

// From off with no moment chosen, the cycle is on, at cooldown, at long level, after an
// interstitial with a count of 1, 2 and 3, on no touch, and off again. The test key flips whenever
// the cycle leaves off, so it takes 16 taps to come back to the same state.
void stepAudioAds(FeatureFlags& f) {
    constexpr int MOST_INTERSTITIALS = 3;
    if (!f.audioAds) {
        f.audioAds = true;
        f.audioAdTestKey = !f.audioAdTestKey;
        return;
    }
    // Returning here keeps the next test from passing the flag on again in the same tap.
    if (handOver(f.audioAdAtCooldown, f.audioAdAtLongLevel)) return;
    if (handOver(f.audioAdAtLongLevel, f.audioAdAfterInterstitial)) {
        f.audioAdsIntrCount = 1;
    } else if (f.audioAdAfterInterstitial && f.audioAdsIntrCount < MOST_INTERSTITIALS) {
        ++f.audioAdsIntrCount;
    } else if (!handOver(f.audioAdAfterInterstitial, f.audioAdWhenNoTouch)) {
        // The old no-touch value decides. If it was on, the cycle ends with both flags off; if no
        // moment was chosen, ads stay on and the cooldown is picked.
        f.audioAds = f.audioAdAtCooldown = !std::exchange(f.audioAdWhenNoTouch, false);
    }
}

// The pairs of plain and RV seconds run (5, 0), (7, 0), (10, 0), (5, 5), (7, 5), (10, 5) and (0,
// 0), which is off. The RV value tells the two rounds apart: at 10 seconds it decides between
// starting the second round and switching off.
void stepTivaro(FeatureFlags& f) {
    const bool isOnRv = f.tivaroOnRvSeconds > 0;
    if (f.tivaroSeconds <= 0) {
        f.tivaroSeconds = 5;
        f.tivaroOnRvSeconds = 0;
    } else if (f.tivaroSeconds == 5 || f.tivaroSeconds == 7) {
        f.tivaroSeconds = f.tivaroSeconds == 5 ? 7 : 10;
        f.tivaroOnRvSeconds = isOnRv ? 5 : 0;
    } else {
        f.tivaroSeconds = f.tivaroOnRvSeconds = isOnRv ? 0 : 5;
    }
}

// Runs from off to 1 day, 1 day double, 2 days, 2 days double and off. A day count other than 1 or
// 2 is treated as off.
void stepNotifications(FeatureFlags& f) {
    if (f.notificationDays != 1 && f.notificationDays != 2) {
        f.requireDelayForNotifs = false;
        f.notifications = f.contextualNotifs = true;
        f.notificationDays = 1;
        return;
    }
    f.doubleNotification = !f.doubleNotification;
    if (f.doubleNotification) return;
    // Reached when the double reminder has just gone off again. This reads the old day count, so
    // it must come before the next line: 1 becomes 2 with reminders on, 2 becomes 0 with them off.
    f.notifications = f.notificationDays == 1;
    f.notificationDays = f.notifications ? 2 : 0;
}

// Runs from off to high volume with 2 tracks, low volume with 2, 3 and 4 tracks, and off. Only the
// low volume goes through the track counts.
void stepMusic(FeatureFlags& f) {
    constexpr int FEWEST_TRACKS = 2, MOST_TRACKS = 4;
    if (!f.music) {
        f.music = true;
        f.musicLowVolume = false;
        f.musicTrackCount = FEWEST_TRACKS;
    } else if (!f.musicLowVolume) {
        f.musicLowVolume = true;
    } else if (f.musicTrackCount >= MOST_TRACKS) {
        f.music = false;
    } else {
        ++f.musicTrackCount;
    }
}

void stepVoiceOver(FeatureFlags& f) {
    if (!f.voiceOver) {
        f.voiceOver = true;
        // The CN flag is still on when a full round ends, so it is cleared as the next one begins.
        f.voiceOverFull = f.voiceOverCN = false;
        return;
    }
    f.voiceOverFull = !f.voiceOverFull;
    // When full goes off, the old CN value decides: if it was off, the round repeats with CN on;
    // if it was on, the voice-over goes off. The order is partial, full, partial CN, full CN, off.
    if (!f.voiceOverFull) f.voiceOver = !std::exchange(f.voiceOverCN, true);
}

void stepAlternateStyling(FeatureFlags& f) {
    // The || stops at the first hand-over. Without that, one tap would carry the flag from start
    // through end and restart to delay.
    if (handOver(f.alternateStylingAtStart, f.alternateStylingAtEnd) ||
        handOver(f.alternateStylingAtEnd, f.alternateStylingAtRestart) ||
        handOver(f.alternateStylingAtRestart, f.alternateStylingAtDelay)) {
        return;
    }
    // Only delay or nothing can be on here. Delay is cleared and leads to off, and nothing leads
    // to start.
    f.alternateStylingAtStart = !std::exchange(f.alternateStylingAtDelay, false);
}

}  // namespace

SwitchRule flip(bool FeatureFlags::*field) {
    // The member pointer is captured by value, because the parameter is gone by the time the
    // stored functions run.
    return {[=](FeatureFlags& f) { f.*field = !(f.*field); }, [=](const FeatureFlags& f) { return onOff(f.*field); }};
}

SwitchRule seed(int FeatureFlags::*field) {
    return {[=](FeatureFlags& f) { countUp(f.*field, -1, 2); },
            [=](const FeatureFlags& f) { return f.*field < 0 ? "OFF" : formatText("ON ({})", f.*field); }};
}

SwitchRule alternateStyling() {
    return {stepAlternateStyling, [](const FeatureFlags& f) {
                if (f.alternateStylingAtStart) return "ON (Start)";
                if (f.alternateStylingAtEnd) return "ON (End)";
                if (f.alternateStylingAtDelay) return "ON (Delay)";
                return f.alternateStylingAtRestart ? "ON (Restart)" : "OFF";
            }};
}

SwitchRule androidHaptics() {
    return {[](FeatureFlags& f) { refine(f.androidHaptics, f.androidHapticsOnlyNewer); },
            [](const FeatureFlags& f) {
                return onOff(f.androidHaptics) + when(f.androidHapticsOnlyNewer, " (ONLY NEWER)") +
                       formatText(" CURRENT SDK: {}", VibrationManager::getAndroidSDKVersion());
            }};
}

SwitchRule audioAds() {
    return {stepAudioAds, [](const FeatureFlags& f) {
                return onOff(f.audioAds) + when(f.audioAdsOnRv, " (ON RV)") +
                       when(!f.audioAdsNoAdOnSpecial, " (NO SPECIAL)") +
                       when(f.audioAdAtLongLevel, " (AT LONG LEVEL)") + when(f.audioAdAtCooldown, " (AT COOLDOWN)") +
                       when(f.audioAdAfterInterstitial, " (ON INTR)") + when(f.audioAdWhenNoTouch, " (ON NO TOUCH)") +
                       when(f.audioAdTestKey, " (TEST)") + formatText(" INTR: {}", f.audioAdsIntrCount);
            }};
}

SwitchRule delaySinceLaunch() {
    return {[](FeatureFlags& f) { refine(f.emulateDelaySinceLaunch, f.emulateDelayOnlyDuringAd); },
            [](const FeatureFlags& f) {
                return f.emulateDelaySinceLaunch ? "ON" + when(f.emulateDelayOnlyDuringAd, " (ONLY DURING AD)") : "OFF";
            }};
}

SwitchRule fixDropOff() {
    return {[](FeatureFlags& f) {
                countUp(f.fixDropOff, 0, 7);
                // The reset follows the count, so the new value is already in place when the
                // levels are reset.
                GameManager::Instance->resetLevels();
            },
            [](const FeatureFlags& f) { return std::to_string(f.fixDropOff); }};
}

SwitchRule hapticsIndex() {
    return {[](FeatureFlags& f) {
                countUp(f.hapticsDefinitionIndex, -1, HapticStorage::getInstance().getMaxIndex());
                HapticStorage::getInstance().setIndex(f.hapticsDefinitionIndex);
            },
            [](const FeatureFlags& f) {
                // The two numbers can differ, since the haptic overlay changes the active index
                // without touching the flag.
                return formatText("{} (active: {})", f.hapticsDefinitionIndex, HapticStorage::getInstance().index) +
                       when(f.testHapticsForLowEndDevices, " (low end)");
            }};
}

SwitchRule levelSelection() {
    // Story is the main switch, so the steps are off, story, story with regular, and off. If
    // regular alone is on, a step adds story.
    return {[](FeatureFlags& f) { refine(f.storyLevelSelection, f.regularLevelSelection); },
            [](const FeatureFlags& f) -> std::string {
                if (!f.storyLevelSelection && !f.regularLevelSelection) return "OFF";
                return "ON:" + when(f.storyLevelSelection, " STORY") + when(f.regularLevelSelection, " REGULAR") +
                       when(f.storyLevelSelectionLessAds, " LESS ADS");
            }};
}

SwitchRule music() {
    return {stepMusic, [](const FeatureFlags& f) {
                const char* volume = f.musicLowVolume ? "low" : "high";
                return f.music ? formatText("ON ({} volume) ({} tracks)", volume, f.musicTrackCount) : "OFF";
            }};
}

SwitchRule noAdAfterRv() {
    return {[](FeatureFlags& f) {
                // The limit goes 0, 1, 2 while the switch is on, where 0 is worded as plain ON.
                // The next step makes it 3, which fails the test below, so the switch goes off and
                // the limit returns to 0.
                f.noAdAfterRvLimit = f.noAdAfterRv ? f.noAdAfterRvLimit + 1 : 0;
                f.noAdAfterRv = f.noAdAfterRvLimit <= 2;
                if (!f.noAdAfterRv) f.noAdAfterRvLimit = 0;
            },
            [](const FeatureFlags& f) {
                const std::string limit = formatText(" (limited to {})", f.noAdAfterRvLimit);
                return f.noAdAfterRv ? "ON" + when(f.noAdAfterRvLimit >= 1, limit) : "OFF";
            }};
}

SwitchRule noTouchDelay() {
    return {[](FeatureFlags& f) {
                float& delay = f.adDelayWhenNoTouch;
                // Runs 7, 10, 15, -1, where -1 is off, and any other value leads to 7. These whole
                // numbers are exact in a float, so == is reliable.
                delay = delay == 7 ? 10 : delay == 10 ? 15 : delay == 15 ? -1 : 7;
            },
            [](const FeatureFlags& f) {
                return f.adDelayWhenNoTouch > 0 ? formatText("{} sec", f.adDelayWhenNoTouch) : "OFF";
            }};
}

SwitchRule notifications() {
    return {stepNotifications, [](const FeatureFlags& f) {
                const std::string options = when(f.requireDelayForNotifs, ", Require Delay") +
                                            when(f.contextualNotifs, ", Contextual") +
                                            when(f.doubleNotification, ", Double");
                // Each option brings its own comma, so 2 days with contextual and double reads "ON
                // (2 Days, Contextual, Double)".
                return f.notifications ? formatText("ON ({} Days{})", f.notificationDays, options) : "OFF";
            }};
}

SwitchRule reviewLevel() {
    return {[](FeatureFlags& f) { countUp(f.reviewRequestLevel, 0, 30); },
            [](const FeatureFlags& f) { return std::to_string(f.reviewRequestLevel); }};
}

SwitchRule tivaro() {
    return {stepTivaro, [](const FeatureFlags& f) {
                const std::string onRv = f.tivaroOnRvSeconds != 0 ? formatText("ON ({})", f.tivaroOnRvSeconds) : "OFF";
                return f.tivaroSeconds != 0 ? formatText("ON ({}) RV: {}", f.tivaroSeconds, onRv) : "OFF";
            }};
}

SwitchRule voiceOver() {
    return {stepVoiceOver, [](const FeatureFlags& f) {
                return f.voiceOver ? (f.voiceOverFull ? "ON (full)" : "ON (partial)") + when(f.voiceOverCN, " (CN)")
                                   : "OFF";
            }};
}

SwitchRule wifiRequired() {
    return {[](FeatureFlags& f) { refine(f.wifiRequired, f.strictNoWifi); },
            [](const FeatureFlags& f) {
                // The second line is the phone's reachability at the moment of wording, not a
                // switch.
                return formatText("{}\n{}", f.wifiRequired ? "ON" + when(f.strictNoWifi, " (Strict)") : "OFF",
                                  device::phone().reachability());
            }};
}

}  // namespace quellor::switch_rules
