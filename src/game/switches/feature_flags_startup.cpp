// What FeatureFlags does once the game scene is up: the live experiment, haptics and the audio-ad SDK.

#include "device/analytics.h"
#include "device/audio_ads.h"
#include "device/phone.h"
#include "game/flow/game_manager.h"
#include "game/switches/feature_flags.h"
#include "screens/meta/packs/level_pack_managers.h"
#include "services/haptics/haptic_storage.h"
#include "services/haptics/vibration_manager.h"

namespace quellor {
namespace {

constexpr int READINESS_CHECKS = 6;
constexpr float READINESS_CHECK_SECONDS = 3;
constexpr int LIVE_DIMENSION = 2;
constexpr int ANDROID_HAPTICS_SET = 8;

}  // namespace

// Looks up to six times, three seconds apart, so the first look comes after 3 seconds and the last
// after 18. If both services are ready at the second look, the loop ends after 6. If they never
// are, no variant is applied and the loaded switches stand.
Routine FeatureFlags::doMonitorGameAnalyticsReadiness() {
    logInfo("Initializing feature flags...");
    for (int check = 0; check < READINESS_CHECKS; ++check) {
        co_await seconds(READINESS_CHECK_SECONDS);
        if (!device::publisher().isReady() || !device::analytics().isRemoteConfigReady()) continue;
        if (const int variant = GetConfigValue("Outline"); variant >= 0) setOutlineAbTestValue(variant);
        logInfo("AB tests initialized...");
        break;
    }
    logInfo("Done initializing feature flags...");
    // Reached whether or not the configuration arrived, and only after a variant has been applied,
    // so these objects wake to settled switches.
    for (const Ref<Object>& heldBack : gameObjectsToEnableOnInitialization) heldBack->setActive(true);
    if (audioAds) start(doInitializeAudioAds());
}

int FeatureFlags::GetConfigValue(const std::string& key) {
    int value = device::publisher().configValue(key, -1);
    // The second source is asked only when the first gives -1, under the key with "GA" added:
    // "Outline" becomes "OutlineGA".
    if (value == -1) guarded("", [&] { value = getValueAsInt(device::analytics().remoteText(key + "GA")); });
    return value;
}

int FeatureFlags::getValueAsInt(const std::string& value) {
    // Accepts one character from 1 to 7: "3" gives 3, while "", "0", "8" and "12" give -1. The
    // size is tested before the character is read.
    return value.size() == 1 && value[0] >= '1' && value[0] <= '7' ? value[0] - '0' : -1;
}

void FeatureFlags::setOutlineAbTestValue(int n) {
    if (n == 1) outlineMoreClarity = true;
    if (n == 2) doubleTouch = true;
    // Variants 0, 1 and 2 report "E", "F" and "G". The range test also keeps the index inside the
    // text; 3 and 4 report through enableAndroidHaptics.
    if (n >= 0 && n <= 2) device::analytics().setCustomDimension(LIVE_DIMENSION, std::string(1, "EFG"[n]));
    // Set first, because it makes the test for a low-end device stricter.
    if (n == 4) androidHapticsOnlyNewer = true;
    if (n == 3 || n == 4) enableAndroidHaptics(n == 3 ? "B" : "C");
    saveState();
    logInfo("setOutlineAbTestValue: {}", n);
}

void FeatureFlags::enableAndroidHaptics(const std::string& variantLetter) {
    // Leaves before the dimension is set, so a device that gets no haptics is not counted in the
    // variant.
    if (VibrationManager::isLowEndiOSDevice()) return;
    device::analytics().setCustomDimension(LIVE_DIMENSION, variantLetter);
    androidHaptics = true;
    hapticsDefinitionIndex = ANDROID_HAPTICS_SET;
    // A failure here is only logged. The switches stay set and the caller saves them, so
    // doInitializeHaptics can apply the index on a later start.
    try {
        HapticStorage::getInstance().setIndex(hapticsDefinitionIndex);
    } catch (const std::exception&) {
        logError("Error while initializing haptic");
    }
}

Routine FeatureFlags::doInitializeHaptics() {
    co_await nextFrame();
    // Tested after the wait, so it sees the switches as they are a frame after loading. A negative
    // index means that no set is chosen.
    if (VibrationManager::isLowEndiOSDevice() || guidePointBrushing || hapticsDefinitionIndex < 0) co_return;
    HapticStorage::getInstance().setIndex(hapticsDefinitionIndex);
}

Routine FeatureFlags::doInitializeAudioAds() {
    co_await nextFrame();
    InitializeAudioAds();
}

void FeatureFlags::InitializeAudioAds() {
    device::AudioAds& sdk = device::audioAds();
    sdk.setLogLevel(device::AudioAdLogLevel::Info);
    // Privacy goes in before initialize, so the SDK already has it when it starts.
    SetAudioAdsPrivacy(device::publisher().privacyPolicy());
    sdk.addCustomAttribute("AttributionID", device::attribution().installId());
    sdk.initialize(device::phone().audioAdKey(audioAdTestKey), device::phone().packageId());
}

void FeatureFlags::SetAudioAdsPrivacy(device::PrivacyPolicy privacyPolicy) {
    device::AudioAds& sdk = device::audioAds();
    // Both permissions are needed. With one of them off this is false, which becomes do-not-sell
    // true under CCPA, or consent false under GDPR.
    const bool trackingAllowed =
        device::publisher().isAdvertisingTrackingEnabled() && device::publisher().isAnalyticsTrackingEnabled();
    if (privacyPolicy == device::PrivacyPolicy::Ccpa) {
        sdk.forceRegulation(device::Regulation::Ccpa);
        sdk.setDoNotSell(!trackingAllowed);
        logInfo("Privacy set to Ccpa");
    } else if (privacyPolicy == device::PrivacyPolicy::Gdpr) {
        sdk.forceRegulation(device::Regulation::Gdpr);
        sdk.setGdprConsent(trackingAllowed);
        logInfo("Privacy set to GDPR");
    } else {
        sdk.forceRegulation(device::Regulation::None);
        logInfo("Privacy set to None");
    }
}

void FeatureFlags::OnPause(bool paused) {
    if (audioAds) guarded("", [&] { device::audioAds().setPaused(paused); });
}

Routine FeatureFlags::doEvaluateSztuczka() {
    co_await nextFrame();
    if (device::analytics().remoteText("Szt270", "false") != "true") co_return;
    GameManager::forceSztuczka = true;
    LovePosesLevelPackManager::Instance->forceEnableMildLovePoses();
    // Comes last, so the levels are reset with both forced settings in place.
    GameManager::Instance->resetLevels();
}

}  // namespace quellor
