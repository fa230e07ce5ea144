/*
 * Runs a level's script as a linked chain in which a step switches itself off, reports to the
 * level, and switches on its successor.
 */
#include "posing/cutscene/cut_scene.h"

#include "game/util/transform_utils.h"
#include "posing/level/blend_shape_level.h"

namespace quellor {

COMPONENT(CutScene, Component, FIELDS(next),
          ACTIONS(advanceCutScene, advanceCutSceneByProgressProvider, advanceCutSceneByContinueButton));

void CutScene::OnCreate() {
    level = findParent<BlendShapeLevel>(this);
}

void CutScene::OnEnable() {
    level->handleCutSceneEnabled(this);
}

void CutScene::advanceCutScene() {
    if (!object().activeSelf()) return;
    if (!next) return logError("{} has no next cut scene", describe());
    object().setActive(false);
    // The level hears that this step ended before the successor's `OnEnable` reports the new one.
    level->handleCutSceneDisabled(this);
    next->object().setActive(true);
}

}  // namespace quellor
