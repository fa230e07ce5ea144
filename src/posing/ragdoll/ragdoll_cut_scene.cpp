/*
 * Makes the first request to advance tell its listeners and wait `delayBeforeAdvance` seconds
 * before the base class advances; later requests do nothing.
 */
#include "posing/ragdoll/ragdoll_cut_scene.h"

namespace quellor {

COMPONENT(RagdollCutScene, GuideCutScene, FIELDS(advanceListeners, delayBeforeAdvance));

void RagdollCutScene::advanceCutScene() {
    if (!std::exchange(advanced, true)) start(doAdvanceCutScene());
}

Routine RagdollCutScene::doAdvanceCutScene() {
    advanceListeners();
    co_await seconds(delayBeforeAdvance);
    GuideCutScene::advanceCutScene();
}

}  // namespace quellor
