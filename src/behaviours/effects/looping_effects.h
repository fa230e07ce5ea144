#pragma once

#include "engine/render/renderer.h"
#include "game/prelude.h"

/// Once started, these play for as long as their objects last.
namespace quellor {

/// Cycles a colour of the renderer on its object.
class RainbowColorEffect : public Component {
public:
    std::optional<List<Color>> colors;  ///< Left out, five bright ones.
    std::string colorName = "_EmissionColor";

protected:
    void OnStart() override;
};

/// Sweeps its object from side to side like a stage light, while the cone's colour pulses in step.
class StrobeLightEffect : public Component {
public:
    Color fromColor = Color::CLEAR, toColor = Color::CLEAR;
    Ref<MeshRenderer> light;
    float range = 10;  ///< Degrees to either side.
    float speed = 2;   ///< The least seconds that a sweep takes.

protected:
    void OnStart() override;
};

/// Makes a widget pulse, once a second.
class StretchAnimation : public Component {
public:
    Vec3 endScale;

protected:
    void OnStart() override;
};

/// Makes an object breathe, once in two seconds.
class StretchScaleAnimationEffect : public Component {
public:
    Vec3 stretchedScale;

protected:
    void OnStart() override;
};

/// Slides the texture of the renderer on its object sideways, while enabled.
class UvScroll : public Component {
public:
    float scrollSpeed = 0.5f;
    Ref<Renderer> rend;

protected:
    void OnStart() override { rend = get<Renderer>(); }
    void OnUpdate() override { rend->material()->offset = {-Time::now() * scrollSpeed, 0}; }
};

}  // namespace quellor
