#pragma once

#include "engine/render/renderer.h"
#include "game/prelude.h"

namespace engine {
class Sprite;
}

namespace quellor {

/// Gives a renderer another material when enabled.
class SetRendererMaterial : public Component {
public:
    Ref<Material> material;
    Ref<Renderer> renderer;
    int materialIndex = 0;

protected:
    void OnEnable() override;
};

/// Recolours a renderer when enabled, at once or over a time.
class SetRendererMaterialColor : public Component {
public:
    Color color = Color::CLEAR;
    Ref<Renderer> renderer;
    bool ignoreA = false, ignoreR = false, ignoreG = false, ignoreB = false;
    float duration = 0;

protected:
    void OnEnable() override;
};

/// Puts a picture on a renderer when enabled.
class SetRendererMaterialSprite : public Component {
public:
    Ref<Sprite> sprite;
    Ref<Renderer> renderer;

protected:
    void OnEnable() override;
};

/// Lets events that carry a colour paint the renderer on its object, or make it glow.
class ScriptableRenderer : public Component {
public:
    Ref<Renderer> renderer;

    void setMaterialColor(Color color) { renderer->material()->color = color; }
    void setEmissionColor(Color color) { renderer->material()->emission = color; }
    void setEmissionColorWithDoubleIntensity(Color color) { setEmissionColor(color * 2); }
    void setEmissionColorWithTripleIntensity(Color color) { setEmissionColor(color * 3); }

protected:
    void OnCreate() override { renderer = get<Renderer>(); }
};

/// Sets where in the drawing order all of a renderer's materials come, as a mask needs.
class SetMaskRenderQueue : public Component {
public:
    int queue = 3000;
    Ref<Renderer> renderer;

protected:
    void OnCreate() override;
};

/// Draws the mesh on its object after the masks, so that they hide it.
class MaskObject : public Component {
protected:
    void OnStart() override;
};

/// The same for a skinned mesh.
class MaskSkinnedObject : public Component {
protected:
    void OnStart() override;
};

}  // namespace quellor
