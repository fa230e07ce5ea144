#pragma once

#include "engine/engine.h"

namespace device {

/// What covers the screen in place of an ad: a countdown on real time.
class AdPlaceholder {
public:
    AdPlaceholder(bool dismissible, float length);

    /// Call once a frame.
    void update();
    void remove();

    float secondsShown() const { return static_cast<float>(engine::Time::preciseRealNow() - openedAt); }
    /// Whether the player has tapped it away in this frame.
    bool wasDismissed() const;

private:
    bool dismissible;
    float length;
    double openedAt = engine::Time::preciseRealNow();
    engine::Ref<engine::Object> screen;
};

}  // namespace device
