/*
 * Drives or rewires the chain of steps from outside. Rewiring overwrites `next` on an earlier
 * step, which reads that field at the moment it advances, so a change counts only if it lands
 * before then.
 */
#include "posing/cutscene/cut_scene_steps.h"

#include "game/switches/feature_flags.h"
#include "game/util/transform_utils.h"

namespace quellor {

COMPONENT(AdvanceCutScene, Component, FIELDS(cutScene, delay), ACTIONS(advanceCutScene));

Ref<CutScene> AdvanceCutScene::getCutScene() {
    if (!cutScene) cutScene = findParent<CutScene>(this);
    return cutScene;
}

Routine AdvanceCutScene::OnStartRoutine() {
    // A zero delay skips the wait altogether, so the step advances within the start itself.
    if (delay != 0) co_await seconds(delay);
    advanceCutScene();
}

COMPONENT(AdvanceCutSceneTrigger, Component, FIELDS(cutScene));

COMPONENT(AssignNextCutScene, Component, FIELDS(previous, next, requireDynamicCutSceneSkipFeature, delay));

void AssignNextCutScene::OnEnable() {
    if (!requireDynamicCutSceneSkipFeature || flags().dynamicCutSceneSkip) start(doAssign());
}

Routine AssignNextCutScene::doAssign() {
    co_await seconds(delay);
    previous->next = next;
}

COMPONENT(SetNextCutScene, Component, FIELDS(previous, next, advanceImmediately, waitForEndOfFrame));

Routine SetNextCutScene::doSetNext() {
    if (waitForEndOfFrame) co_await endOfFrame();
    // Must precede the advance, which would otherwise follow the old link.
    previous->next = next;
    if (advanceImmediately) previous->advanceCutScene();
}

}  // namespace quellor
