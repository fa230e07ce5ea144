/*
 * Gives grid vectors a yaw, a hash and a two-item list form.
 */
#include "game/util/int_vec2.h"

namespace quellor {

float IntVec2::getRotation() const {
    if (x == -1) return -90;
    if (x == 1) return 90;
    return y == -1 ? 180 : 0;
}

int IntVec2::GetHashCode() const {
    constexpr uint32_t FACTOR = -1521134295, SEED = 1809320515;
    // Computed unsigned because overflow then wraps, where signed overflow would be undefined.
    // Equal vectors get equal hashes.
    return static_cast<int>(static_cast<uint32_t>(x) * FACTOR + static_cast<uint32_t>(y) + SEED);
}

void IntVec2::read(const Node& node, const Reader&) {
    if (!node.isList() || node.items.size() != 2) node.expected("two whole numbers");
    *this = {node.items[0].asInt(), node.items[1].asInt()};
}

Node IntVec2::write(const Writer&) const {
    return Node::list({writeValue(x), writeValue(y)});
}

}  // namespace quellor
