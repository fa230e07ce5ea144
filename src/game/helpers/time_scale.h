#pragma once

#include "game/prelude.h"

namespace quellor {

/// Lets events speed the game up, and eases it back. It owns the time scale while it is enabled.
class TimeScaleController : public Component {
public:
    float maxTimeScale = 2;
    float minTimeScale = 1;
    float cooldownDuration = 2;  ///< Seconds for the scale to fall by 1.
    float timeScale = 0;

    void addTimeScale(float timeScaleDelta) {
        timeScale = clamp(timeScale + timeScaleDelta, minTimeScale, maxTimeScale);
    }

protected:
    void OnUpdate() override;
    void OnDisable() override { Time::setScale(1); }
};

/// Offers a way out while time stands still or crawls, and goes once it runs again.
class TimeScaleRescueCanvas : public Component {
public:
    void restoreTimeScale();

protected:
    void OnUpdate() override;
};

/// Sets the time scale when it is enabled.
class SetTimeScale : public Component {
public:
    float timeScale = 1;
    bool restoreOnDisable = false;
    float originalTimeScale = 1;
    bool hasBeenEnabled = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace quellor
