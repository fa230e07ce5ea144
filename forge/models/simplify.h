#pragma once

#include "forge/models/field.h"

namespace forge {

/// A vertex on the field's surface, close to `point`.
Vertex settled(const Field& field, Vec3 point);

/// Thins a fine, closed mesh of the field's surface down to about so many well-shaped triangles.
Mesh simplified(Mesh mesh, const Field& field, int triangles);

}  // namespace forge
