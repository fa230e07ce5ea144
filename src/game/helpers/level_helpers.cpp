/*
 * Connects objects inside a level to its end, its difficulty and its place in the hierarchy. The
 * work happens on enabling, so switching an object on is how a scene triggers it.
 */
#include "game/helpers/level_helpers.h"

#include "game/flow/game_manager.h"
#include "game/flow/player_skill_tracker.h"
#include "game/util/transform_utils.h"
#include "services/ads/stravon_ad_manager.h"

namespace quellor {

COMPONENT(FinishLevel, Component, FIELDS(finishWithSuccess));
COMPONENT(DisableGameObjectsIfLevelShouldBeEasy, Component, FIELDS(objects));
COMPONENT(TriggerEventOnLevelFailCount, Component, FIELDS(listeners, numberOfLevelFailsInARow));
COMPONENT(TriggerEventIfGameJustStarted, Component, FIELDS(reverse, listeners));
COMPONENT(SetLevelParent, Component, FIELDS(child), ACTIONS(setLevelParent));
COMPONENT(SetSceneParent, Component);

void FinishLevel::OnEnable() {
    const auto level = findParent<Level>(this);
    // Enabling this again is harmless to the result, since the level accepts only its first
    // finish.
    if (level) finishWithSuccess ? level->finishLevelWithSuccess() : level->finishLevelWithFailure();
}

void DisableGameObjectsIfLevelShouldBeEasy::OnEnable() {
    if (!PlayerSkillTracker::shouldLevelBeEasy()) return;
    // Parts are only switched off here; nothing in this component switches them on again.
    for (const Ref<Object>& hardPart : objects) hardPart->setActive(false);
}

void TriggerEventOnLevelFailCount::OnEnable() {
    // With a threshold of 3 this fires at 3 fails and also at 4 or more.
    if (GameManager::Instance->numberOfLevelFailsInARow >= numberOfLevelFailsInARow) listeners();
}

void TriggerEventIfGameJustStarted::OnEnable() {
    // The comparison works as an exclusive or: just started and not reversed fires, just started
    // and reversed does not.
    if (StravonAdManager::Instance->isGameJustStarted() != reverse) listeners();
}

void SetLevelParent::setLevelParent() {
    if (!child) child = transform();
    if (const auto level = findLevelParent(this)) child->setParent(level->transform());
}

void SetSceneParent::OnEnable() {
    if (const auto level = findLevelParent(this)) transform().setParent(level->transform().parent());
}

}  // namespace quellor
