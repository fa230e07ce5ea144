// The handles that carry a tool, which has to be kept moving.

#include "engine/paint/painter.h"
#include "game/util/transform_utils.h"
#include "playthrough/player.h"
#include "posing/guide/guide_point.h"
#include "posing/progress/geometric_progress_providers.h"
#include "posing/props/handled_props.h"

namespace quellor {
namespace {

constexpr int SEARCH_DEPTH = 15;
// How far to each side of the middle the box is carried, so one full shake spans 0.6.
constexpr float SHAKE_WIDTH = 0.3f;

// Drags the handle of the guide point above the tool, not the tool itself. The check is made at
// each call, so once the tool is switched off or gone, the strokes still to come do nothing.
void carry(Player& player, const Ref<Component>& tool, Vec3 to) {
    if (!tool || !tool->isActiveAndEnabled()) return;
    const Ref<GuidePoint> point = findParent<GuidePoint>(tool);
    player.dragHandle(
        point, [&] { return point->controlPoint->position(); }, [&] { return to; });
}

/// Goes over an upright surface row by row.
bool scrub(Player& player, Level& level) {
    const auto painter = find<HitThroughPainter>(level, SEARCH_DEPTH);
    const auto surface = find<PaintableSurface>(level, SEARCH_DEPTH);
    if (!painter || !surface) return false;
    const float radius = painter->brush.radius;
    const Bounds area = surface->get<MeshRenderer>()->bounds();
    float left = area.min().x + radius / 2, right = area.max().x - radius / 2;
    // Rows lie one radius apart, so neighbouring strokes of the brush overlap. A radius of 0.5 on
    // a surface from 0 to 2 gives rows at 0.25, 0.75, 1.25 and 1.75.
    for (float y = area.min().y + radius / 2; y < area.max().y; y += radius) {
        carry(player, painter, {left, y, area.center.z});
        carry(player, painter, {right, y, area.center.z});
        // The next row starts on the side where this one ended, which makes a zigzag without a
        // long way back.
        std::swap(left, right);
    }
    return true;
}

/// Shakes the box at the place that makes it pour.
bool pourCereal(Player& player, Level& level) {
    const auto box = find<CerealBox>(level, SEARCH_DEPTH);
    const auto place = find<VicinityProgressProvider>(level, SEARCH_DEPTH);
    if (!box || !place) return false;
    const Vec3 middle = place->getTargetPosition();
    for (const float side : {-1.f, 1.f}) carry(player, box, middle + RIGHT * (side * SHAKE_WIDTH));
    return true;
}

ENGINE_AT_STARTUP = Player::addSolver(scrub);
ENGINE_AT_STARTUP = Player::addSolver(pourCereal);

}  // namespace
}  // namespace quellor
