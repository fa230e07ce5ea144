#include "engine/puppet/ragdoll.h"

#include "engine/physics/world/sanitize.h"

namespace engine {
namespace {

using anatomy::PART_COUNT;
using anatomy::PARTS;

constexpr float PIN_RATE = 50;           ///< A full pin's natural frequency, in radians per second.
constexpr float PIN_ACCELERATION = 150;  ///< The hardest that a full pin pulls, however far the limb is dragged.
constexpr float FIRM_PIN = 0.5f;
constexpr float STIFFNESS_PER_SPRING = 2;
constexpr float JOINT_FRICTION = 3;  ///< The rate at which even a limp joint loses its swing, per second.
constexpr float FREE_DRAG = 0.5f;
/// Far more than air has, so that a figure on a finger trails it calmly instead of whirling round it.
constexpr float HELD_DRAG = 3;
constexpr float STILL_SPEED = 0.4f;

float weightOf(float overall, float own) {
    return clamp01(atLeastZero(overall * own));
}

}  // namespace

Ragdoll::Ragdoll(Transform& space, Transform& character)
    : target(space, character), space(space), character(character), limbs(buildLimbs(space, target)) {
    snapToBones();
    follow(false);
}

List<Ref<Muscle>> Ragdoll::muscles() const {
    List<Ref<Muscle>> found;
    for (const RagdollLimb& limb : limbs) {
        if (limb.muscle) found.push_back(limb.muscle);
    }
    return found;
}

bool Ragdoll::isStill() const {
    return std::ranges::all_of(limbs, [](const RagdollLimb& limb) {
        return !limb.muscle || glm::length(limb.muscle->velocity) < STILL_SPEED;
    });
}

float Ragdoll::strain(float pinWeight) const {
    float most = 0;
    for (int i = anatomy::HIPS; i <= anatomy::HEAD; ++i) {
        const Ref<Muscle>& muscle = limbs[i].muscle;
        if (!muscle || weightOf(pinWeight, muscle->pinWeight) < FIRM_PIN) continue;
        most = std::max(most, glm::distance(muscle->position(), target.motionOf(PARTS[i].bone).pose.position));
    }
    return most;
}

void Ragdoll::snapToBones() {
    target.read(0);
    hold();
    for (int i = 0; i < PART_COUNT; ++i) {
        const Ref<Muscle>& muscle = limbs[i].muscle;
        if (!muscle) continue;
        muscle->setPosition(target.bone(PARTS[i].bone).position());
        muscle->transform().setRotation(target.bone(PARTS[i].bone).rotation());
    }
    rememberPoses();
}

void Ragdoll::bringCharacterOver(float groundHeight) {
    const Ref<Muscle>& head = limbs[anatomy::HEAD].muscle;
    if (!hips() || !head) return;
    const Transform& hipsBone = target.bone(HumanBone::Hips);
    const Vec3 animatedSpine = target.bone(HumanBone::Head).position() - hipsBone.position();
    const Vec3 from = projectOnPlane(animatedSpine, UP);
    const bool isLying = glm::length(from) > std::abs(animatedSpine.y);
    if (isLying) {
        const float turn = signedAngle(from, projectOnPlane(head->position() - hips()->position(), UP), UP);
        character->setRotation(axisAngle(UP, turn) * character->rotation());
    }
    const Vec3 offset = hips()->position() - hipsBone.position();
    character->translate({offset.x, groundHeight - character->position().y, offset.z});
    target.read(0);
}

void Ragdoll::simulate(float pinWeight, float muscleWeight, float muscleSpring) {
    rememberPoses();
    // Only on a change, so that a level may make single limbs kinematic.
    const bool letsGo = !std::exchange(isSimulated, true);
    const bool isHeld =
        std::ranges::any_of(limbs, [](const RagdollLimb& limb) { return limb.muscle && limb.muscle->isHeld; });
    for (int i = 0; i < PART_COUNT; ++i) {
        Muscle* muscle = limbs[i].muscle.pointer();
        if (!muscle) continue;
        const float pin = weightOf(pinWeight, muscle->pinWeight);
        if (letsGo) {
            muscle->isKinematic = false;
            muscle->detectCollisions = true;
        }
        // A pin damps by itself, and drag would only make the limb lag behind it.
        muscle->drag = muscle->angularDrag = (isHeld ? HELD_DRAG : FREE_DRAG) * (1 - pin);
        // An animation may pass one limb through another, and a firm pin must not have to fight that.
        muscle->group = PARTS[i].isOuter && pin < FIRM_PIN ? nullptr : this;
        pinLimb(i, pin);
        if (limbs[i].joint) driveJoint(i, atLeastZero(muscleSpring) * weightOf(muscleWeight, muscle->muscleWeight));
    }
}

void Ragdoll::follow(bool touches) {
    isSimulated = false;
    rememberPoses();
    for (int i = 0; i < PART_COUNT; ++i) {
        Muscle* muscle = limbs[i].muscle.pointer();
        if (!muscle) continue;
        const RigidPose pose = target.motionOf(PARTS[i].bone).pose;
        muscle->isKinematic = true;
        muscle->detectCollisions = touches;
        muscle->transform().setPositionAndRotation(pose.position, pose.rotation);
    }
}

void Ragdoll::hold() {
    isSimulated = false;
    rememberPoses();
    for (const Ref<Muscle>& muscle : muscles()) {
        muscle->isKinematic = true;
        muscle->velocity = muscle->angularVelocity = {};
    }
}

void Ragdoll::show(float mappingWeight) {
    if (!(mappingWeight > 0)) return;
    // Frames fall between the steps, so the bones run one step behind, smoothly.
    const float progress = secondsSinceStep() / Time::FIXED_DELTA;
    target.overwrite([&] {
        for (int i = 0; i < PART_COUNT; ++i) {
            const Ref<Muscle>& muscle = limbs[i].muscle;
            if (!muscle) continue;
            Transform& bone = target.bone(PARTS[i].bone);
            const RigidPose limb = blend(poseOf(space) * earlierPoses[i], poseOf(muscle->transform()), progress);
            const RigidPose mapped = blend(poseOf(bone), limb, weightOf(mappingWeight, muscle->mappingWeight));
            bone.setRotation(mapped.rotation);
            if (i == anatomy::HIPS) bone.setPosition(mapped.position);
        }
    });
}

void Ragdoll::pinLimb(int part, float weight) {
    Muscle& muscle = *limbs[part].muscle;
    const auto [pose, velocity, angularVelocity] = target.motionOf(PARTS[part].bone);
    // Softening the spring with distance caps its pull and, unlike a cap on its force, leaves it damped.
    const float gap = glm::distance(muscle.position(), pose.position + velocity * -Time::FIXED_DELTA);
    const float rate = std::min(PIN_RATE * weight * weight, std::sqrt(PIN_ACCELERATION * weight / (gap + 1e-4f)));
    const auto springFor = [rate](float inertia) { return Spring{inertia * rate * rate, 2 * inertia * rate}; };
    muscle.pin = {pose, velocity, angularVelocity, springFor(muscle.mass), springFor(muscle.mass * LIMB_INERTIA)};
}

void Ragdoll::driveJoint(int part, float spring) {
    ConfigurableJoint& joint = *limbs[part].joint;
    const TargetPose::Motion own = target.motionOf(PARTS[part].bone);
    const TargetPose::Motion parent = target.motionOf(PARTS[PARTS[part].parent].bone);
    const RigidPose relative = parent.pose.inverse() * own.pose;
    // Bones without a muscle, such as the collar, move the joint.
    joint.connectedAnchor = relative.position / joint.transform().worldScale();
    joint.targetRotation = relative.rotation;

    const float stiffness = spring * STIFFNESS_PER_SPRING;
    const float muscleDamping = 1.4f * std::sqrt(stiffness);
    const float damping = muscleDamping + JOINT_FRICTION;
    joint.drive = {limbs[part].load * stiffness, limbs[part].load * damping};
    joint.targetAngularVelocity = glm::conjugate(parent.pose.rotation) *
                                  (own.angularVelocity - parent.angularVelocity) * (muscleDamping / damping);
}

void Ragdoll::rememberPoses() {
    const RigidPose intoSpace = poseOf(space).inverse();
    for (int i = 0; i < PART_COUNT; ++i) {
        if (limbs[i].muscle) earlierPoses[i] = intoSpace * poseOf(limbs[i].muscle->transform());
    }
}

}  // namespace engine
