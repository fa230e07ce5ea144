/*
 * Two triggers turn a lack of touches into an ad request. One waits once after the level starts
 * and checks again on each resume; the other compares the time of the last touch every frame. Each
 * stops once its adShown is set, and a refused request leaves that false, so a later resume or
 * frame can try again.
 */
#include "services/ads/no_touch_triggers.h"

#include "device/clock.h"
#include "engine/input/input.h"
#include "game/flow/game_manager.h"
#include "game/switches/feature_flags.h"
#include "services/ads/stravon_ad_manager.h"

namespace quellor {
namespace {

constexpr float AUDIO_AD_IDLE_SECONDS = 12;
constexpr float LONG_INITIALIZATION_SECONDS = 10;

}  // namespace

COMPONENT(TriggerAdOnNoTouch, Component);
COMPONENT(TriggerAudioAdOnNoTouch, Component);

int TriggerAdOnNoTouch::getEpochSeconds() {
    using namespace std::chrono;
    return static_cast<int>(
        floor<std::chrono::seconds>(device::clock().localNow() - local_days(2001y / 1 / 1)).count());
}

Routine TriggerAdOnNoTouch::OnStartRoutine() {
    if (flags().triggerAdAppResume) co_return;
    co_await seconds(flags().adDelayWhenNoTouch);
    if (!touched) tryShowAd();
}

void TriggerAdOnNoTouch::OnUpdate() {
    if (!input().touches().empty()) touched = true;
}

void TriggerAdOnNoTouch::OnPause(bool paused) {
    if (paused) {
        pauseEpochSeconds = getEpochSeconds();
    } else {
        start(doHandleResume());
    }
}

Routine TriggerAdOnNoTouch::doHandleResume() {
    co_await nextFrame();
    const auto secondsAway = static_cast<float>(getEpochSeconds() - pauseEpochSeconds);
    // The initial 0 means no pause was recorded. With a delay of 10, nine seconds away end here
    // and ten go on.
    if (pauseEpochSeconds <= 1 || secondsAway < flags().adDelayWhenNoTouch) co_return;
    // tryShowAd asks for locks to be ignored, so the lock of a rewarded video has to be checked
    // here.
    if (!StravonAdManager::Instance->isLockedByRv()) tryShowAd();
}

void TriggerAdOnNoTouch::tryShowAd() {
    if (!adShown && StravonAdManager::Instance->showInterstitialAd(true)) touched = adShown = true;
}

void TriggerAudioAdOnNoTouch::OnStart() {
    const Ref<Level> level = GameManager::Instance->level;
    const bool slowToBegin = level && level->get<LevelWithLongInitialization>();
    // A slow level starts ten seconds ahead, so its first ad needs more than 22 seconds without a
    // touch instead of 12.
    lastTouchTimeStamp = Time::now() + (slowToBegin ? LONG_INITIALIZATION_SECONDS : 0);
}

void TriggerAudioAdOnNoTouch::OnUpdate() {
    // The maximum keeps an early touch from pulling a future time back and shortening that grace
    // period.
    if (!input().touches().empty()) lastTouchTimeStamp = std::max(lastTouchTimeStamp, Time::now());
    if (Time::now() - lastTouchTimeStamp <= AUDIO_AD_IDLE_SECONDS || didApplicationPause || adShown) return;
    StravonAdManager& ads = *StravonAdManager::Instance;
    const Ref<Level> level = GameManager::Instance->level;
    if (!ads.isLocked() && level && !level->isFinished()) adShown = ads.showAudioAd();
}

}  // namespace quellor
