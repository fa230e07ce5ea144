#pragma once

#include <queue>

#include "game/prelude.h"

namespace engine {
class LineRenderer;
}

namespace quellor {

/// Draws, with the line on its object, a trail whose points drift as if in a wind.
class TrailRendererWithVelocity : public Component {
public:
    float lifetime = 5;  ///< Seconds.
    float minimumVertexDistance = 0.1f;
    Vec3 velocity;  ///< The points move against it.
    float velocityMultiplier = 1;
    Ref<LineRenderer> line;
    List<Vec3> points;             ///< The object's own position, then the trail from its newest point.
    std::queue<float> spawnTimes;  ///< Oldest first.

    void setVelocityMultiplier(float multiplier) { velocityMultiplier = multiplier; }
    void AddPoint(Vec3 position);
    /// The oldest, if there is any.
    void RemovePoint();

protected:
    void OnCreate() override;
    void OnUpdate() override;
};

/// Stretches a line from one object to another, or to the first collider in between.
class DrawLineRendererBetween : public Component {
public:
    Ref<LineRenderer> lineRenderer;
    Ref<Transform> from, to;
    bool clearLineRendererPointsWhenDisablec = true;
    float extendedLength = 0;  ///< How far it goes on beyond `to`.
    bool respectColliders = true;

    void evaluate();

protected:
    void OnStart() override { evaluate(); }
    void OnFixedUpdate() override { evaluate(); }
    void OnDisable() override;
};

/// Recolours a line when enabled.
class SetLineRendererColor : public Component {
public:
    Ref<LineRenderer> lineRenderer;
    Gradient colorGradient;

protected:
    void OnEnable() override;
};

}  // namespace quellor
