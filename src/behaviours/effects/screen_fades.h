#pragma once

#include "game/prelude.h"

namespace engine {
class Graphic;
}

namespace quellor {

/// Fades a widget when it starts.
class FadeUI : public Component {
public:
    Ref<Graphic> graphic;
    float fadeValue = 0;
    float duration = 0;

protected:
    void OnStart() override;
};

/// When enabled, covers the screen with a colour, fires its event behind it, and uncovers it.
class TransitionFade : public Component {
public:
    Event<> action;
    Color color = Color::BLACK;
    float transitionInDuration = 0.5f, transitionOutDuration = 0.5f;

protected:
    void OnEnable() override;
};

}  // namespace quellor
