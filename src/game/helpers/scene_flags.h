#pragma once

#include "game/prelude.h"

namespace quellor {

/// A yes or no that a designer keeps under a key, and that is announced when it is read or changed.
class SceneFlag : public Component {
public:
    bool defaultValue = false;
    bool currentValue = false;

    void setValue(bool value);
    virtual void triggerNotification() = 0;

protected:
    void flip(bool notify);
    virtual void store() = 0;
};

/// A flag in the saved settings.
class PersistedFlag : public SceneFlag {
public:
    std::string persistedKey;
    bool flipWhenEnabled = false;  ///< Leaves its default once that has been announced, for a "first time" flag.

protected:
    void loadAndNotify(bool notifyOfFlip);
    void store() override;
};

/// Raises one of two events by a saved flag.
class PersistedFlagTrigger : public PersistedFlag {
public:
    Event<> onTrue, onFalse;

    void toggle() { flip(true); }
    void triggerNotification() override { currentValue ? onTrue() : onFalse(); }

protected:
    void OnEnable() override { loadAndNotify(true); }
};

/// Activates one of two objects by a saved flag, and leaves the other as it is.
class PersistedFlagGameObjectSelector : public PersistedFlag {
public:
    Ref<Object> onTrue, onFalse;
    bool waitForEndOfFrame = false;

    void toggle(bool shouldTriggerNotification) { flip(shouldTriggerNotification); }
    void triggerNotification() override;

protected:
    void OnEnable() override { start(doToggle()); }

private:
    Routine doToggle();
};

/// Raises one of two events by a flag that lasts until the game is closed.
class TransientFlagTrigger : public SceneFlag {
public:
    static inline std::map<std::string, bool> flags;

    std::string transientKey;
    Event<> onTrue, onFalse;

    static bool getBool(const std::string& key, bool defaultValue);
    static void setBool(const std::string& key, bool value) { flags[key] = value; }

    void toggle() { flip(true); }
    void triggerNotification() override { currentValue ? onTrue() : onFalse(); }

protected:
    void OnEnable() override;
    void store() override { setBool(transientKey, currentValue); }
};

}  // namespace quellor
