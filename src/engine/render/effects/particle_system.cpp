/*
 * Simulates particles in the effects phase and draws each living one as a quad when a view asks
 * for them. A phase moves the particles, removes the expired ones and only then emits, so new ones
 * begin at age 0 without having moved. With `followObject` they are kept in the object's space and
 * transformed when drawn; otherwise they are converted to world space once, at birth.
 */
#include "engine/render/effects/particle_system.h"

namespace engine {
namespace {

constexpr Vec3 GRAVITY{0, -9.81f, 0};
constexpr float SWAY_RADIANS_PER_SECOND = 4;
/// The brightness of tumbling paper seen edge on.
constexpr float EDGE_BRIGHTNESS = 0.72f;

/// Seeds every particle system.
struct ParticleSeeds : Service {
    Random random{Run::current().config.seed};
};

/// Evenly over the cap of a sphere.
Vec3 withinCone(Vec3 axis, float halfAngle, Random& random) {
    // Equal steps of the cosine cover equal areas of a sphere, so drawing it evenly does not crowd
    // the axis. Past 180 degrees the cosine would rise again and narrow the cone, hence the limit.
    const float cosine = random.range(std::cos(std::min(halfAngle, 180.f) * DEG_TO_RAD), 1.f);
    const Vec3 side = axisAngle(axis, random.range(0.f, 360.f)) * perpendicular(axis);
    return axis * cosine + side * std::sqrt(std::max(1 - cosine * cosine, 0.f));
}

}  // namespace

ENUM(ParticleFacing, Camera, Tumbling, Stretched);
COMPONENT(ParticleSystem, EffectRenderer,
          FIELDS(playOnEnable, startDelay, burst, rate, duration, looping, maxParticles, destroyWhenDone, direction,
                 spread, area, startLifetime, startSpeed, startSize, lifetimeVariation, speedVariation, sizeVariation,
                 colors, gravityModifier, drag, sway, spin, followObject, facing, lengthScale, colorOverLifetime,
                 sizeOverLifetime),
          ACTIONS(play, stop, emit));

void ParticleSystem::play() {
    emitting = burstDue = true;
    roundTime = -startDelay;
    owed = 0;
}

void ParticleSystem::emit(int count) {
    // Particles beyond the limit are dropped, not postponed: `advanceEmission` takes them off
    // `owed` all the same.
    for (; count > 0 && std::ssize(living) < maxParticles; --count) living.push_back(newParticle());
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) play();
}

void ParticleSystem::OnDisable() {
    stop();
    living.clear();
}

void ParticleSystem::OnPhase(Phase) {
    const float delta = Time::delta();
    for (Particle& particle : living) move(particle, delta);
    std::erase_if(living, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (emitting && delta > 0) advanceEmission(delta);
    // Only one that has sent something has a generator.
    if (destroyWhenDone && random && !isAnyAliveBelow()) destroy(object());
}

void ParticleSystem::advanceEmission(float delta) {
    // Time spent in the start delay does not count towards the rate. If a step of 0.3 goes from
    // -0.1 to 0.2, only 0.2 seconds are owed.
    const float from = std::max(roundTime, 0.f);
    roundTime += delta;
    if (roundTime < 0) return;
    if (std::exchange(burstDue, false)) emit(burst);
    // A last round is cut off at its duration, while a looping one also counts the overshoot,
    // which becomes the start of the next round. A rate of 10 over 0.25 seconds owes 2.5: two are
    // sent and 0.5 is carried over.
    owed += rate * std::max((looping ? roundTime : std::min(roundTime, duration)) - from, 0.f);
    emit(floorToInt(owed));
    owed -= std::floor(owed);
    if (roundTime < duration) return;
    roundTime = repeat(roundTime, duration);
    // Looping makes the next burst due in the following step; otherwise emission ends here.
    emitting = burstDue = looping;
}

ParticleSystem::Particle ParticleSystem::newParticle() {
    if (!random) random.emplace(service<ParticleSeeds>().random.next());
    const auto varied = [&](float value, float variation) { return value * (1 - variation * random->value()); };
    // The members draw from one generator in the order written, so adding or moving a draw changes
    // the particles that follow from the same seed.
    Particle particle{
        .position = area * (Vec3{random->value(), random->value(), random->value()} - 0.5f),
        .direction = withinCone(normalized(direction) == Vec3() ? UP : normalized(direction), spread, *random),
        .spinAxis = random->onUnitSphere(),
        .phase = random->range(0.f, 2 * PI),
        .spin = varied(spin * DEG_TO_RAD, 0.6f) * signOf(random->value() - 0.5f),
        .size = varied(startSize, sizeVariation),
        .lifetime = varied(startLifetime, lifetimeVariation),
        .color = colors.empty() ? Color::WHITE : colors[random->range(0, colors.count())],
    };
    if (!followObject) {
        particle.position = transform().transformPoint(particle.position);
        particle.direction = transform().transformDirection(particle.direction);
    }
    // A following particle gets its scale from the object's transform when drawn, so scaling its
    // speed here would count twice.
    particle.velocity = particle.direction * (varied(startSpeed, speedVariation) * (followObject ? 1 : scale()));
    return particle;
}

void ParticleSystem::move(Particle& particle, float delta) const {
    const Vec3 gravity = followObject ? transform().inverseTransformDirection(GRAVITY) : GRAVITY * scale();
    // The horizontal part of the random spin axis gives each particle its own direction and
    // strength of sway.
    const Vec3 drift = Vec3(particle.spinAxis.x, 0, particle.spinAxis.z) * (followObject ? sway : sway * scale());
    particle.age += delta;
    // The exponential makes the drag independent of the frame rate: two steps of half a second
    // slow a particle as much as one of a second.
    particle.velocity = (particle.velocity + gravity * (gravityModifier * delta)) * std::exp(-drag * delta);
    particle.position +=
        (particle.velocity + drift * std::sin(particle.phase + particle.age * SWAY_RADIANS_PER_SECOND)) * delta;
}

// A system that is still emitting counts as alive even without particles, so a looping one keeps
// the object until it is stopped.
bool ParticleSystem::isAnyAliveBelow() const {
    bool alive = false;
    object().visitTree([&](const Object& part) {
        for (const Ref<ParticleSystem>& system : part.getAll<ParticleSystem>()) alive |= system->isAlive();
    });
    return alive;
}

std::pair<Vec3, Vec3> ParticleSystem::axesOf(const Particle& particle, Vec3 position, const View& view) const {
    if (facing == ParticleFacing::Stretched) {
        // Uses the direction of sending, not the velocity, so gravity does not turn a stretched
        // particle.
        const Vec3 ahead = followObject ? transform().transformDirection(particle.direction) : particle.direction;
        return {ahead, across(ahead, position, view)};
    }
    const float angle = particle.spin * particle.age;
    const Quat rotation = facing == ParticleFacing::Camera ? view.rotation * glm::angleAxis(angle, FORWARD)
                                                           : glm::angleAxis(angle + particle.phase, particle.spinAxis) *
                                                                 glm::angleAxis(particle.phase, FORWARD);
    return {rotation * RIGHT, rotation * UP};
}

void ParticleSystem::build(const View& view, Builder& builder) const {
    for (const Particle& particle : living) {
        // A particle with no lifetime can be drawn once, since emission comes after the removal;
        // it counts as fully aged instead of dividing by zero.
        const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
        const float size =
            particle.size * scale() * (sizeOverLifetime.keys.empty() ? 1 : sizeOverLifetime.evaluate(life));
        const Vec3 position = followObject ? transform().transformPoint(particle.position) : particle.position;
        const auto [along, up] = axesOf(particle, position, view);
        const Vec3 normal = glm::cross(up, along);

        Color color = particle.color * colorOverLifetime.evaluate(life);
        if (facing == ParticleFacing::Tumbling) {
            // Either face on gives full brightness and edge on gives 0.72; a dot product of 0.5
            // gives 0.86. The alpha is put back because the multiplication would fade it too.
            color = (color * lerp(EDGE_BRIGHTNESS, 1, std::abs(glm::dot(normal, view.forward())))).withAlpha(color.a);
        }
        // A stretched quad begins at the particle's position and reaches ahead; the others are
        // centred on it.
        const Vec2 pivot(facing == ParticleFacing::Stretched ? 0 : 0.5f, 0.5f);
        // The order of the corners is the one that `joinLastFour` expects: bottom and top on the
        // left, then on the right.
        for (Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
            const Vec2 offset = (uv - pivot) * Vec2(size * lengthScale, size);
            builder.addVertex(position + along * offset.x + up * offset.y, normal, uv, color);
        }
        builder.joinLastFour();
    }
}

}  // namespace engine
