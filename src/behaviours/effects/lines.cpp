/*
 * Feeds positions and colours to line renderers. The trail keeps its points in a list and their
 * birth times in a queue, and each update drops the expired, drifts the rest, adds a point if the
 * object has moved enough, then copies the list to the line. The line between two objects is
 * worked out afresh at each evaluation.
 */
#include "behaviours/effects/lines.h"

#include "engine/physics/physics.h"
#include "engine/render/effects/line_renderer.h"

namespace quellor {

COMPONENT(TrailRendererWithVelocity, Component, FIELDS(lifetime, minimumVertexDistance, velocity, velocityMultiplier),
          ACTIONS(setVelocityMultiplier, AddPoint, RemovePoint));
COMPONENT(DrawLineRendererBetween, Component,
          FIELDS(lineRenderer, from, to, clearLineRendererPointsWhenDisablec, extendedLength, respectColliders),
          ACTIONS(evaluate));
COMPONENT(SetLineRendererColor, Component, FIELDS(lineRenderer, colorGradient));

void TrailRendererWithVelocity::OnCreate() {
    // This first entry is the object itself and has no spawn time, so there is one more point than
    // there are times.
    points = {transform().position()};
    line = get<LineRenderer>();
    line->useWorldSpace = true;
    line->positions = points;
}

void TrailRendererWithVelocity::AddPoint(Vec3 position) {
    // New points go in right behind the head, so the oldest is last in the list while it is first
    // in the queue. RemovePoint relies on this to drop a matching pair.
    points.insertAt(1, position);
    spawnTimes.push(Time::now());
}

void TrailRendererWithVelocity::RemovePoint() {
    if (spawnTimes.empty()) return;
    spawnTimes.pop();
    points.pop_back();
}

void TrailRendererWithVelocity::OnUpdate() {
    while (!spawnTimes.empty() && Time::now() > spawnTimes.front() + lifetime) RemovePoint();
    // Skips the head, which follows the object. A velocity of 2 over half a second moves a point
    // back by 1.
    for (int i = 1; i < points.count(); ++i) points[i] -= velocity * (Time::delta() * velocityMultiplier);
    const Vec3 head = transform().position();
    // The count is tested first, since points[1] does not exist once the trail has run out.
    if (points.count() < 2 || glm::distance(head, points[1]) > minimumVertexDistance) AddPoint(head);
    points[0] = head;
    line->positions = points;
}

void DrawLineRendererBetween::evaluate() {
    const Vec3 origin = from->position();
    Vec3 end = to->position();
    if (extendedLength > 0) end += normalized(end - origin) * extendedLength;
    if (respectColliders) {
        // The ray covers the extended length too, so a collider beyond `to` can also cut the line
        // short.
        if (const auto hit = raycast(origin, end - origin, glm::distance(origin, end))) end = hit->point;
    }
    lineRenderer->positions = {origin, end};
}

void DrawLineRendererBetween::OnDisable() {
    // Either may have gone first when a level is torn down.
    if (!clearLineRendererPointsWhenDisablec || !lineRenderer || !from) return;
    // Two equal points leave a line of no length.
    lineRenderer->positions = {from->position(), from->position()};
}

void SetLineRendererColor::OnEnable() {
    lineRenderer->colorGradient = colorGradient;
}

}  // namespace quellor
