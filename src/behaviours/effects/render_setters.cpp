/*
 * Applies stored or passed values to lights, particle systems, bend deformers and meshes. The
 * light changes on enabling and the mesh on creation, while particles and bend wait for a caller
 * to pass a ratio or an offset.
 */
#include "behaviours/effects/render_setters.h"

#include "engine/render/effects/bend_deformer.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/render_tweens.h"

namespace quellor {

COMPONENT(SetLightIntensity, Component, FIELDS(intensity, duration, light));
COMPONENT(TransitionParticleEffectIntensity, Component,
          FIELDS(minStartLifetime, maxStartLifetime, minGravityModifier, maxGravityModifier, minParticleCount,
                 maxParticleCount, particleSystem),
          ACTIONS(setRatio));
COMPONENT(SetBendOffset, Component, FIELDS(bendDeformer), ACTIONS(setOffset));
COMPONENT(AssignMeshAtAwake, Component, FIELDS(mesh));
COMPONENT(IsRendererVisible, Component, FIELDS(renderer));
COMPONENT(PreSlicedMeshBuilder, Component, FIELDS(pieces), ACTIONS(build));

void SetLightIntensity::OnEnable() {
    tween::intensity(light, intensity, duration);
}

void TransitionParticleEffectIntensity::setRatio(float ratio) {
    // A ratio of 0 gives the minimums and 1 the maximums.
    particleSystem->startLifetime = lerp(minStartLifetime, maxStartLifetime, ratio);
    // Blended as floats and then cut to a whole number: halfway between 10 and 25 is 17.5, which
    // becomes 17.
    particleSystem->maxParticles = truncateToInt(lerp<float>(minParticleCount, maxParticleCount, ratio));
    particleSystem->gravityModifier = lerp(minGravityModifier, maxGravityModifier, ratio);
}

void SetBendOffset::setOffset(float offset) {
    // Sets x alone; the rest of the offset stays as it was.
    bendDeformer->offset.x = offset;
}

void AssignMeshAtAwake::OnCreate() {
    const Ref<MeshRenderer> renderer = get<MeshRenderer>();
    renderer->mesh = mesh;
    // Follows the assignment, so that it applies to the new mesh and not to the one before.
    renderer->ownMesh();
}

}  // namespace quellor
