#pragma once

#include "game/prelude.h"

/// Small components that tie a level's objects to the game flow. Each acts when it is enabled.
namespace quellor {

/// Ends the enclosing level.
class FinishLevel : public Component {
public:
    bool finishWithSuccess = false;

protected:
    void OnEnable() override;
};

/// Takes away a level's hard parts when the player needs it easy.
class DisableGameObjectsIfLevelShouldBeEasy : public Component {
public:
    List<Ref<Object>> objects;

protected:
    void OnEnable() override;
};

/// Fires once the player has failed this level at least so many times in a row.
class TriggerEventOnLevelFailCount : public Component {
public:
    Event<> listeners;
    int numberOfLevelFailsInARow = 0;

protected:
    void OnEnable() override;
};

/// Fires early in a play session or, reversed, only later.
class TriggerEventIfGameJustStarted : public Component {
public:
    bool reverse = false;
    Event<> listeners;

protected:
    void OnEnable() override;
};

/// Moves an object, its own unless one is given, up to the level's root.
class SetLevelParent : public Component {
public:
    Ref<Transform> child;

    void setLevelParent();

protected:
    void OnEnable() override { setLevelParent(); }
};

/// Moves its object out of the level, so that it outlives it.
class SetSceneParent : public Component {
protected:
    void OnEnable() override;
};

}  // namespace quellor
