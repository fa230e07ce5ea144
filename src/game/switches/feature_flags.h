#pragma once

#include "device/publisher.h"
#include "game/prelude.h"

namespace quellor {

/// The game's feature and experiment switches, read directly by everything. It loads them when it is created, then
/// waits for the remote configuration and applies the live experiment.
class FeatureFlags : public Component {
public:
    static inline Ref<FeatureFlags> Instance;
    static constexpr int latestCompatibilityVersion = 3;
    static constexpr auto APP_COMPATIBILITY_VERSION = "prAppCompatibilityVersion";
    static constexpr auto APP_FIRST_LAUNCH = "prAppFirstLaunch";

#define SWITCH(Type, field, value, CONSTANT, key) \
    static constexpr auto CONSTANT = key;         \
    Type field = value;
#include "game/switches/saved_switches.inc"
#undef SWITCH

    int compatibilityVersion = latestCompatibilityVersion;
    bool firstLaunch = true;

    // Set on the scene object, and never saved.
    bool snapControlPointBackToBoneOnTouchUp = true;
    bool debugLoggingEnabled = true;
    bool useGreenCircleHints = true;
    bool useFlatColorGreenCircleHints = false;
    bool useThickerCircleHints = false;
    bool useMockAds = false;
    bool vibrationEnabled = true;
    bool showDebugLevelNavigationButtons = false;
    bool showLevelThumbnailsOnFirstLevels = false;
    bool showTutorialFingerOnFirstLevels = false;
    bool easierGame = false;
    bool extraHaptics = false;
    bool testHapticsForLowEndDevices = false;
    int noAdAfterRvLimit = 0;
    bool chineseVersion = false;
    List<Ref<Object>> gameObjectsToEnableOnInitialization;  ///< Held back until the switches are final.

    /// Can be asked before the game scene is up.
    static int getCompatibilityVersion();
    static bool isLatestCompatibilityVersion() {
        return getCompatibilityVersion() == latestCompatibilityVersion;
    }

    /// Writes every saved switch, and flushes.
    void saveState();
    void acknowledgeFirstLaunch();
    void setCompatibilityVersion(int version);
    void InitializeAudioAds();

    /// The live experiment; `n` is the variant.
    void setOutlineAbTestValue(int n);

    // Earlier experiments.
    void setSfxAbTestValue(int n);
    void setSquidAbTestValue(int n);
    void setTuneSquidAbTestValue(int n);
    void setNotificationAbTestValue(int n);
    void setNoTouchInterstitialsAbTestValue(int n);
    void setAdCooldownAbTestValue(int n);
    void setStoryEconomyAbTestValue(int n);
    void setVaryingProgressionAbTestValue(int n);
    void setChristmasAbTestValue(int n);
    void setVaryingProgressionOffAbTestValue(int n);
    void setVoiceOverAbTestValue(int n);
    void setMusicAbTestValue(int n);
    void setNoAdAtCriticalTimeAbTestValue(int n);
    void setNotifsAbTestValue(int n);
    void setPhotoShootAbTestValue(int n);
    void setNoSkipAbTestValue(int n);
    void setNewNotifsAbTestValue(int n);
    void setAlternateStylingAbTestValue(int n);
    void setRandomizeLevelsAtEndAbTestValue(int n);
    void setTivaroAbTestValue(int n);
    void setNotifsDuringGameAbTestValue(int n);
    void setAudioAdsAbTestValue(int n);
    void setLevelSelectionAbTestValue(int n);
    void setFixDropOffAbTestValue(int n);
    void setSkipHardAbTestValue(int n);
    void setAudioAds2AbTestValue(int n);
    void setIconRvAbTestValue(int n);
    void setAudioAds3AbTestValue(int n);
    void setMultiTouchAbTestValue(int n);
    Routine doEvaluateSztuczka();

protected:
    void OnCreate() override;
    void OnStart() override {
        start(doMonitorGameAnalyticsReadiness());
    }
    void OnPause(bool paused) override;

private:
    /// -1 when there is none.
    static int GetConfigValue(const std::string& key);
    static int getValueAsInt(const std::string& value);
    static void SetAudioAdsPrivacy(device::PrivacyPolicy privacyPolicy);

    void loadState();
    Routine doMonitorGameAnalyticsReadiness();
    Routine doInitializeHaptics();
    Routine doInitializeAudioAds();
    void enableAndroidHaptics(const std::string& variantLetter);
};

/// Short for `*FeatureFlags::Instance`.
inline FeatureFlags& flags() {
    return *FeatureFlags::Instance;
}

/// Turns story selection on, for good, when it is enabled.
class EnableFeatureFlag_StoryLevelSelection : public Component {
protected:
    void OnEnable() override;
};

}  // namespace quellor
