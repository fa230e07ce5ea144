/*
 * Watches how much of a pose remains and advances the step once little enough does. Two paths lead
 * to the same check: a regular poll, which then waits out the provider's delay, and the lifting of
 * the finger, which skips that delay. Several advance routines can be pending at once, so each
 * tests the goal again after waiting, and a flag lets just the first one through.
 */
#include "posing/cutscene/guide_cut_scene.h"

#include "game/flow/progress_manager.h"
#include "game/switches/feature_flags.h"
#include "game/util/transform_utils.h"
#include "posing/guide/guide_point.h"
#include "posing/level/blend_shape_level.h"
#include "posing/touch/input_manager.h"
#include "services/haptics/haptic_components.h"

namespace quellor {
namespace {

constexpr float CHECK_INTERVAL_SECONDS = 0.25f;

void showOnProgressBar(const Ref<ProgressProvider>& provider) {
    // An empty provider detaches the bar from this step, which is how `OnDisable` uses it.
    if (const auto bar = TransformUtils::findInScene<ProgressManager>(3)) bar->setProgressProvider(provider);
}

}  // namespace

COMPONENT(GuideCutScene, CutScene,
          FIELDS(progressProvider, progressToFinish, guidePointsToActivate, avoidDelayIfTouchUpAndProgressAchieved,
                 allowAdvanceByProgressProvider, additionalCompletionCondition));

void GuideCutScene::OnCreate() {
    CutScene::OnCreate();
    for (const Ref<GuidePoint>& point : guidePointsToActivate) point->object().setActive(true);
}

void GuideCutScene::OnStart() {
    showOnProgressBar(progressProvider);
    addProgressHaptics();
    level->inputManager->touchToggleListeners.add(this, &GuideCutScene::handleTouchToggled);
    start(monitorCompletion());
}

void GuideCutScene::OnDisable() {
    if (level && level->inputManager) level->inputManager->touchToggleListeners.remove(this);
    showOnProgressBar({});
}

void GuideCutScene::addProgressHaptics() const {
    if (!progressProvider || !flags().androidHaptics) return;
    if (flags().hapticsDefinitionIndex < 0 || flags().guidePointBrushing) return;
    const Ref<CustomizeHaptics> custom = progressProvider->get<CustomizeHaptics>();
    if (!custom || !custom->disableHaptics) progressProvider->object().add<HapticBasedOnProgress>();
}

bool GuideCutScene::canComplete() {
    return !additionalCompletionCondition || additionalCompletionCondition->evaluateProgressCondition();
}

bool GuideCutScene::isGoalReached() const {
    // Progress counts down towards 0, so with the default limit 0.19 passes and 0.2 does not.
    // Without a provider the goal is never reached.
    return !levelCompletionTriggered && progressProvider && progressProvider->getProgress() < progressToFinish;
}

Routine GuideCutScene::monitorCompletion() {
    while (true) {
        co_await seconds(CHECK_INTERVAL_SECONDS);
        co_await endOfFrame();
        checkCompletion(true);
    }
}

void GuideCutScene::handleTouchToggled(bool touchDown) {
    if (!touchDown && avoidDelayIfTouchUpAndProgressAchieved) start(doCheckAfterTouchUp());
}

Routine GuideCutScene::doCheckAfterTouchUp() {
    co_await endOfFrame();
    checkCompletion(false);
}

void GuideCutScene::checkCompletion(bool withDelay) {
    // Each poll that finds the goal reached starts another routine: with a delay of 1 s and a poll
    // about every 0.25 s, around four can be waiting together.
    if (isGoalReached() && canComplete()) start(doAdvanceByProgress(withDelay));
}

Routine GuideCutScene::doAdvanceByProgress(bool withDelay) {
    if (withDelay) co_await seconds(progressProvider->delayBeforeFinish);
    co_await endOfFrame();
    // The player may have moved away from the goal during the wait. The flag is set after these
    // tests, so a refused goal is tried again at a later poll, and before the advance, so the
    // routines still waiting stop here.
    if (!isGoalReached() || !allowAdvanceByProgressProvider || refusesToAdvance()) co_return;
    levelCompletionTriggered = true;
    advanceCutSceneByProgressProvider();
}

}  // namespace quellor
