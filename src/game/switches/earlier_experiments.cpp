// The experiments that have ended. Each lists what its variants change, from variant 1 on.

#include "device/analytics.h"
#include "game/flow/game_manager.h"
#include "game/flow/player_skill_tracker.h"
#include "game/switches/feature_flags.h"
#include "screens/meta/packs/level_pack_managers.h"
#include "services/ads/stravon_ad_manager.h"
#include "services/audio/audio_manager.h"

namespace quellor {
namespace {

using Change = std::function<void()>;

// Joins two changes into one that runs them from left to right. Both are moved into the closure,
// so the result does not depend on the operands.
Change operator+(Change first, Change second) {
    return [first = std::move(first), second = std::move(second)] {
        first();
        second();
    };
}

// Only the field decides T; the value is converted to it, so an int literal fits other number
// types. The closure keeps a reference to the field, which must therefore outlive it, and a copy
// of the value.
template <class T>
Change set(T& field, std::type_identity_t<T> value) {
    return [&field, value] { field = value; };
}

template <class... Switches>
Change on(Switches&... switches) {
    // The fold has no starting value, so at least one switch must be given.
    return (set(switches, true) + ...);
}

template <class... Switches>
Change off(Switches&... switches) {
    return (set(switches, false) + ...);
}

// The manager is looked up when the change runs, not when it is built. This matters because a
// setter builds its whole list of variants on each call, even for n = 0.
Change forceCooldown(int cooldown) {
    return [cooldown] { StravonAdManager::Instance->forceInterstitialAdCooldown(cooldown); };
}

Change dropOff(int digits) {
    // The new value is set first, so resetLevels already runs with it.
    return set(flags().fixDropOff, digits) + [] { GameManager::Instance->resetLevels(); };
}

void muteAudio() {
    AudioManager::Instance->setMuted(true);
}

void muteVoices() {
    AudioManager::Instance->voicesMuted = true;
}

void earlierFirstAd() {
    StravonAdManager::Instance->delayBeforeAllowingFirstInterstitial = 14;
}

// Without a manager instance nothing changes here, although the variant is still reported.
void mildLovePoses() {
    if (LovePosesLevelPackManager::Instance) LovePosesLevelPackManager::Instance->forceEnableMildLovePoses();
}

/// Reports variant `n` to the analytics dimension by its letter, applies it and saves.
void applyVariant(const char* logName, int dimension, int n, const std::vector<Change>& variants) {
    // Group 0 is the control: it reports A and changes nothing. With two variants, 1 reports B and
    // runs variants[0], 2 reports C and runs variants[1], while -1 or 3 reports and changes
    // nothing. std::ssize is signed, so a negative n compares correctly.
    if (n >= 0 && n <= std::ssize(variants)) {
        device::analytics().setCustomDimension(dimension, std::string(1, static_cast<char>('A' + n)));
        if (n > 0) variants[n - 1]();
    }
    // Saving and logging also happen for a number outside the range.
    flags().saveState();
    logInfo("{}: {}", logName, n);
}

}  // namespace

// __func__ puts the setter's own name in the log, so renaming a setter that uses it changes its
// log line. The plain functions in the list convert to Change.
void FeatureFlags::setSfxAbTestValue(int n) {
    applyVariant(__func__, 2, n, {muteAudio, muteVoices});
}

// The place in the list is the variant's number, so entries must not be reordered: 3 reports D and
// turns lessNoisyStore off.
void FeatureFlags::setSquidAbTestValue(int n) {
    applyVariant(
        __func__, 2, n,
        {on(adAfterUnlock), on(dynamicCutSceneSkip), off(lessNoisyStore), on(squidEarly), off(showReplayButton)});
}

// Variants 3 to 5 switch off what variants 1, 4 and 2 of setSquidAbTestValue switch on.
void FeatureFlags::setTuneSquidAbTestValue(int n) {
    applyVariant(__func__, 2, n,
                 {off(showGemButton), on(storyVeryEarly), off(adAfterUnlock), off(squidEarly), off(dynamicCutSceneSkip),
                  off(noAdAfterStoryLevel)});
}

// Variant 4 writes a static of PlayerSkillTracker, not a field of the flags, and lowers that delay
// from its initial 17 seconds to 13.
void FeatureFlags::setNotificationAbTestValue(int n) {
    applyVariant(__func__, 2, n,
                 {on(welcomeBack), muteAudio, set(adDelayWhenNoTouch, 12),
                  set(PlayerSkillTracker::dynamicDifficultyDelay, 13), off(wifiRequired), off(squidEarly)});
}

void FeatureFlags::setNoTouchInterstitialsAbTestValue(int n) {
    // A local reference is enough for the closures, because they bind to the member behind it and
    // not to the local name.
    bool& atEnds = adDelayWhenNoTouchTriggerAtLevelStartAndEnd;
    applyVariant(
        __func__, 1, n,
        {set(adDelayWhenNoTouch, 7) + on(atEnds), set(adDelayWhenNoTouch, 10) + on(atEnds),
         set(adDelayWhenNoTouch, 15) + on(atEnds), on(welcomeBack), set(adDelayWhenNoTouch, 12) + off(atEnds)});
}

// Both variants write a static of the ad manager; the first also turns gemRv300 on.
void FeatureFlags::setAdCooldownAbTestValue(int n) {
    applyVariant(
        __func__, 2, n,
        {set(StravonAdManager::defaultABcooldown, 15) + on(gemRv300), set(StravonAdManager::defaultABcooldown, 25)});
}

// The first three variants turn showGemButton on with gemRv300, with storyEconomy, and with both.
void FeatureFlags::setStoryEconomyAbTestValue(int n) {
    applyVariant(__func__, 1, n,
                 {on(showGemButton, gemRv300), on(showGemButton, storyEconomy),
                  on(storyEconomy, gemRv300, showGemButton), on(noAdAfterFail), on(noAdAfterRv)});
}

// The second variant is the first plus mildLovePoses, so comparing the two isolates the poses.
void FeatureFlags::setVaryingProgressionAbTestValue(int n) {
    applyVariant(__func__, 2, n, {on(varyingProgression), on(varyingProgression) + mildLovePoses});
}

void FeatureFlags::setChristmasAbTestValue(int n) {
    applyVariant(__func__, 2, n, {off(welcomeBack)});
}

// Variant 1 turns off the switch that both variants of setVaryingProgressionAbTestValue turn on.
void FeatureFlags::setVaryingProgressionOffAbTestValue(int n) {
    applyVariant(__func__, 1, n, {off(varyingProgression), on(noAdAfterRv), off(snapControlPointBackToBoneOnTouchUp)});
}

// Variant 5 turns gemRv300 off explicitly, so storyEconomy is tried without it even if the switch
// was on before.
void FeatureFlags::setVoiceOverAbTestValue(int n) {
    applyVariant(
        __func__, 1, n,
        {on(voiceOver), on(varyingProgression, easierExitFromStory), on(varyingProgression, doNotAutoEnterStory),
         on(squidRv), on(storyEconomy) + off(gemRv300), on(waitForRv), on(easeGuidePointColor)});
}

// Variant 4 acts on the ad manager through forceCooldown and touches no switch.
void FeatureFlags::setMusicAbTestValue(int n) {
    applyVariant(__func__, 2, n,
                 {on(music), on(music, musicLowVolume), on(voiceOver, voiceOverFull), forceCooldown(30),
                  on(easierExitFromStory), set(noAdAfterRvLimit, 2), set(noAdAfterRvLimit, 3)});
}

// Variants 2 and 3 differ only in the track count, 3 against 4.
void FeatureFlags::setNoAdAtCriticalTimeAbTestValue(int n) {
    applyVariant(__func__, 2, n,
                 {on(noAdAtCriticalTime), on(music, musicLowVolume) + set(musicTrackCount, 3),
                  on(music, musicLowVolume) + set(musicTrackCount, 4)});
}

// Variants 1 and 3 both use one day, so what separates them is requireDelayForNotifs.
void FeatureFlags::setNotifsAbTestValue(int n) {
    applyVariant(__func__, 2, n,
                 {on(notifications) + set(notificationDays, 1), on(notifications) + set(notificationDays, 2),
                  on(notifications, requireDelayForNotifs) + set(notificationDays, 1)});
}

// Variant 4 sets only the track count and leaves the music switch as it finds it.
void FeatureFlags::setPhotoShootAbTestValue(int n) {
    applyVariant(__func__, 1, n,
                 {on(weddingPhotoShoot), on(snapToBounds), on(guidePointBrushing), set(musicTrackCount, 3),
                  on(alternateVIPLevels), set(vipContinueButtonSeconds, 20), on(noSkipButton)});
}

// Eight variants, so the reported letters run from A to I.
void FeatureFlags::setNoSkipAbTestValue(int n) {
    applyVariant(__func__, 1, n,
                 {on(noSkipButton), on(fasterSecondContinue), on(strictNoWifi), on(increaseTouchArea),
                  off(notifications, welcomeBack), forceCooldown(20), on(smootherCamera), on(skipWithContinue)});
}

// Variant 5 is a single group made of three steps that run in order: three switches off, two on,
// then adDelayWhenNoTouch set to -1.
void FeatureFlags::setNewNotifsAbTestValue(int n) {
    applyVariant(__func__, 1, n,
                 {on(notifications, contextualNotifs) + set(notificationDays, 1),
                  on(notifications, contextualNotifs) + set(notificationDays, 2), on(fixSpecialLevelCompletion),
                  on(fixDuplicatedStoryRv),
                  off(skipWithContinue, adDelayWhenNoTouchTriggerAtLevelStartAndEnd, triggerAdAppResume) +
                      on(avoidApplyingAllWinnersForNoSkip, noSkipButton) + set(adDelayWhenNoTouch, -1),
                  on(hideStoreButtonOnStory), on(avoidWeddingPhotoShootAd)});
}

void FeatureFlags::setAlternateStylingAbTestValue(int n) {
    applyVariant(__func__, 1, n,
                 {on(alternateStylingAtStart), on(alternateStylingAtEnd), on(alternateStylingAtRestart),
                  on(alternateStylingAtDelay), on(outlineMoreClarity), on(doubleNotification)});
}

// Variant 1 is not the control: it writes seed 0, while group 0 leaves the seed untouched.
void FeatureFlags::setRandomizeLevelsAtEndAbTestValue(int n) {
    applyVariant(
        __func__, 1, n,
        {set(endGameRandomizationSeed, 0), set(endGameRandomizationSeed, 1), set(endGameRandomizationSeed, 2),
         on(alternateStylingAtDelay), on(alternateStylingAtRestart), on(outlineMoreClarity), on(doubleNotification)});
}

// Variants 2, 3 and 6 set just one of the two times, and the other keeps its current value.
// Variant 5 is the one that gives them different values, 5 and 7.
void FeatureFlags::setTivaroAbTestValue(int n) {
    applyVariant(__func__, 2, n,
                 {set(tivaroSeconds, 5) + set(tivaroOnRvSeconds, 5), set(tivaroSeconds, 5), set(tivaroOnRvSeconds, 5),
                  set(tivaroSeconds, 7) + set(tivaroOnRvSeconds, 7), set(tivaroSeconds, 5) + set(tivaroOnRvSeconds, 7),
                  set(tivaroSeconds, 10)});
}

// The logged name is spelled out because it differs from the function's; search the log for that
// spelling.
void FeatureFlags::setNotifsDuringGameAbTestValue(int n) {
    applyVariant("setNotifDuringGameAbTestValue", 2, n,
                 {on(emulateDelaySinceLaunch, emulateDelayOnlyDuringAd), on(emulateDelaySinceLaunch)});
}

// Variants 2 and 3 build on variant 1, adding audioAdsOnRv and then a count of 3. Variant 4
// branches off from variant 1 again.
void FeatureFlags::setAudioAdsAbTestValue(int n) {
    applyVariant(__func__, 2, n,
                 {on(audioAds), on(audioAds, audioAdsOnRv), on(audioAds, audioAdsOnRv) + set(audioAdsIntrCount, 3),
                  on(audioAds, audioAdsNoAdOnSpecial)});
}

void FeatureFlags::setLevelSelectionAbTestValue(int n) {
    applyVariant(__func__, 2, n,
                 {on(storyLevelSelection), on(regularLevelSelection), on(storyLevelSelection, regularLevelSelection),
                  on(storyLevelSelection, storyLevelSelectionLessAds)});
}

void FeatureFlags::setFixDropOffAbTestValue(int n) {
    applyVariant(__func__, 1, n,
                 {dropOff(1), dropOff(2), dropOff(3), dropOff(4), dropOff(5), dropOff(6), on(autoSkipHardLevelOnLaunch),
                  dropOff(0), dropOff(123)});
}

// Logs under the name of setFixDropOffAbTestValue and uses the same dimension 1, so the log line
// alone does not tell the two apart. Variant 5 writes 0 with set and not with dropOff, so the
// levels are not reset.
void FeatureFlags::setSkipHardAbTestValue(int n) {
    applyVariant("setFixDropOffAbTestValue", 1, n,
                 {on(autoSkipHardLevelOnLaunch), on(allowAdImmediatelyAfterLaunch), on(outlineMoreClarity),
                  on(strictNoWifi), set(fixDropOff, 0)});
}

// Variants 2, 4 and 5 also set the wait before the first interstitial to 14. Variants 4 and 5
// differ only in the count, 4 against 3.
void FeatureFlags::setAudioAds2AbTestValue(int n) {
    applyVariant(__func__, 2, n,
                 {on(audioAds, audioAdAtCooldown), on(audioAds, audioAdAtLongLevel) + earlierFirstAd,
                  on(audioAds, audioAdWhenNoTouch), on(audioAds) + set(audioAdsIntrCount, 4) + earlierFirstAd,
                  on(audioAds) + set(audioAdsIntrCount, 3) + earlierFirstAd, dropOff(0)});
}

void FeatureFlags::setIconRvAbTestValue(int n) {
    applyVariant("setIconAbTestValue", 2, n,
                 {on(vidrelIcon), on(allowAdImmediatelyAfterLaunch), on(outlineMoreClarity),
                  on(notifications, contextualNotifs) + set(notificationDays, 1), dropOff(0)});
}

// Variants 2 and 3 differ only in audioAdsIntrCount, 2 against 1.
void FeatureFlags::setAudioAds3AbTestValue(int n) {
    applyVariant(__func__, 2, n,
                 {on(audioAds, audioAdAtCooldown),
                  on(audioAds, audioAdAfterInterstitial) + set(audioAdsIntrCount, 2) + earlierFirstAd,
                  on(audioAds, audioAdAfterInterstitial) + set(audioAdsIntrCount, 1) + earlierFirstAd});
}

// Level::OnCreate reads doubleTouch, so variant 1 takes effect with the next level that is
// created, not in the current one.
void FeatureFlags::setMultiTouchAbTestValue(int n) {
    applyVariant(__func__, 2, n,
                 {on(doubleTouch), set(reviewRequestLevel, 5), on(fixRv), dropOff(0), set(reviewRequestLevel, 20),
                  on(outlineMoreClarity)});
}

}  // namespace quellor
