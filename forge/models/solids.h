#pragma once

#include "forge/models/mesh.h"

/// Ready-made coloured shapes.
namespace forge {

/// Spins (radius, height) points about the y axis. Going up, the outside is seen; a repeated point makes a crease.
Mesh lathe(Rgb color, const std::vector<Vec2>& profile, int sides = 20);
/// With 0 sides, as many as its size calls for.
Mesh ball(Rgb color, Vec3 center, Vec3 radii, int sides = 0);
Mesh ball(Rgb color, Vec3 center, float radius, int sides = 0);
Mesh box(Rgb color, Vec3 center, Vec3 size, float rounding = 0.08f);
/// An upright cylinder with soft edges, standing on `base`.
Mesh drum(Rgb color, Vec3 base, float radius, float height);
/// Flat at both ends.
Mesh cone(Rgb color, Vec3 from, Vec3 to, float fromRadius, float toRadius = 0);
/// Round at both ends.
Mesh rod(Rgb color, Vec3 from, Vec3 to, float radius);
/// A torus, or its first degrees from +x over the top, standing in the xy plane.
Mesh ring(Rgb color, Vec3 center, float radius, float thickness, float degrees = 360);
/// A cushion in the xy plane whose outline, anticlockwise for t in 0..1, is all in sight of the origin.
Mesh pillow(Rgb color, int corners, float depth, const std::function<Vec2(float t)>& outline);

/// Five points, one up, in the xy plane.
Mesh star(Rgb color, float radius, float depth);

}  // namespace forge
