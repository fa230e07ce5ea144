/*
 * Holds yes-or-no flags that scenes read and flip, either in the saved settings or in a static
 * map. A change goes through flip(), which inverts the value, stores it and only then notifies, so
 * listeners that read the store see the new value.
 */
#include "game/helpers/scene_flags.h"

#include "engine/storage/settings.h"
#include "game/util/persistence_utils.h"

namespace quellor {

COMPONENT(SceneFlag, Component, FIELDS(defaultValue, currentValue), ACTIONS(setValue, triggerNotification));
COMPONENT(PersistedFlag, SceneFlag, FIELDS(persistedKey, flipWhenEnabled));
COMPONENT(PersistedFlagTrigger, PersistedFlag, FIELDS(onTrue, onFalse), ACTIONS(toggle));
COMPONENT(PersistedFlagGameObjectSelector, PersistedFlag, FIELDS(onTrue, onFalse, waitForEndOfFrame), ACTIONS(toggle));
COMPONENT(TransientFlagTrigger, SceneFlag, FIELDS(transientKey, onTrue, onFalse), ACTIONS(toggle));
RESET_EACH_RUN(TransientFlagTrigger::flags);

void SceneFlag::setValue(bool value) {
    if (value != currentValue) flip(true);
}

void SceneFlag::flip(bool notify) {
    currentValue = !currentValue;
    store();
    if (notify) triggerNotification();
}

void PersistedFlag::loadAndNotify(bool notifyOfFlip) {
    currentValue = PersistenceUtils::getBool(persistedKey, defaultValue);
    triggerNotification();
    // With a default of false and nothing saved, the first enabling announces false and then saves
    // true. The next one reads true, announces it and flips no more.
    if (flipWhenEnabled && currentValue == defaultValue) flip(notifyOfFlip);
}

void PersistedFlag::store() {
    PersistenceUtils::setBool(persistedKey, currentValue);
    settings().flush();
}

void PersistedFlagGameObjectSelector::triggerNotification() {
    if (const Ref<Object>& chosen = currentValue ? onTrue : onFalse) chosen->setActive(true);
}

Routine PersistedFlagGameObjectSelector::doToggle() {
    if (waitForEndOfFrame) co_await endOfFrame();
    // The flip is saved silently, since announcing it would activate the second object right after
    // the first.
    loadAndNotify(false);
}

bool TransientFlagTrigger::getBool(const std::string& key, bool defaultValue) {
    const auto found = flags.find(key);
    // Uses find because the map's index operator would insert a missing key as false and hide the
    // caller's default.
    return found == flags.end() ? defaultValue : found->second;
}

void TransientFlagTrigger::OnEnable() {
    currentValue = getBool(transientKey, defaultValue);
    triggerNotification();
}

}  // namespace quellor
