#pragma once

#include "engine/ui/sprite.h"
#include "game/prelude.h"

namespace quellor {

class AdNotReadyFeedback;
class MockAdUI;
class StravonAudioAd;
class StravonInterstitialAd;
class StravonRewardAd;
class TimeScaleRescueCanvas;

/// Decides when an interstitial, a rewarded video or an audio ad may show. The ad units and their cool-down locks are
/// further components of its object. Times are on the game clock, which stands still under a full-screen ad.
class StravonAdManager : public Component {
public:
    enum class AdType { Interstitial, Rv, Audio };
    enum class RewardAdPlacement {
        VIPLevel,
        VIPProgression,
        LoveLevel,
        PoleDancingLevel,
        SkipLevel,
        GemMiniGame,
        GemStory,
        LoveStory,
        Challenge,
        CoupleDancing
    };

    static inline Ref<StravonAdManager> Instance;
    /// Seconds; what holds unless the remote configuration names another.
    static inline int defaultABcooldown = 20;
    static constexpr int defaultABLevel = 4;
    static constexpr auto NUMBER_OF_SHOWN_NON_STORY_RVS_CONFIG_KEY = "qxNumberOfShownNonStoryRvs";

    static constexpr auto endLevelPlacementName = "End_Level_Winnings";
    static constexpr auto specialLevelPlacementName_VIPLevel = "VIP_Level_RV";
    static constexpr auto specialLevelPlacementName_VIPProgression = "VIP_Progression_RV";
    static constexpr auto specialLevelPlacementName_LoveLevel = "Love_Poses_RV";
    static constexpr auto specialLevelPlacementName_PoleLevel = "Pool_Dancing_RV";
    static constexpr auto skipLevelPlacementName = "Skip_Level";
    static constexpr auto gemMiniGamePlacementName = "Gem_Mini_Game";
    static constexpr auto gemStoryPlacementName = "Gem_Story";
    static constexpr auto specialLevelPlacementName_LoveStory = "Story_RV";
    static constexpr auto specialLevelPlacementName_Challenge = "Challenge_RV";
    static constexpr auto specialLevelPlacementName_Dancing = "Couple_Dancing_RV";
    static constexpr auto fallbackPlacementName = "Special_level";

    Ref<MockAdUI> uiMockAdPrefab;
    Ref<TimeScaleRescueCanvas> timeScaleRescueCanvasPrefab;
    Ref<AdNotReadyFeedback> adNotReadyFeedback;
    /// The next change of level must try an interstitial.
    bool requireAdWhenNavigatingToNextLevel = false;
    /// The art of video buttons, and what screens swap each for under `vidrelIcon`.
    Ref<Sprite> videoIconSprite, vidrelIconSprite, videoButtonSprite, vidrelButtonSprite, videoButtonSprite2,
        vidrelButtonSprite2;

    float startTimestamp = 0;
    // Unset until the publisher's SDK is ready; `audioAd` also while audio ads are off.
    Ref<StravonInterstitialAd> interstitialAd;
    Ref<StravonRewardAd> rewardAd;
    Ref<StravonAudioAd> audioAd;
    float ABlevel = defaultABLevel;  ///< The first main-line level with ads.
    float ABcooldown = static_cast<float>(defaultABcooldown);
    float delayBeforeAllowingFirstInterstitial = ABcooldown;
    float lastAdTimestamp = 0;  ///< Of the last full-screen ad; 0 when there has been none.
    bool wasInternetReachableLastTick = true;
    bool isAdCurrentlyDisplayed = false;  ///< A full-screen one.
    int numberOfInterstitialsShownSinceLastAudioAd = 0;
    int numberOfInterstitialsShownSinceGameStart = 0;
    bool showAudioAdOnNextLevelLoad = false;

    float getABcooldown() const { return ABcooldown; }
    float getABlevel() const { return ABlevel; }
    void forceInterstitialAdCooldown(int cooldown);
    /// While true, only rewarded videos show.
    bool isGameJustStarted() const;
    bool isLocked() const;
    bool isLockedByRv() const;
    bool isOffline() const;

    // Interstitials. The first two answer whether one was shown.

    bool showInterstitialAd(bool ignoreAdLock);
    bool handleLevelLoaded();
    bool shouldShowAdOnNavigationExitClick() const;
    void registerTriggerAdOnNoTouch(bool avoidAtLevelInitialization);

    // Rewarded videos.

    /// Each listener runs at most once; `closedListener` also when there is no video, and then a popup rises from
    /// `touchedTransform`. With `fixRv` or `useMockAds`, a watched video runs `grantedListener` alone.
    void showRewardAd(RewardAdPlacement placement, Callback<> grantedListener, Callback<> closedListener = {},
                      Ref<Transform> touchedTransform = {});
    bool isRewardedVideoAvailable() const;
    static std::string getPlacementName(RewardAdPlacement placement);

    // Audio ads.

    bool showAudioAd();
    void stopAudioAd();
    void addAudioAdLock(float duration);
    bool shouldShowAdOnLevelLoad() const { return audioAd && showAudioAdOnNextLevelLoad; }
    bool isAudioAdReady() const;

    /// Answers whether the panel opened. `callback` runs when its time is up.
    bool showMockAd(const std::string& title, Callback<> callback, bool interstitial);

    // For the units.

    void handleAdShown(AdType type);
    void handleAdHidden(AdType type);
    void createTimeScaleRescueCanvas();

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void PreloadAds();
    void addUnits();
    void readRemoteConfiguration();
    bool tryInterstitial(bool ignoreAdLock);
    void setNumberOfInterstitialsShownSinceLastAudioAd(int value);
    Callback<> countingCloses(Callback<> closedListener);

    Routine doLoadBanner();
    Routine monitorConnectivity();
    Routine monitorNoTouch(float delay);
    Routine doRegisterTriggerAdOnNoTouch(bool avoidAtLevelInitialization);
    Routine doCountNonStoryRv();
    Routine doCloseMockAd(Ref<MockAdUI> panel, Callback<> callback);
};

}  // namespace quellor
