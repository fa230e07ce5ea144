/*
 * Runs a level's delayed music and its audio ad as routines that wait first and then check whether
 * the level is still going. doShowAudioAd rules out some special levels, then either leaves the ad
 * to a component it adds to the level's object or waits and shows it itself, by way of
 * doShowAudioAdAtLongLevel when that flag is on. The ad manager holds the counts that the
 * long-level way goes by.
 */
#include "game/switches/feature_flags.h"
#include "game/util/random_utils.h"
#include "posing/level/blend_shape_level.h"
#include "screens/meta/packs/love_story_level_pack_manager.h"
#include "services/ads/no_touch_triggers.h"
#include "services/ads/stravon_ad_manager.h"
#include "services/audio/audio_manager.h"
#include "services/audio/sound_settings.h"

namespace quellor {
namespace {

constexpr float SNEAKY_MUSIC_DELAY = 14;
constexpr float SNEAKY_MUSIC_FADE_SECONDS = 2;
constexpr float LONG_LEVEL_AD_DELAY = 10;
constexpr float EXTRA_DELAY_BEFORE_FIRST_INTERSTITIAL = 4.5f;

}  // namespace

Routine BlendShapeLevel::playSneakyPuzzleMusicAfterDelay() {
    if (!flags().music) co_return;
    float delay = SNEAKY_MUSIC_DELAY;
    // Custom music can drop the track or move it. An override counts only above 1: 20 waits 20
    // seconds, while 1 keeps the 14.
    if (const Ref<CustomizeMusic> custom = get<CustomizeMusic>(); custom && custom->enabled()) {
        if (custom->disableSneakyMusic) co_return;
        if (custom->overrideSneakyMusicDelay > 1) delay = custom->overrideSneakyMusicDelay;
    }
    co_await seconds(delay);
    if (finished || !AudioManager::Instance) co_return;
    AudioManager::Instance->playMusic(AudioManager::MusicType::Sneaky, SNEAKY_MUSIC_FADE_SECONDS);
}

bool BlendShapeLevel::mayHaveAudioAd() const {
    if (!isSpecialLevel) return true;
    return flags().audioAdAfterInterstitial && specialLevelPackManager != LoveStoryLevelPackManager::Instance;
}

Routine BlendShapeLevel::doShowAudioAd() {
    if (!mayHaveAudioAd()) co_return;
    if (flags().audioAdWhenNoTouch) {
        object().add<TriggerAudioAdOnNoTouch>();
        co_return;
    }
    const float delay = flags().audioAdAfterInterstitial ? 1 : RandomUtils::getRange(3.0f, 5.0f);
    co_await seconds(delay);
    if (flags().audioAdAtLongLevel) {
        co_await doShowAudioAdAtLongLevel();
    } else if (!isFinished() && StravonAdManager::Instance->shouldShowAdOnLevelLoad()) {
        StravonAdManager::Instance->showAudioAd();
    }
}

Routine BlendShapeLevel::doShowAudioAdAtLongLevel() {
    if (!get<LongLevel>()) co_return;
    const Ref<StravonAdManager> ads = StravonAdManager::Instance;
    const bool hadInterstitial = ads->numberOfInterstitialsShownSinceGameStart > 0;
    // Once the game has shown an interstitial, an audio ad needs a new one since the last audio
    // ad. Before the first there is nothing to count, so the ad is let through but waits 4.5 + 10
    // = 14.5 seconds here, on top of the caller's delay.
    if ((hadInterstitial && ads->numberOfInterstitialsShownSinceLastAudioAd < 1) || ads->isLockedByRv()) co_return;
    if (!hadInterstitial) co_await seconds(EXTRA_DELAY_BEFORE_FIRST_INTERSTITIAL);
    co_await seconds(LONG_LEVEL_AD_DELAY);
    if (!isFinished()) ads->showAudioAd();
}

}  // namespace quellor
