#pragma once

#include "engine/render/effects/effect_renderer.h"

namespace engine {

enum class ParticleFacing {
    Camera,     ///< Upright before the camera, but for its spin.
    Tumbling,   ///< Turning about an axis of its own, and catching the light like paper.
    Stretched,  ///< Drawn out ahead along the direction that it was sent in, `lengthScale` times its size.
};

/// Sends out small pictures, or plain squares, that fly, fall and fade. Lengths and speeds follow its object's scale.
/// content/effects/ has examples.
///
///     - ParticleSystem: {texture: effects/sprites/heart, rate: 6, startSize: 0.5, colors: ["#ff5c8a", "#ffa3c0"]}
class ParticleSystem : public EffectRenderer {
public:
    struct Particle {
        Vec3 position;  ///< In world space, or its object's with `followObject`; likewise the next two.
        Vec3 velocity;
        Vec3 direction;
        Vec3 spinAxis;
        float phase = 0;  ///< Radians; keeps particles from turning and swaying in step.
        float spin = 0;
        float size = 0;
        float age = 0;
        float lifetime = 0;
        Color color;
    };

    bool playOnEnable = true;
    float startDelay = 0;
    int burst = 0;       ///< Particles sent at once at the start of each round.
    float rate = 0;      ///< Particles a second.
    float duration = 1;  ///< Seconds a round.
    bool looping = true;
    int maxParticles = 1000;
    bool destroyWhenDone = false;  ///< Its object, once the last particle of this one and all below it has gone.

    Vec3 direction = UP;  ///< In its object's space.
    float spread = 20;    ///< Degrees to any side of the direction; 180 is all round.
    Vec3 area;            ///< The size of the box that they start in.
    float startLifetime = 1;
    float startSpeed = 2;
    float startSize = 0.3f;
    /// Each particle falls short of the start value by up to this share of it.
    float lifetimeVariation = 0;
    float speedVariation = 0;
    float sizeVariation = 0;
    List<Color> colors;  ///< Each particle takes one; white without any.

    float gravityModifier = 0;  ///< 1 falls like a stone; less than 0 rises.
    float drag = 0;             ///< The rate at which speed is lost, per second.
    float sway = 0;             ///< The speed of a side-to-side drift.
    float spin = 0;             ///< Degrees a second at most, either way.
    bool followObject = false;

    ParticleFacing facing = ParticleFacing::Camera;
    float lengthScale = 1;       ///< A particle's length as a multiple of its size.
    Gradient colorOverLifetime;  ///< Multiplies its colour.
    Curve sizeOverLifetime;      ///< Multiplies its size, if it has keys.

    ParticleSystem() { joinPhase(Phase::Effects); }

    /// Begins the first round again.
    void play();
    /// Sends no more; those under way live on.
    void stop() { emitting = false; }
    void emit(int count);
    bool isAlive() const { return emitting || !living.empty(); }
    const std::vector<Particle>& particles() const { return living; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPhase(Phase) override;
    void build(const View& view, Builder& builder) const override;

private:
    void advanceEmission(float delta);
    void move(Particle& particle, float delta) const;
    Particle newParticle();
    bool isAnyAliveBelow() const;
    float scale() const { return std::abs(transform().worldScale().x); }
    /// Unit vectors along a particle's length and across it, in world space.
    std::pair<Vec3, Vec3> axesOf(const Particle& particle, Vec3 position, const View& view) const;

    std::vector<Particle> living;
    /// Its own, so that effects do not disturb the game's draws.
    std::optional<Random> random;
    bool emitting = false;
    bool burstDue = false;
    float roundTime = 0;  ///< Below 0 during the start delay.
    float owed = 0;       ///< The fraction of a particle that the rate has built up.
};

}  // namespace engine
