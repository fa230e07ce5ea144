/*
 * Converts a pose to and from a map of effector names to entries, and remaps the object references
 * in those entries.
 */
#include "engine/ik/ik_pose.h"

#include "engine/assets/registration.h"

namespace engine {

ENUM(IKEffectorType, Body, LeftShoulder, RightShoulder, LeftThigh, RightThigh, LeftHand, RightHand, LeftFoot,
     RightFoot);
RECORD(IKPose::Entry, FIELDS(position, rotation, target, positionWeight, rotationWeight));

void IKPose::read(const Node& node, const Reader& reader) {
    for (const Node& item : node.asMap()) {
        // The key becomes a scalar node, so that the enum's own reader can parse it.
        Node key = item;
        key.kind = Node::Kind::Scalar;
        key.text = item.key;
        IKEffectorType type{};
        readValue(type, key);

        std::optional<Entry>& entry = entries.at(size_t(type));
        if (item.isList()) {
            // A bare list starts a fresh entry, dropping any rotation, target or weights from an
            // earlier read.
            readValue(entry.emplace().position, item);
        } else {
            readValue(entry, item, reader);
        }
    }
}

Node IKPose::write(const Writer& writer) const {
    Node node = Node::map();
    for (int i = 0; i < IK_EFFECTOR_COUNT; ++i) {
        if (entries[i]) node.add(formatText("{}", IKEffectorType(i)), writeValue(entries[i], writer));
    }
    return node;
}

void IKPose::remap() {
    for (std::optional<Entry>& entry : entries) {
        if (entry) entry->target.remap();
    }
}

}  // namespace engine
