/*
 * Turns a list of points into a ribbon that faces the view. `ribs` drops unusable points and works
 * out a direction and a half width for each cut, then `build` joins neighbouring cuts and closes
 * the ends. The trail uses the same path: in each effects phase it drops expired marks, adds one
 * if the object has moved far enough, and rewrites `positions`.
 */
#include "engine/render/effects/line_renderer.h"

namespace engine {
namespace {

constexpr float SHORTEST_SEGMENT = 1e-4f;
constexpr int ROUND_END_SEGMENTS = 6;
/// How many widths a sharp corner may jut out.
constexpr float LONGEST_MITRE = 2;

}  // namespace

COMPONENT(LineRenderer, EffectRenderer, FIELDS(positions, useWorldSpace, width, widthCurve, colorGradient, roundEnds));
COMPONENT(TrailRenderer, LineRenderer, FIELDS(lifetime, minVertexDistance), ACTIONS(clear));

std::vector<LineRenderer::Rib> LineRenderer::ribs(const View& view) const {
    std::vector<Rib> ribs;
    for (Vec3 point : positions) {
        if (!useWorldSpace) point = transform().transformPoint(point);
        const float step = ribs.empty() ? 0 : glm::distance(ribs.back().position, point);
        // A segment of no length has no direction to normalise. The step is measured from the last
        // point kept, so a run of tiny steps still yields a rib once they add up.
        if (!isFinite(point) || (!ribs.empty() && step < SHORTEST_SEGMENT)) continue;
        ribs.push_back({.position = point, .along = ribs.empty() ? 0 : ribs.back().along + step});
    }
    if (ribs.size() < 2) return {};

    const float length = ribs.back().along;
    for (size_t i = 0; i < ribs.size(); ++i) {
        Rib& rib = ribs[i];
        // The clamping makes an end use its only segment twice. With three ribs, the first takes
        // segment 0-1 as both arriving and leaving, and the last takes 1-2.
        const size_t before = std::max<size_t>(i, 1), after = std::min(i + 1, ribs.size() - 1);
        const Vec3 arriving = glm::normalize(ribs[before].position - ribs[before - 1].position);
        const Vec3 leaving = glm::normalize(ribs[after].position - ribs[after - 1].position);
        rib.along /= length;
        rib.direction = normalized(arriving + leaving);
        // Widens a corner so that the segments beside it keep their width. A right-angled turn has
        // a dot product of 0.71 and a mitre of 1.41; turns sharper than 120 degrees stop at 2,
        // which also avoids dividing by zero on a full reversal.
        const float mitre = 1 / std::max(glm::dot(rib.direction, leaving), 1 / LONGEST_MITRE);
        const float scale = widthCurve.keys.empty() ? 1 : widthCurve.evaluate(rib.along);
        rib.halfWidth = across(rib.direction, rib.position, view) * (width * scale * mitre / 2);
    }
    return ribs;
}

void LineRenderer::build(const View& view, Builder& builder) const {
    const std::vector<Rib> all = ribs(view);
    for (const Rib& rib : all) {
        const Vec3 normal = normalized(glm::cross(rib.halfWidth, rib.direction));
        const Color color = colorGradient.evaluate(rib.along);
        builder.addVertex(rib.position - rib.halfWidth, normal, {rib.along, 0}, color);
        builder.addVertex(rib.position + rib.halfWidth, normal, {rib.along, 1}, color);
        if (&rib != &all.front()) builder.joinLastFour();
    }
    if (!roundEnds || all.empty()) return;
    addRoundEnd(all.front(), -all.front().direction, builder);
    addRoundEnd(all.back(), all.back().direction, builder);
}

// Adds a fan of triangles over half a circle. `turn` is 1 at the last rib and -1 at the first, so
// both fans wind the same way and `side` still gives the texture coordinate that matches the
// ribbon's edge.
void LineRenderer::addRoundEnd(const Rib& rib, Vec3 outwards, Builder& builder) const {
    const Vec3 normal = normalized(glm::cross(rib.halfWidth, rib.direction));
    const Color color = colorGradient.evaluate(rib.along);
    const float turn = glm::dot(outwards, rib.direction);
    const uint32_t center = builder.addVertex(rib.position, normal, {rib.along, 0.5f}, color);
    for (int i = 0; i <= ROUND_END_SEGMENTS; ++i) {
        const float angle = PI * i / ROUND_END_SEGMENTS, side = std::cos(angle) * turn;
        const Vec3 offset = rib.halfWidth * side + outwards * (glm::length(rib.halfWidth) * std::sin(angle));
        const uint32_t edge = builder.addVertex(rib.position + offset, normal, {rib.along, (1 + side) / 2}, color);
        if (i > 0) builder.addTriangle(center, edge - 1, edge);
    }
}

void TrailRenderer::clear() {
    marks.clear();
    positions.clear();
}

void TrailRenderer::OnPhase(Phase) {
    const Vec3 head = transform().position();
    std::erase_if(marks, [&](const Mark& mark) { return Time::now() - mark.time > lifetime; });
    // With the default distance of 0.1, an object that moves 0.04 a frame leaves a mark every
    // third frame.
    if (marks.empty() || glm::distance(marks.front().position, head) >= minVertexDistance) {
        marks.insert(marks.begin(), {head, Time::now()});
    }
    useWorldSpace = true;
    // The head comes first so that the ribbon reaches the object between marks. Where it coincides
    // with the newest mark, `ribs` drops the duplicate, and a trail at rest shrinks to one point
    // and draws nothing.
    positions = {head};
    for (const Mark& mark : marks) positions.push_back(mark.position);
}

}  // namespace engine
