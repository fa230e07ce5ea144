#pragma once

#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "game/prelude.h"

namespace engine {
class BendDeformer;
class ParticleSystem;
}  // namespace engine

namespace quellor {

/// Dims or brightens a light when enabled.
class SetLightIntensity : public Component {
public:
    float intensity = 0;
    float duration = 0;
    Ref<Light> light;

protected:
    void OnEnable() override;
};

/// Lets a value from 0 to 1 turn a trickle of particles into a gush.
class TransitionParticleEffectIntensity : public Component {
public:
    float minStartLifetime = 0, maxStartLifetime = 0;
    float minGravityModifier = 0, maxGravityModifier = 0;
    int minParticleCount = 0, maxParticleCount = 0;
    Ref<ParticleSystem> particleSystem;

    void setRatio(float ratio);
};

/// Lets events that carry a number bend a mesh sideways.
class SetBendOffset : public Component {
public:
    Ref<BendDeformer> bendDeformer;

    void setOffset(float offset);
};

/// Gives the mesh renderer on its object a copy of a mesh, to edit as its own.
class AssignMeshAtAwake : public Component {
public:
    Ref<Mesh> mesh;

protected:
    void OnCreate() override;
};

/// Tells whether any camera sees a renderer.
class IsRendererVisible : public Component {
public:
    Ref<Renderer> renderer;
    bool isVisible = false;

protected:
    void OnUpdate() override { isVisible = renderer->isVisible(); }
};

/// Lists the pieces of a broken mesh. It builds nothing.
class PreSlicedMeshBuilder : public Component {
public:
    List<Ref<Object>> pieces;

    void build() {}
};

}  // namespace quellor
