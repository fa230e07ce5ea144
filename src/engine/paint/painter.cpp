/*
 * Casts a ray in each phase call, finds the nearest enabled surface and paints from the last hit
 * to the new one. Hits are kept in the surface's local space, so strokes follow a surface that
 * moves.
 */
#include "engine/paint/painter.h"

namespace engine {

COMPONENT(HitThroughPainter, Component, FIELDS(pointA, pointB, brush));
COMPONENT(PaintChangeCounter, Component, FIELDS(surface, threshold));

void HitThroughPainter::OnPhase(Phase) {
    const Hit hit = findHit();
    // Stored before the early return, so a miss ends the stroke and the next hit starts afresh.
    const Hit previous = std::exchange(lastHit, hit);
    if (!hit.surface) return;
    const bool continues = previous.surface == hit.surface;
    // A hit that rests on one spot adds no further paint.
    if (continues && previous.localPoint == hit.localPoint) return;
    const Transform& canvas = hit.surface->transform();
    hit.surface->paint(canvas.transformPoint((continues ? previous : hit).localPoint),
                       canvas.transformPoint(hit.localPoint), brush);
}

HitThroughPainter::Hit HitThroughPainter::findHit() const {
    if (!pointA) return {};
    const Ray ray{pointA->position(), normalized((pointB ? *pointB : transform()).position() - pointA->position())};
    if (ray.direction == Vec3()) return {};

    Hit hit;
    float nearest = INFINITY;
    for (const Ref<PaintableSurface>& surface : findComponents<PaintableSurface>()) {
        const float distance = surface->enabled() ? surface->raycast(ray).value_or(INFINITY) : INFINITY;
        // Infinity stands for a miss or a disabled surface and never passes; on a tie the first
        // surface stays.
        if (distance >= nearest) continue;
        nearest = distance;
        hit = {surface, surface->transform().inverseTransformPoint(ray.pointAt(distance))};
    }
    return hit;
}

}  // namespace engine
