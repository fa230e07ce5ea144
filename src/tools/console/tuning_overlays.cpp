/*
 * Runs two tuning panels. The ad panel looks up the newest locks and rewords its lines once a
 * second, and between those lookups moves the bars each frame from the locks it holds. The haptic
 * panel ties six sliders to live haptic values through bindings(): load() copies the values to the
 * sliders, and OnUpdate copies the sliders back every frame. A change of index therefore goes
 * through select(), which reloads the sliders before they are next read.
 */
#include "tools/console/tuning_overlays.h"

#include "device/ads.h"
#include "game/flow/game_manager.h"
#include "game/flow/player_skill_tracker.h"
#include "game/switches/feature_flags.h"
#include "services/ads/no_touch_triggers.h"
#include "services/ads/stravon_ad_manager.h"
#include "services/ads/stravon_audio_ad.h"
#include "services/haptics/haptic_storage.h"

namespace quellor {
namespace {

template <class Lock>
Ref<Lock> newestLock() {
    const List<Ref<Lock>> locks = findComponents<Lock>();
    // Where several locks exist, the one that started last counts. The empty list is handled
    // first, since max needs at least one element.
    return locks.empty() ? nullptr : std::ranges::max(locks, {}, [](const auto& lock) { return lock->startTimestamp; });
}

float progressOf(const TimedLock& lock) {
    // A life of zero or less counts as finished, which also avoids dividing by zero. A lock that
    // began 3 seconds ago with a life of 12 gives 0.25; an overdue one exceeds 1 and is clamped in
    // setProgress().
    return lock.life > 0 ? (Time::now() - lock.startTimestamp) / lock.life : 1;
}

const char* yesNo(bool holds) {
    return holds ? "Yes" : "No";
}

template <class Marker>
const char* levelHas() {
    const Ref<Level> level = GameManager::Instance->level;
    return level && level->get<Marker>() ? "YES" : "NO";
}

std::string videoLine(const StravonAdManager& ads) {
    if (ads.isGameJustStarted()) return formatText("VIDEO: Game just started or level index < {}", ads.ABlevel);
    const auto trigger = findComponent<TriggerAdOnNoTouch>();
    return formatText("VIDEO: ABcooldown: {} ABlevel: {} RV Rdy: {} Intr Rdy: {} Hard: {} No Touch Ad: {}",
                      ads.ABcooldown, ads.ABlevel, yesNo(device::ads().isRewardedVideoAvailable()),
                      yesNo(device::ads().isInterstitialReady()), yesNo(!PlayerSkillTracker::shouldLevelBeEasy()),
                      trigger && !trigger->touched ? "ON" : "OFF");
}

/// Nothing when there is nothing to say.
std::optional<std::string> audioLine(const StravonAdManager& ads) {
    const Ref<StravonAudioAd> unit = ads.audioAd;
    const std::string level = unit ? std::to_string(unit->startAtLevel) : "ABLevel";
    if (ads.isGameJustStarted()) return "AUDIO: Game just started or level index < " + level;
    // The caller keeps its previous text in this case.
    if (!unit) return {};
    if (!unit->isReady()) return "AUDIO: Level index < " + level;
    return formatText(
        "AUDIO: ABcooldown: {} ABlevel: {} Audio Ad Rdy:  Show On Next Level: {}, Intrs Since Last Audio Ad: {} "
        "Long: {} Long Init: {}",
        unit->delayBetweenAds, level, yesNo(ads.showAudioAdOnNextLevelLoad),
        ads.numberOfInterstitialsShownSinceLastAudioAd, levelHas<LongLevel>(), levelHas<LevelWithLongInitialization>());
}

}  // namespace

COMPONENT(AdManagerDebugUI, UIManager, FIELDS(fg, audioFg, text, audioText),
          ACTIONS(setBarVisible, setAudioBarVisible));
COMPONENT(HapticSensitivityDebugUI, UIManager,
          FIELDS(intensitySlider, sharpnessSlider, intensityRangeSlider, sharpnessRangeSlider,
                 progressChangeDeltaSlider, maxProgressBacklogSlider, intensityText, sharpnessText, intensityRangeText,
                 sharpnessRangeText, progressChangeDeltaText, maxProgressBacklogText, registrationIndexText),
          ACTIONS(handleSaveClick, handleNextClick, handlePrevClick));

void AdManagerDebugUI::OnStart() {
    // Measured before setProgress() moves the bar's edge. Both bars are drained against this one
    // width.
    barWidth = fg->size().x;
    setBarVisible(false);
    start(doMonitorAdLock());
    UIManager::OnStart();
}

void AdManagerDebugUI::OnUpdate() {
    if (adLock) setProgress(*fg, progressOf(*adLock));
    if (audioAdLock) setProgress(*audioFg, progressOf(*audioAdLock));
}

void AdManagerDebugUI::setProgress(RectTransform& bar, float progress) const {
    // While the game counts as just started the bar is kept full, whatever the lock says.
    const float drained = StravonAdManager::Instance->isGameJustStarted() ? 0 : clamp01(progress);
    // With a width of 200, a progress of 0.25 sets the right offset to -50, so the bar shrinks
    // from the right. The y offset is kept.
    bar.setOffsetMax({-drained * barWidth, bar.offsetMax().y});
}

Routine AdManagerDebugUI::doMonitorAdLock() {
    while (true) {
        // The wait precedes the first refresh too, so for a second the bar stays as OnStart left
        // it, hidden.
        co_await seconds(1);
        refresh();
    }
}

void AdManagerDebugUI::refresh() {
    const StravonAdManager& ads = *StravonAdManager::Instance;
    adLock = newestLock<AdLock>();
    audioAdLock = newestLock<AudioAdLock>();
    setBarVisible(ads.isGameJustStarted() || adLock);
    setAudioBarVisible((ads.isGameJustStarted() || audioAdLock) && ads.audioAd);
    text->text = videoLine(ads);
    audioText->text = audioLine(ads).value_or(audioText->text);
}

std::array<HapticSensitivityDebugUI::Binding, 6> HapticSensitivityDebugUI::bindings() const {
    using Live = HapticsConstants;
    // Each entry refers to the live value, its slider and its text, so writing through it changes
    // them directly. The trailing 10 is a magnification: the slider for the progress delta stands
    // at 0.5 when the value is 0.05.
    return {
        {{"Intensity", Live::hapticIntensityScale, *intensitySlider, *intensityText},
         {"Sharpness", Live::hapticSharpnessScale, *sharpnessSlider, *sharpnessText},
         {"Intensity Range", Live::hapticIntensityRangeScale, *intensityRangeSlider, *intensityRangeText},
         {"Sharpness Range", Live::hapticSharpnessRangeScale, *sharpnessRangeSlider, *sharpnessRangeText},
         {"Progress delta", Live::hapticProgressChangeDelta, *progressChangeDeltaSlider, *progressChangeDeltaText, 10},
         {"Progress backlog", Live::hapticMaxProgressBacklog, *maxProgressBacklogSlider, *maxProgressBacklogText}}};
}

void HapticSensitivityDebugUI::OnStart() {
    currentIndex = flags().hapticsDefinitionIndex;
    // A negative index in the flags means that none is chosen, so the panel begins with the first.
    if (currentIndex < 0) select(0);
    // Needed for an index of 0 or more, where select() has not run. The sliders must show the live
    // values before OnUpdate starts to copy them back.
    load();
    UIManager::OnStart();
}

void HapticSensitivityDebugUI::OnUpdate() {
    // The index can also change outside this panel, for instance by the step of hapticsIndex().
    // The reload has to come before the next line, or the old slider positions would overwrite the
    // values.
    if (const int index = HapticStorage::getInstance().index; index != currentIndex) select(index);
    // Undoes the multiplication in load().
    for (const Binding& each : bindings()) each.scale = each.slider.value / each.magnification;
    updateText();
}

void HapticSensitivityDebugUI::select(int index) {
    // currentIndex is set along with the storage, so OnUpdate sees no difference afterwards. If
    // the storage settles on another index, OnUpdate follows it.
    HapticStorage::getInstance().setIndex(currentIndex = index);
    load();
}

void HapticSensitivityDebugUI::load() {
    for (const Binding& each : bindings()) each.slider.setValue(each.scale * each.magnification);
    updateText();
}

void HapticSensitivityDebugUI::updateText() const {
    for (const Binding& each : bindings()) each.text.text = formatText("{}: {:.3f}", each.label, each.scale);
    registrationIndexText->text = formatText("Registration Index: {}", HapticStorage::getInstance().index);
}

void HapticSensitivityDebugUI::handleSaveClick() {
    HapticStorage::getInstance().saveHapticValues();
}

void HapticSensitivityDebugUI::handleNextClick() {
    // Counts from the storage's index and leaves the handling of either end to setIndex().
    select(HapticStorage::getInstance().index + 1);
}

void HapticSensitivityDebugUI::handlePrevClick() {
    select(HapticStorage::getInstance().index - 1);
}

}  // namespace quellor
