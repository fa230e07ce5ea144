#pragma once

#include "engine/engine.h"

namespace engine {

enum class LightType { Point, Spot, Directional };

/// A light, shining along its object's forward axis. Scenes need none: a warm sun is built in. The first directional
/// light takes that sun's place and casts the shadows; up to four others add to it.
///
///     - Light: {type: Spot, color: "#ffd9a0", intensity: 2, range: 15}
class Light : public Component {
public:
    LightType type = LightType::Point;
    Color color = Color::WHITE;
    float intensity = 1;       ///< 1 is as bright as the built-in sun.
    float range = 10;          ///< Where a point or spot light has faded out.
    float spotAngle = 45;      ///< Degrees across the cone.
    float shadowStrength = 1;  ///< 0..1.
};

/// Replaces the built-in light that falls from all around, to make a dusk or a night.
class AmbientLight : public Component {
public:
    Color sky = Color::GRAY;
    Color ground = Color::GRAY;
};

}  // namespace engine
