#pragma once

#include <vector>

#include "engine/math/geometry.h"

namespace engine {

/// A corner of a widget's picture: where it lies in the widget, and where in the picture (0..1).
struct ImagePoint {
    Vec2 position;
    Vec2 uv;
};

/// Convex, with its corners in order.
using ImagePolygon = std::vector<ImagePoint>;

/// The largest rectangle of the shape of `size` inside `rect`, kept at `pivot`.
Rect fitInside(Rect rect, Vec2 size, Vec2 pivot);
/// How much a nine-slice's borders (left, bottom, right, top) must shrink, all alike, to fit into `size`.
float borderScale(Vec4 border, Vec2 size);
/// Stretches a picture over `rect`, except for its borders. Without borders that is one quad.
std::vector<ImagePolygon> sliceImage(Rect rect, Vec2 pictureSize, Vec4 border);
/// Keeps what lies on the side of `point` that `normal` points to.
std::vector<ImagePolygon> cutAlong(const std::vector<ImagePolygon>& polygons, Vec2 point, Vec2 normal);
/// Keeps the share `amount` of a full turn about `center`, clockwise from the top.
std::vector<ImagePolygon> cutSector(const std::vector<ImagePolygon>& polygons, Vec2 center, float amount);

}  // namespace engine
