#pragma once

#include "engine/ui/pointer.h"
#include "game/prelude.h"

namespace quellor {

/// Calls back in every frame in which its widget is held down.
class PointerListener : public Component, public PointerHandler {
public:
    Callback<> onTouchDown;
    bool pressed = false;

    void OnPointerDown(Vec2) override { pressed = true; }
    void OnPointerUp() override { pressed = false; }

protected:
    void OnUpdate() override {
        if (pressed) onTouchDown();
    }
};

}  // namespace quellor
