/*
 * Builds a ragdoll's limbs from a character's skeleton. Figure adds up the bones' offsets into a
 * rest pose, and from it the parts in PARTS get colliders and joints in the bones' own units,
 * which the limb's scale then brings to world size. Children and joints that exist already are
 * reused and refitted. PARTS has to list a parent before its children, since a joint needs the
 * parent's muscle.
 */
#include "engine/puppet/limb_builder.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

using anatomy::Form;
using anatomy::Part;
using anatomy::PARTS;

// Shares of the figure's size.
constexpr float HAND_LENGTH = 0.11f;
constexpr float SOLE_THICKNESS = 0.0225f;

/// The character at rest, in the units of its bones.
class Figure {
public:
    explicit Figure(const TargetPose& target) {
        // Rotations are left out, so this is the pose with every bone unturned. It needs a
        // parent's index to be below its child's; bone 0 stays at the origin.
        for (int i = 1; i < HUMAN_BONE_COUNT; ++i) {
            places[i] = places[parentBone(HumanBone(i))] + target.bone(HumanBone(i)).localPosition();
        }
    }

    // The toe bone is taken to lie one sole's thickness above the ground, so a head-to-toe height
    // of 1.955 gives a size of 2.
    float size() const { return (places[HumanBone::Head].y - places[HumanBone::LeftToeBase].y) / (1 - SOLE_THICKNESS); }
    Vec3 start(const Part& part) const { return places[part.bone]; }

    /// From its bone to its tip.
    Vec3 span(const Part& part) const {
        if (part.tip != part.bone) return places[part.tip] - start(part);
        if (part.form == Form::Ball) return UP * size() * part.radius * 1.75f;
        return normalized(span(PARTS[part.parent])) * size() * HAND_LENGTH;
    }

private:
    PerBone<Vec3> places{};
};

void fitCollider(Object& limb, const Part& part, const Figure& figure) {
    const Vec3 span = figure.span(part);
    const float radius = part.radius * figure.size();
    if (part.form == Form::Foot) {
        const Bounds shoe =
            Bounds::between({-radius, span.y - SOLE_THICKNESS * figure.size(), -radius}, {radius, 0, span.z + radius});
        BoxCollider& box = *limb.getOrAdd<BoxCollider>();
        box.center = shoe.center;
        box.size = shoe.size;
        return;
    }
    CapsuleCollider& capsule = *limb.getOrAdd<CapsuleCollider>();
    capsule.center = part.bone == HumanBone::Hips ? span / 8.0f : span / 2.0f;
    capsule.radius = radius;
    capsule.axis = part.form == Form::Limb ? span : RIGHT;
    capsule.height =
        part.form == Form::Limb ? glm::length(span) + radius : radius * (part.form == Form::Trunk ? 2.8f : 2);
}

void fitJoint(ConfigurableJoint& joint, const Part& part, const Figure& figure) {
    // A foot's span runs forward, so its cross product with FORWARD would come close to zero and
    // give no usable hinge axis.
    const Vec3 along = normalized(part.form == Form::Foot ? -UP : figure.span(part));
    const auto& [backwards, forwards, twist, sideways, isShoulder] = part.freedom;
    joint.connectedAnchor = figure.start(part) - figure.start(PARTS[part.parent]);
    if (isShoulder) {
        // The swing is wide both ways, so it is measured about the arm's length rather than about a hinge.
        joint.axis = along;
        joint.secondaryAxis = glm::cross(along, FORWARD);
        joint.restRotation = fromToRotation(along, RIGHT * signOf(along.x));
        joint.minAngles = -Vec3(twist, backwards, sideways);
        joint.maxAngles = {twist, forwards, sideways};
    } else {
        joint.axis = glm::cross(along, FORWARD);
        joint.secondaryAxis = along;
        joint.restRotation = Quat();
        // The angles go in the order axis, secondary axis, third axis: here the swing comes first,
        // for a shoulder the twist.
        joint.minAngles = -Vec3(backwards, twist, sideways);
        joint.maxAngles = {forwards, twist, sideways};
    }
}

Object& findOrMakeLimb(Transform& parent, std::string_view name) {
    if (const Ref<Transform> found = parent.findChild(name)) return found->object();
    return *createObject(std::string(name), parent);
}

}  // namespace

RagdollLimbs buildLimbs(Transform& parent, const TargetPose& target) {
    const Figure figure(target);
    const float scale = target.bone(HumanBone::Hips).worldScale().y;
    RagdollLimbs limbs;
    for (int i = 0; const Part& part : PARTS) {
        Object& object = findOrMakeLimb(parent, part.name);
        if (object.layer == 0) object.layer = std::max(layerNamed("Character"), 0);
        // Gives the limb the world scale of the hips bone: a bone at 2 under a parent at 4 makes
        // 0.5. A parent scaled to zero is skipped, as it can't be divided by.
        if (parent.worldScale().y != 0) object.transform().setLocalScale(Vec3(scale / parent.worldScale().y));
        fitCollider(object, part, figure);

        RagdollLimb& limb = limbs[i];
        limb.muscle = object.getOrAdd<Muscle>();
        limb.muscle->mass = part.mass;
        if (part.parent != anatomy::NO_PARENT) {
            const Ref<Rigidbody> parentBody = limbs[part.parent].muscle;
            // A level may have given the limb joints of its own.
            for (const auto& joint : object.getAll<ConfigurableJoint>()) {
                // If several joints lead to the parent, the last one is kept; joints to other
                // bodies are left as they are.
                if (joint->connectedBody == parentBody) limb.joint = joint;
            }
            if (!limb.joint) limb.joint = object.add<ConfigurableJoint>();
            limb.joint->connectedBody = parentBody;
            fitJoint(*limb.joint, part, figure);
        }
        const Vec3 center = figure.start(part) + figure.span(part) / 2.0f;
        // Adds this part's inertia to its own load and to that of each ancestor up to the root: a
        // mass of 3 at 0.5 from a joint adds 3 * (0.25 + 0.2) = 1.35. The ragdoll scales its joint
        // drives by the sum. `i` also moves on here.
        for (int above = i++; above != anatomy::NO_PARENT; above = PARTS[above].parent) {
            const float lever = glm::distance(center, figure.start(PARTS[above])) * scale;
            limbs[above].load += part.mass * (lever * lever + LIMB_INERTIA);
        }
    }
    return limbs;
}

}  // namespace engine
