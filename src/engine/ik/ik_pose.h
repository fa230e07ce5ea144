#pragma once

#include <optional>

#include "engine/ik/ik_goals.h"
#include "engine/scene/object.h"

namespace engine {

struct Writer;

/// A pose as a designer writes it: for any of the effectors, a position in the character's own space, or a map of
/// the fields of an entry. Reading it over another pose changes only the effectors named; `~` frees one.
///
///     {LeftHand: [-1.2, 5, 0.4], RightFoot: {position: [1, 1, 0], rotation: [0, 45, 0]}, RightHand: {target: ../Cup}}
struct IKPose {
    struct Entry {
        std::optional<Vec3> position;
        std::optional<Quat> rotation;  ///< From the rest pose.
        Ref<Transform> target;
        std::optional<float> positionWeight;  ///< Left out: 1 with a position or a target, else 0.
        std::optional<float> rotationWeight;  ///< Left out: 1 with a rotation, else 0.
    };

    std::array<std::optional<Entry>, IK_EFFECTOR_COUNT> entries;

    void read(const Node& node, const Reader& reader);
    Node write(const Writer& writer) const;
    void remap();
};

}  // namespace engine
