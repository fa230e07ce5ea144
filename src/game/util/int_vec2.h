#pragma once

#include "game/prelude.h"

namespace quellor {

/// A grid cell, a grid direction or a range of whole numbers. Written `[x, y]`.
struct IntVec2 {
    int x = 0;
    int y = 0;

    static const IntVec2 zero, left, right, up, down;

    static IntVec2 create(int x, int y) { return {x, y}; }
    /// The cell of the ground plane: x and z, truncated towards zero.
    static IntVec2 create(Vec3 vector) { return {truncateToInt(vector.x), truncateToInt(vector.z)}; }

    /// Turned a quarter turn to the left.
    IntVec2 getLeft() const { return {-y, x}; }
    /// The yaw that faces a unit direction, with x tested first; 0 for anything else.
    float getRotation() const;
    Vec2 toV2() const { return {x, y}; }
    Vec3 toV3xy() const { return {x, y, 0}; }
    Vec3 toV3xz() const { return {x, 0, y}; }
    Vec3 toV3zy() const { return {0, y, x}; }

    IntVec2 operator+(IntVec2 other) const { return {x + other.x, y + other.y}; }
    IntVec2 operator-(IntVec2 other) const { return {x - other.x, y - other.y}; }
    IntVec2 operator-() const { return {-x, -y}; }
    auto operator<=>(const IntVec2&) const = default;
    bool Equals(IntVec2 other) const { return *this == other; }
    int GetHashCode() const;
    std::string ToString() const { return formatText("[{},{}]", x, y); }

    void read(const Node& node, const Reader&);
    Node write(const Writer&) const;
};

inline constexpr IntVec2 IntVec2::zero{0, 0}, IntVec2::left{-1, 0}, IntVec2::right{1, 0}, IntVec2::up{0, 1},
    IntVec2::down{0, -1};

}  // namespace quellor

template <>
struct std::hash<quellor::IntVec2> {
    size_t operator()(quellor::IntVec2 vector) const { return static_cast<uint32_t>(vector.GetHashCode()); }
};
