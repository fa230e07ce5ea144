/*
 * Hands the light types and both light components' fields to the engine's macros.
 */
#include "engine/render/light.h"

namespace engine {

ENUM(LightType, Point, Spot, Directional);
COMPONENT(Light, Component, FIELDS(type, color, intensity, range, spotAngle, shadowStrength));
COMPONENT(AmbientLight, Component, FIELDS(sky, ground));

}  // namespace engine
